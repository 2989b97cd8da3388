// The interface is laid out and its draw list built only when something they
// read changed, and every kind of change is seen: settings written through
// setters, poses, activity, children, components, plain settings written
// straight into a component's fields, the screen and the canvas scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

// Holds a small interface whose parts each answer to a different kind of change: a free box, a row
// arranged by a layout group, and a label fitted to its text. The tests change one thing, run a
// frame, and compare the interface system's counters of layout passes and draw list builds, along
// with the results, to values noted before.
class LayoutChangesTest : public ui_testing::UITest {
 protected:
  // Ends with a full frame and a draw list, so the work of the first appearance is over before a
  // test reads the counters. The tests also call this themselves to start afresh, so every pointer
  // member must be assigned here.
  void SetUp() override {
    UITest::SetUp();
    Screen::SetSize(540, 960);
    canvas = &MakeCanvas("Canvas");
    box = &MakeBox(Root(*canvas), "Box", {200, 100});
    // A row of two boxes and a label that sizes itself to its text.
    row = &RectTransform::Create("Row", &Root(*canvas));
    row->Place({0.5f, 0.5f}, {600, 100}, {0, -300});
    group = &row->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    first = &MakeBox(*row, "First", {100, 100});
    second = &MakeBox(*row, "Second", {100, 100});
    element = &first->GetGameObject().AddComponent<LayoutElement>();
    // Stated explicitly so that a case can later widen the box through this field alone and push
    // its neighbour.
    element->preferredWidth = 100.0f;
    auto& text = RectTransform::Create("Text", &Root(*canvas));
    text.Place({0.0f, 1.0f}, {10, 10});
    label = &text.GetGameObject().AddComponent<Label>();
    label->SetText("Level 12");
    fitter = &text.GetGameObject().AddComponent<ContentSizeFitter>();
    // Only the width is fitted here. The height stays as placed, which leaves the vertical fit for
    // a case to switch on.
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Frames(1);
    UISystem::Get().BuildDrawList();
  }

  // One frame as the program runs it: the frame, then its picture.
  void Frame() {
    Frames(1);
    UISystem::Get().BuildDrawList();
  }

 public:
  // Public because the cases below write `&LayoutChangesTest::box`. A TEST_F body belongs to a
  // derived class, and C++ does not let a derived class form a pointer to a protected member
  // through the base class's name.
  Canvas* canvas = nullptr;
  RectTransform* box = nullptr;
  RectTransform* row = nullptr;
  HorizontalLayoutGroup* group = nullptr;
  RectTransform* first = nullptr;
  RectTransform* second = nullptr;
  LayoutElement* element = nullptr;
  Label* label = nullptr;
  ContentSizeFitter* fitter = nullptr;
};

TEST_F(LayoutChangesTest, ASteadyInterfaceIsNeitherLaidOutNorDrawnAgain) {
  // The counters are taken after SetUp's own frame, so thirty further frames with nothing changed
  // must leave both exactly as they are.
  UISystem& ui = UISystem::Get();
  const auto passes = ui.LayoutPasses();
  const auto builds = ui.DrawListBuilds();
  const size_t indices = ui.DrawList().Indices().size();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(ui.LayoutPasses(), passes);  // the pass's own writes (fitted size, row places) are no change
  EXPECT_EQ(ui.DrawListBuilds(), builds);
  EXPECT_EQ(ui.DrawList().Indices().size(), indices);
  // Without this, an interface that draws nothing would pass the comparisons above.
  EXPECT_GT(indices, 0u);
}

TEST_F(LayoutChangesTest, EveryKindOfChangeIsLaidOutInTheSameFrame) {
  // `what` names the case in a failure, `change` makes one edit, and `seen` reads a single number
  // that the edit must alter.
  struct Case {
    std::string what;
    std::function<void()> change;
    std::function<float()> seen;  // what the layout makes of it
  };
  // Read at the time of the call: each case runs on a fresh interface.
  using Member = RectTransform* LayoutChangesTest::*;
  // Captures which member to read, not the pointer it holds now. The loop below rebuilds the
  // interface and rebinds the members, so a captured element pointer would refer to a destroyed
  // object.
  const auto x = [this](Member rt) { return [this, rt] { return (this->*rt)->GetRect().x; }; };
  // Uses the rectangle on screen because the layout rectangle leaves out the element's own scale.
  // The box is 200 units wide and covers 100 pixels at 540x960; doubling the screen size makes
  // that 200 pixels, although its layout width is the same.
  const auto width = [this](Member rt) { return [this, rt] { return (this->*rt)->ScreenRect().width; }; };
  const auto textWidth = [this] { return label->GetRectTransform().ScreenRect().width; };
  // For changes that add or remove something drawn, where no position needs to move.
  const auto count = [] { return static_cast<float>(UISystem::Get().GraphicCount()); };
  // A change to one element is often read from another: when `first` is switched off, moved away
  // or widened, the row rearranges and `second` gets a new x.
  const Case cases[] = {
      {"anchored position", [&] { box->SetAnchoredPosition({50, 0}); }, x(&LayoutChangesTest::box)},
      {"size", [&] { box->SetSizeDelta({300, 100}); }, width(&LayoutChangesTest::box)},
      {"anchors", [&] { box->SetAnchors({0, 0.5f}, {0, 0.5f}); }, x(&LayoutChangesTest::box)},
      {"pivot", [&] { box->SetPivot({0, 0.5f}); }, x(&LayoutChangesTest::box)},
      {"transform scale", [&] { box->GetTransform().SetLocalScale({2, 2, 1}); }, width(&LayoutChangesTest::box)},
      {"press feedback", [&] { box->SetFeedbackScale(0.9f); }, width(&LayoutChangesTest::box)},
      {"deactivated", [&] { first->GetGameObject().SetActive(false); }, x(&LayoutChangesTest::second)},
      {"child added", [&] { MakeBox(*row, "Third", {100, 100}); }, count},
      {"child reordered", [&] { second->GetTransform().SetSiblingIndex(0); }, x(&LayoutChangesTest::second)},
      {"child moved elsewhere", [&] { first->GetTransform().SetParent(&box->GetTransform(), false); }, x(&LayoutChangesTest::second)},
      {"child destroyed", [&] { GameObject::Destroy(&first->GetGameObject()); }, count},
      {"graphic disabled", [&] { box->GetGameObject().GetComponent<Image>()->SetEnabled(false); }, count},
      {"component added", [&] { box->GetGameObject().AddComponent<Label>(); }, count},
      {"layout group setting", [&] { group->spacing = 40.0f; }, x(&LayoutChangesTest::second)},
      {"layout group padding", [&] { group->padding.left = 30.0f; }, x(&LayoutChangesTest::first)},
      {"layout element setting", [&] { element->preferredWidth = 150.0f; }, x(&LayoutChangesTest::second)},
      {"label text", [&] { label->SetText("Level 123456"); }, textWidth},
      {"label font size", [&] { label->fontSize = 80.0f; }, textWidth},
      {"size fitter setting", [&] { fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize; },
       [&] { return label->GetRectTransform().GetRect().height; }},
      {"screen size", [&] { Screen::SetSize(1080, 1920); }, width(&LayoutChangesTest::box)},
      {"canvas scale", [&] { canvas->GetComponent<CanvasScaler>()->referenceResolution = {540, 960}; }, width(&LayoutChangesTest::box)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh interface (the pointers above are rebound).
    TearDown();
    // gtest has already run SetUp before this body and runs TearDown after it, so each round tears
    // down first and then sets up. That order keeps the calls paired, with the last interface left
    // for gtest to remove.
    SetUp();
    const float before = c.seen();
    const auto passes = UISystem::Get().LayoutPasses();
    c.change();
    Frame();
    // Asks for at least one more pass, not exactly one, so a change may take several passes to
    // settle. What counts is that the result is there after the single frame above.
    EXPECT_GT(UISystem::Get().LayoutPasses(), passes);
    EXPECT_NE(c.seen(), before);
  }
}

TEST_F(LayoutChangesTest, ADrawnSettingWrittenIntoAFieldBuildsTheDrawListAgain) {
  struct Case {
    std::string what;
    std::function<void()> change;
  };
  // Looked up at each call, because `box` refers to a new object after every SetUp.
  const auto image = [&] { return box->GetGameObject().GetComponent<Image>(); };
  const Case cases[] = {
      {"colour", [&] { image()->color = Color{1, 0, 0, 1}; }},
      {"fill", [&] { image()->type = Image::Type::Filled, image()->fillAmount = 0.5f; }},
      {"shape", [&] { image()->shape = Image::Shape::Circle; }},
      {"label colour", [&] { label->color = Color{0, 0, 1, 1}; }},
      {"canvas group alpha", [&] { box->GetGameObject().GetComponent<CanvasGroup>()->alpha = 0.5f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // Added before the values are noted, so the alpha case tests only a write into a field and not
    // the arrival of a component. The extra frame absorbs the rebuild that adding it causes.
    box->GetGameObject().AddComponent<CanvasGroup>();
    Frame();
    const auto builds = UISystem::Get().DrawListBuilds();
    // A copy, since the list is built again after the change and a reference would then show the
    // new vertices on both sides.
    const std::vector<UIVertex> before = UISystem::Get().DrawList().Vertices();
    const Picture* picture = UISystem::Get().DrawList().Batches().front().picture;
    c.change();
    Frame();
    // Exactly one build: the edit must be noticed, and one frame must not build the list twice.
    EXPECT_EQ(UISystem::Get().DrawListBuilds(), builds + 1);
    const std::vector<UIVertex>& after = UISystem::Get().DrawList().Vertices();
    // Any one difference is enough, as a new shape may show in the picture and a colour in the
    // vertices. The size test has to come first: this form of std::equal takes no end for
    // `before`, and would read past it if `after` were longer.
    EXPECT_TRUE(after.size() != before.size() || UISystem::Get().DrawList().Batches().front().picture != picture ||
                !std::equal(after.begin(), after.end(), before.begin(), [](const UIVertex& a, const UIVertex& b) {
                  return std::memcmp(&a, &b, sizeof(UIVertex)) == 0;
                }));
  }
}

}  // namespace
