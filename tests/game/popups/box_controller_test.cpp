#include "game/popups/box_controller.h"

#include "engine/time/time.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::ElementsAre;

class PlainBox final : public BaseBox {};

class StartCountingBox final : public BaseBox {
 public:
  int starts = 0;

 protected:
  void OnStart() override { ++starts; }
};

class CountingScene final : public BaseScene {
 public:
  void OnEscapeWhenStackBoxEmpty() override { ++escapes; }

  int escapes = 0;
};

class BoxStack : public GameTest {
 protected:
  static void BuildOverlayBox(Node& root) {
    root.SetActive(false);
    root.Add<Canvas>();
    auto& box = root.Add<PlainBox>();
    box.isPopup = true;
    box.mainPanel = root.AddChild("mainPanel");
  }
  static BaseBox& Open(const std::string& name) {
    auto& box = Instantiate<BaseBox>(MakeTemplate(name, BuildOverlayBox));
    box.Show();
    return box;
  }
  static int OrderOf(const BaseBox& box) { return box.popupCanvas->sorting.order; }

  BoxController& controller = Node::Create("Stack").Add<BoxController>();
};

TEST_F(BoxStack, OverlaysTakeOrdersAndPageBoxesComeToTheFront) {
  Node& page = Node::Create("Page");
  Node& inPage = page.AddChild("InPage");
  inPage.SetActive(false);
  auto& pageBox = inPage.Add<PlainBox>();
  pageBox.contentPanel = inPage;
  pageBox.canvasGroupPanel = page.AddChild("Controls").Add<CanvasGroup>();

  BaseBox& first = Open("First");
  first.Show();
  pageBox.Show();
  BaseBox& second = Open("Second");
  BaseBox& third = Open("Third");
  EXPECT_THAT((std::array{OrderOf(first), OrderOf(second), OrderOf(third)}),
              ElementsAre(20, 60, 100));
  EXPECT_EQ(inPage.SiblingIndex(), 1);
  EXPECT_FALSE(pageBox.canvasGroupPanel->blocksRaycasts);

  third.Close();
  second.Close();
  pageBox.Close();
  EXPECT_TRUE(pageBox.canvasGroupPanel->blocksRaycasts);
  first.Close();
  EXPECT_TRUE(controller.IsEmptyStackBox());
}

TEST_F(BoxStack, ABoxOffTheStackOrWithoutAnimationStillShowsAsABox) {
  BaseBox& beneath = Open("Beneath");
  const struct {
    const char* name;
    bool isNotStack;
    bool isAnim;
    float scaleOnShow;
    int order;
  } cases[] = {{"Loose", true, true, 0, 0}, {"Still", false, false, 0.5f, 60}};
  for (const auto& [name, isNotStack, isAnim, scaleOnShow, order] : cases) {
    SCOPED_TRACE(name);
    auto& box = Instantiate<StartCountingBox>(MakeTemplate(name, [&](Node& root) {
      root.SetActive(false);
      root.Add<Canvas>();
      auto& made = root.Add<StartCountingBox>();
      made.isPopup = true;
      made.isNotStack = isNotStack;
      made.isAnim = isAnim;
      made.mainPanel = root.AddChild("mainPanel");
      made.mainPanel->SetScale(0.5f);
    }));
    box.Show();
    EXPECT_EQ(box.starts, 1);
    EXPECT_EQ(box.GetIDPopup(), "StartCountingBox");
    EXPECT_EQ(box.mainPanel->Scale().x, scaleOnShow);
    EXPECT_EQ(OrderOf(box), order);
    box.Close();
    EXPECT_FALSE(controller.IsEmptyStackBox());
    EXPECT_EQ(OrderOf(beneath), 20);
  }
}

TEST_F(BoxStack, CloseTakesTheTopEntryAndRunsItsCallbackOnce) {
  BaseBox& lower = Open("Lower");
  Open("Destroyed").GetNode().DestroyNow();
  BaseBox& upper = Open("Upper");
  EXPECT_EQ(OrderOf(upper), 60);

  int closes = 0;
  lower.OnCloseBox = [&] { ++closes; };
  lower.Close();
  Press(Key::Space);
  EXPECT_THAT(Logged(LogLevel::Info), ElementsAre(" =============== Lower ==============="));

  lower.Show();
  lower.Close();
  EXPECT_EQ(closes, 1);

  // Destroying a box runs its callback before the box goes, and only then.
  BaseBox& doomed = Open("Doomed");
  doomed.OnCloseBox = [&] { ++closes; };
  doomed.DestroyBox();
  Step();
  EXPECT_EQ(closes, 2);
}

TEST_F(BoxStack, ABoxAppearsWhileGameTimeStandsStillAndNeedsNoController) {
  controller.GetNode().DestroyNow();
  Time::SetScale(0);
  BaseBox& box = Open("Box");
  EXPECT_EQ(box.mainPanel->Scale().x, 0);
  Step(0.55);
  EXPECT_EQ(box.mainPanel->Scale().x, 1);
  box.Close();
  EXPECT_FALSE(IsShown("Box"));
}

TEST_F(BoxStack, TheBackPathTriesTheTopBoxThenSavedBoxesThenTheScene) {
  const auto& scene = Node::Create("Scene").Add<CountingScene>();
  Open("Box");
  controller.ProcessBackBtn();
  controller.isLoadingShow = false;
  Press(Key::Escape);
  EXPECT_TRUE(IsShown("Box"));

  std::string opened;
  controller.AddBoxSave("Saved", [&] { opened += "first "; });
  controller.AddBoxSave("Saved", [&] { opened += "second "; });
  for (int i = 0; i < 3; ++i) controller.ProcessBackBtn();
  EXPECT_FALSE(IsShown("Box"));
  EXPECT_EQ(opened, "first first ");
  EXPECT_EQ(scene.escapes, 0);

  controller.RemoveBoxSave("Saved");
  controller.ProcessBackBtn();
  EXPECT_EQ(scene.escapes, 1);
}

TEST_F(BoxStack, GetBoxAsyncMakesOnlyWhatIsMissing) {
  RegisterTemplate("Boxes/Plain", BuildOverlayBox);
  std::string calls;
  Ref<BaseBox> box;
  const auto get = [&](const char* path) {
    controller.GetBoxAsync(
        box, [&](BaseBox& made) { box = made, calls += "first "; },
        [&](BaseBox&) { calls += "loaded "; }, path);
    Step(0.1);
  };
  get("Boxes/Missing");
  EXPECT_EQ(Logged(LogLevel::Error).size(), 1U);
  get("Boxes/Plain");
  get("Boxes/Plain");
  EXPECT_EQ(calls, "first loaded loaded ");
}

}  // namespace
}  // namespace kestrum
