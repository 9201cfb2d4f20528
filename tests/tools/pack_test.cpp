/*
 * Checks packed art from both ends: the output of the `kestrum-pack` program and the sprites the
 * game loads. PackTest writes an SVG to a temporary folder, runs the packer as a separate process
 * and reads the bundle back as a LevelDescription. Board then blends the separate pictures into
 * one image to compare with the same SVG drawn whole, and a Skeleton supplies the moving version.
 * UiSpriteTest needs no packer run of its own and looks at sprite edges and at how long a texture
 * page lives.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/skeleton/skeleton.h"
#include "layouts/level_description.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* kDot = R"(<circle cx="500" cy="500" r="40"/>)";

// Not drawn for this game: another origin and scale, transforms, styles and extra classes. The
// tail follows a piece that comes after it.
constexpr const char* kFarm = R"svg(
  <svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1200" viewBox="-50 20 100 120"
       data-loop="2" data-title="Farm">
    <style>.warm { fill: #e83 }</style>
    <g class="sky backdrop">
      <rect x="-50" y="20" width="100" height="120" fill="#bde"/>
      <g class="part" data-rotate="spin 1"><path d="M-58 30l25 4-9 14z" fill="#fd5"/></g>
      <circle cx="-38" cy="40" r="5" fill="#fff" opacity="0.5"/>
    </g>
    <g class="layer far" transform="translate(10 5)">
      <g id="cow" transform="rotate(10)" data-move-y="wave 2 3 0.3">
        <ellipse cx="0" cy="70" rx="20" ry="12" class="warm"/>
        <g class="part" id="tail" data-parent="post" data-scale="keys 0.5:2">
          <path d="M15 70l14 9" stroke="#411" stroke-width="3"/>
        </g>
        <circle cx="18" cy="71" r="4" fill="#fff"/>
      </g>
    </g>
    <g class="layer">
      <g id="post" data-pivot="-20 120" data-rotate="keys 0.5:90" data-move-x="keys 0.5:3">
        <rect x="-22" y="100" width="4" height="20" fill="#753"/>
      </g>
    </g>
  </svg>)svg";

// Puts pictures together on the board, a pixel for a unit.
class Board {
 public:
  // Copies pixels one to one, so the transform may only move a picture: turning or scaling would
  // shift the corner but not the pixels. Board units have their origin in the middle and y
  // upwards, while pixel rows run down, so the top left pixel is (500 + min.x, 600 - max.y).
  void Draw(const PlacedSprite& picture, const Mat4& transform = Mat4(1)) {
    const Sprite& sprite = *picture.sprite;
    Pixels& page = pages[sprite.texture];
    // The page is taken from the texture once and kept, since several sprites can lie on the same
    // one.
    if (page.bytes.empty()) page = sprite.texture->TakeLevels()[0];
    const Rect bounds = Transformed(transform, picture.Bounds());
    const glm::ivec2 corner = glm::round(Vec2(500 + bounds.min.x, 600 - bounds.max.y));
    const glm::ivec2 from = sprite.region.min;
    const glm::ivec2 size = sprite.region.Size();
    // Columns cut off on the left. With corner.x at -30 the copy starts at the sprite's column 30
    // and at column 0 of the board.
    const int left = std::max(0, -corner.x);
    const int right = std::min(size.x, pixels.width - corner.x);
    for (int y = std::max(0, -corner.y); y < std::min(size.y, pixels.height - corner.y); ++y) {
      const uint8_t* in = page.At(from.x + left, from.y + y);
      uint8_t* out = pixels.At(corner.x + left, corner.y + y);
      // Source-over blending of premultiplied colors. `i | 3` is the alpha byte of the pixel that
      // byte i belongs to, such as 7 for 5. A value of 128 with alpha 128 over 200 gives 128 + 200
      // * 127 / 255 = 227.
      for (int i = 0; i < 4 * (right - left); ++i)
        out[i] = in[i] + out[i] * (255 - in[i | 3]) / 255;
    }
  }

  // The largest gap in any single channel. Both buffers are read in step, so the other image must
  // have the board's size, 1000 by 1200.
  int LargestDifference(const Pixels& other) const {
    const uint8_t* theirs = other.bytes.data();
    int largest = 0;
    for (const uint8_t ours : pixels.bytes) largest = std::max(largest, std::abs(ours - *theirs++));
    return largest;
  }

 private:
  Pixels pixels = BlankPixels(1000, 1200);
  std::map<TexturePtr, Pixels> pages;
};

class PackTest : public GameTest {
 protected:
  // The exit status; what it printed is in `output`.
  int Run(std::string_view command, const fs::path& in, const fs::path& out) {
    const fs::path printed = folder / "printed";
    // Error output goes to the same file as normal output, so complaints can be found in `output`.
    const int status = std::system(fmt::format("'{}' {} '{}' '{}' >'{}' 2>&1",
                                               (ProgramFolder() / "kestrum-pack").string(), command,
                                               in.string(), out.string(), printed.string())
                                       .c_str());
    output = ReadFile(printed).value_or("");
    // std::system returns a wait status, not the exit code itself; WEXITSTATUS takes the code out
    // of it.
    return WEXITSTATUS(status);
  }

  int Pack(const std::string& svg) {
    // The stream is a temporary that closes at the end of this statement, so the SVG is completely
    // written before the packer reads it.
    std::ofstream(source) << svg;
    return Run("level", source, bundleFile);
  }

  // Needs a successful Pack first, because the found object is dereferenced unchecked. The packer
  // is given the level's number only through the bundle's file name.
  LevelDescription Load() const {
    const AssetBundle bundle = AssetBundle::FromFile(bundleFile);
    return LevelDescription::Parse(bundle, *bundle.FindObject("Level_7"));
  }

  // Must stay ahead of the next two members, which are initialized from it in order of
  // declaration.
  const fs::path folder = data.Path();
  const fs::path source = folder / "picture.svg";
  const fs::path bundleFile = folder / "level_7";
  std::string output;
};

TEST_F(PackTest, NamesWhatIsWrongAndWritesNothing) {
  const auto layer = [](std::string_view inside) {
    return fmt::format(R"(<g class="layer">{}</g>)", inside);
  };
  const auto piece = [](std::string_view attributes, std::string_view inside = kDot) {
    return fmt::format("<g {}>{}</g>", attributes, inside);
  };
  const std::string oak = piece("id='oak'");
  const std::pair<std::string, const char*> cases[] = {
      {oak, "has no layer"},
      {layer(oak) + "\n<g class='layer' id='top'/>", R"(id="top"> on line 2 (layer 2) is empty)"},
      {layer(oak) + layer(oak), R"(id="oak"> on line 1 repeats the id)"},
      {layer(oak + piece("id='air'", "")), R"(id="air"> on line 1 draws nothing)"},
      {layer(piece("id='far' transform='translate(900)'")), R"(id="far"> on line 1 draws nothing)"},
      {layer(piece("id='a' data-parent='b'") + piece("id='b' data-parent='a'")), "follows itself"},
      {layer(piece("id='a' data-parent='nobody'")), "nobody"},
      {layer(piece("id='a' data-rotate='wave 5 1.5'")), "data-rotate"},
      {layer(piece("id='a' data-alpha='keys 0.6:0 0.4:1'")), "0.4:1"},
      {layer(piece("id='a' data-pivot='nan 0'")), "data-pivot"},
      {"<g>", "well-formed"}};
  for (const auto& [body, complaint] : cases) {
    EXPECT_EQ(Pack(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1200">)" + body +
                   "</svg>"),
              1);
    EXPECT_THAT(output, HasSubstr(complaint));
    // All cases share one bundle path, so a file left by any of them would be noticed here.
    EXPECT_FALSE(fs::exists(bundleFile));
  }
}

TEST_F(PackTest, ThePiecesAndTheFirstFrameBothMakeUpThePicture) {
  ASSERT_EQ(Pack(kFarm), 0) << output;
  // Draws the same SVG in one go, as the reference for both ways of putting it together.
  ASSERT_EQ(Run("ui", folder, folder / "whole"), 0) << output;
  const Pixels whole = DecodePng(ReadFile(folder / "whole/main.png").value());
  const LevelDescription level = Load();

  // Pictures are blended from back to front: the backdrop, then the single piece of each layer.
  Board still;
  for (const PlacedSprite& picture : level.backdrop) still.Draw(picture);
  for (const auto& layer : level.layers) still.Draw(layer.at(0));
  EXPECT_LE(still.LargestDifference(whole), 4);

  // The pose has to be applied and the transforms updated before the pictures are visited, or the
  // bones would not stand as at time 0.
  Skeleton skeleton(level.skeleton);
  skeleton.Apply(level.skeleton->animations[0], 0);
  skeleton.UpdateTransforms();
  Board firstFrame;
  skeleton.ForEachPicture(
      [&](auto& picture, auto& bone, Color) { firstFrame.Draw(picture, bone); });
  EXPECT_LE(firstFrame.LargestDifference(whole), 4);

  // The post is 4 by 20 in a view box 100 wide, which is 10 pixels a unit on the board: 40 by 200,
  // plus a pixel on each side.
  const Sprite& post = *level.layers[1][0].sprite;
  EXPECT_EQ(post.name, "post");
  EXPECT_EQ(post.size, Vec2(42, 202));
}

TEST_F(PackTest, MotionFollowsTheAttributesAndLoopsWithoutASeam) {
  ASSERT_EQ(Pack(kFarm), 0) << output;
  const LevelDescription level = Load();
  Skeleton skeleton(level.skeleton);
  // Where each picture's own upper right corner lands, in drawing order, so the post comes last.
  // Its foot, the pivot (-20, 120), lies at (-200, -400) on the board and the corner at (21, 201)
  // from there. A quarter turn to the right makes that (201, -21), and the slide of 3 units adds
  // 30.
  const auto cornersAt = [&](float time) {
    skeleton.Apply(level.skeleton->animations[0], time);
    skeleton.UpdateTransforms();
    std::vector<Vec2> corners;
    skeleton.ForEachPicture([&](auto& picture, auto& bone, Color) {
      corners.push_back(Transformed(bone, picture.Bounds().max));
    });
    return corners;
  };

  // Halfway, the post has fallen to the right about its foot and slid 30 that way.
  EXPECT_LT(glm::distance(cornersAt(1).back(), Vec2(-200 + 201 + 30, -400 - 21)), 0.1f);

  // The loop lasts 2 s. Positions at its end and start must agree, and so must the movement in the
  // 0.002 s before and after, or the motion would jerk at the seam.
  constexpr float kStep = 0.002f;
  const auto before = cornersAt(2 - kStep), end = cornersAt(2);
  const auto start = cornersAt(0), after = cornersAt(kStep);
  for (size_t i = 0; i < start.size(); ++i) {
    EXPECT_LT(glm::distance(end[i], start[i]), 0.01f) << i;
    EXPECT_LT(glm::distance(end[i] - before[i], after[i] - start[i]), 0.05f) << i;
  }
}

TEST_F(PackTest, FitsAPlainPictureOfManyPiecesIntoTheBoard) {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="500px" height="400">)"
                    R"(<g class="layer"><title>Tiles</title>)";
  // 25 columns by 20 rows, one tile every 20 units, which fills the 500 by 400 picture.
  for (int i = 0; i < 500; ++i) {
    svg += fmt::format(R"(<g id="t{}"><rect x="{}" y="{}" width="16" height="16"/></g>)", i,
                       i % 25 * 20 + 2, i / 25 * 20 + 2);
  }
  ASSERT_EQ(Pack(svg + "</g></svg>"), 0) << output;

  const LevelDescription level = Load();
  const auto& pieces = level.layers.at(0);
  ASSERT_EQ(pieces.size(), 500u);
  // The picture is doubled to 1000 by 800 and centered. The first tile's center (10, 10) becomes
  // (20, 20), which is (-480, 380) from the middle with y upwards; the last one's, (490, 390),
  // becomes (480, -380).
  EXPECT_EQ(pieces.front().center, Vec2(-480, 380));
  EXPECT_EQ(pieces.back().center, Vec2(480, -380));
  EXPECT_EQ(pieces.back().sprite->texture, pieces.front().sprite->texture);
}

class UiSpriteTest : public GameTest {};

TEST_F(UiSpriteTest, AnOpaqueSpriteStaysOpaqueToItsEdgeAtEverySize) {
  const SpritePtr white = Assets::GetSprite("white");
  int scale = 1;
  // Each level halves the one before, so the region is divided by 1, 2, 4 and so on. The texels
  // just outside it must be full as well, or filtering would blend something else into the edge.
  // The region's max is exclusive and thus already outside.
  for (const Pixels& level : white->texture->TakeLevels()) {
    const glm::ivec2 outside = glm::ivec2(white->region.min) / scale - 1;
    const glm::ivec2 beyond = glm::ivec2(white->region.max) / scale;
    EXPECT_EQ(level.At(outside.x, outside.y)[0], 255);
    EXPECT_EQ(level.At(beyond.x, beyond.y)[0], 255);
    scale *= 2;
  }
}

TEST_F(UiSpriteTest, APageLastsAsLongAsOneOfItsSpritesIsInUse) {
  SpritePtr first = Assets::GetSprite("tile_leaf");
  // A weak reference doesn't keep the page alive. The second sprite is a temporary that is gone
  // after its line, so `first` is the last one in use, and resetting it must free the page.
  const std::weak_ptr<Texture> page = first->texture;
  EXPECT_EQ(Assets::GetSprite("tile_moon")->texture, first->texture);
  first.reset();
  EXPECT_TRUE(page.expired());

  EXPECT_EQ(Assets::GetSprite("thumb_1")->size, Vec2(300, 360));
  EXPECT_THROW(Assets::GetSprite("no_such_sprite"), std::runtime_error);
}

}  // namespace
}  // namespace kestrum
