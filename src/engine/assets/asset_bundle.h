#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json_field.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"

namespace kestrum {

struct Template;
using TemplatePtr = std::shared_ptr<const Template>;

// Sprites, skeletons and named objects in one file (docs/bundles.md), which is never trusted.
// What is taken from a bundle stays valid after the bundle has gone. To load one without holding
// up a frame, await a BundleRequest.
class AssetBundle {
 public:
  static constexpr int kFormat = 1;
  static constexpr const char* kManifest = "manifest.json";

  static constexpr size_t kMaxFileBytes = 64 << 20;
  static constexpr size_t kMaxManifestBytes = 4 << 20;
  static constexpr size_t kMaxEntries = 16;
  static constexpr int kMaxJsonDepth = 16;
  static constexpr size_t kMaxPixels = size_t{2} * kMaxPictureSide * kMaxPictureSide;
  // Of each: sprites, skeletons, objects.
  static constexpr size_t kMaxItems = 8192;

  // Both check everything and prepare the textures, on any thread. They throw std::runtime_error,
  // saying what is wrong.
  static AssetBundle FromFile(const std::filesystem::path& file);
  static AssetBundle FromBytes(std::string_view bytes);

  // Each returns what the field names, and rejects the field when there is no such thing.
  SpritePtr GetSprite(const JsonField& name) const;
  SkeletonDataPtr GetSkeleton(const JsonField& name) const;

  // The pages that are ready to be drawn: all but those that the bundle marks for later.
  const std::vector<TexturePtr>& SoonPages() const { return soonPages; }

  // Valid as long as the bundle; null when there is none.
  const JsonField* FindObject(std::string_view name) const;

  // Says how objects of one "kind" become templates. `make` rejects an object by throwing
  // std::runtime_error or returning null. The template must keep neither of its arguments.
  using TemplateMaker = std::function<TemplatePtr(const AssetBundle&, const JsonField& object)>;
  static void RegisterKind(const std::string& kind, TemplateMaker make);

  // Null when there is no such object or it is rejected, which logs why. An object of an unknown
  // kind gives a bare node. The template has the object's name. Main thread only.
  TemplatePtr LoadTemplate(std::string_view name) const;

 private:
  template <class T>
  using Named = std::map<std::string, T, std::less<>>;

  std::shared_ptr<const nlohmann::json> manifest;
  Named<SpritePtr> sprites;
  Named<SkeletonDataPtr> skeletons;
  Named<JsonField> objects;
  std::vector<TexturePtr> soonPages;
};

}  // namespace kestrum
