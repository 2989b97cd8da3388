/*
 * Builds the loading canvas from code and then drives its text and its fade. Create assembles the
 * objects from the root down and adds the component last, handing it the label, background image
 * and scaler, which it holds only weakly. After that GameLoading's two events steer it: each
 * loading message replaces the label's text, and the finished event starts a single fade that ends
 * by destroying the object. The subscriptions live from OnEnable to OnDisable, and OnDestroy stops
 * a fade that still refers to the component.
 */
#include "core/init/LoadingGraphics.h"

#include "core/init/GameLoading.h"
#include "core/tween/Tween.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor {
namespace {

using engine::Color;
using engine::Image;
using engine::Label;
using engine::RectTransform;

// Raycasts are off by default so that decoration takes no taps; Create turns them back on for the
// background alone. The radius is passed only for rounded rectangles.
Image& AddImage(RectTransform& rt, Color color, Image::Shape shape, float radius = 0.0f) {
  Image& image = rt.GetGameObject().AddComponent<Image>();
  image.color = color;
  image.shape = shape;
  image.cornerRadius = radius;
  image.raycastTarget = false;
  return image;
}

Label& AddLabel(RectTransform& rt, const std::string& text, float size, Color color, bool bold) {
  Label& label = rt.GetGameObject().AddComponent<Label>();
  label.SetText(text);
  label.fontSize = size;
  label.color = color;
  label.bold = bold;
  label.alignment = engine::TextAlignment::Center;
  label.verticalAlignment = Label::VerticalAlignment::Middle;
  label.raycastTarget = false;
  return label;
}

// A screw head: a steel disc with a darker slot across it.
void AddScrew(RectTransform& parent, glm::vec2 position) {
  // The slot is a child of the head, so one position moves the whole screw.
  RectTransform& head = RectTransform::Create("Screw", &parent);
  head.Place({0.5f, 0.5f}, {78.0f, 78.0f}, position);
  AddImage(head, {0.78f, 0.8f, 0.84f, 1.0f}, Image::Shape::Circle);
  RectTransform& slot = RectTransform::Create("Slot", &head);
  slot.Place({0.5f, 0.5f}, {52.0f, 12.0f});
  AddImage(slot, {0.42f, 0.45f, 0.5f, 1.0f}, Image::Shape::RoundedRectangle, 6.0f);
}

}  // namespace

LoadingGraphics& LoadingGraphics::Create() {
  RectTransform& root = RectTransform::Create("Loading Graphics");
  engine::Canvas& canvas = root.GetGameObject().AddComponent<engine::Canvas>();
  canvas.sortingOrder = SORTING_ORDER;
  engine::CanvasScaler& scaler = root.GetGameObject().AddComponent<engine::CanvasScaler>();
  root.GetGameObject().AddComponent<engine::GraphicRaycaster>();

  RectTransform& background = RectTransform::Create("Background", &root);
  background.Stretch();
  Image& backgroundImage = AddImage(background, Color::White(), Image::Shape::Rectangle);
  backgroundImage.gradient = true;
  backgroundImage.gradientTop = {0.29f, 0.47f, 0.72f, 1.0f};
  backgroundImage.gradientBottom = {0.13f, 0.2f, 0.38f, 1.0f};
  // The screen takes every tap while it is up: nothing beneath is touched.
  backgroundImage.raycastTarget = true;

  RectTransform& plank = RectTransform::Create("Title Plank", &background);
  plank.Place({0.5f, 0.6f}, {900.0f, 230.0f});
  AddImage(plank, {0.85f, 0.62f, 0.38f, 1.0f}, Image::Shape::RoundedRectangle, 56.0f);
  AddScrew(plank, {-385.0f, 0.0f});
  AddScrew(plank, {385.0f, 0.0f});
  RectTransform& title = RectTransform::Create("Title", &plank);
  // The side margins keep the title off the screws: a screw centred 385 from the middle with
  // radius 39 reaches in to 346, while the text area ends at 450 - 130 = 320.
  title.Stretch(130.0f, 130.0f, 0.0f, 0.0f);
  AddLabel(title, GAME_TITLE, 88.0f, {0.33f, 0.19f, 0.09f, 1.0f}, true);

  RectTransform& message = RectTransform::Create("Loading Text", &background);
  message.Place({0.5f, 0.0f}, {900.0f, 120.0f}, {0.0f, 260.0f});
  // The label starts empty; Awake writes the first message.
  Label& loadingLabel = AddLabel(message, "", 56.0f, Color::White(), false);

  return root.GetGameObject().AddComponent<LoadingGraphics>(loadingLabel, backgroundImage, scaler);
}

void LoadingGraphics::Awake() {
  GetGameObject().DontDestroyOnLoad();
  if (engine::CanvasScaler* scaler = canvasScaler.Get()) {
    // The casts matter: as whole numbers 1080 / 1920 would be 0.
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // 1 matches the height, 0 the width. A 1080 x 1920 screen has aspect 0.5625, which is not
    // above the limit, so it matches the width; 1536 x 2048 gives 0.75 and matches the height.
    scaler->matchWidthOrHeight = aspect > PHONE_ASPECT ? 1.0f : 0.0f;
  }
  ShowMessage("Loading..");
}

void LoadingGraphics::OnEnable() {
  // Both callbacks capture this, so the tokens must be kept and removed in OnDisable. The event's
  // number is ignored; only its text is shown.
  loadingToken = GameLoading::OnLoading().Add([this](float, const std::string& text) { ShowMessage(text); });
  finishedToken = GameLoading::OnLoadingFinished().Add([this] { FadeOut(); });
}

void LoadingGraphics::OnDisable() {
  GameLoading::OnLoading().Remove(loadingToken);
  GameLoading::OnLoadingFinished().Remove(finishedToken);
}

void LoadingGraphics::OnDestroy() {
  // The tween's callbacks also capture this and must not run once the component is gone.
  if (fadeCase) fadeCase->Kill();
}

void LoadingGraphics::ShowMessage(const std::string& message) {
  if (Label* label = loadingText.Get()) label->SetText(message);
}

void LoadingGraphics::FadeOut() {
  // A second finished event must not start again: it would record half-faded alphas as the
  // starting ones and run two tweens on the same graphics.
  if (fadeCase) return;
  std::vector<engine::Graphic*> graphics;
  GetGameObject().GetComponentsInChildren(graphics, true);
  for (engine::Graphic* graphic : graphics) faded.push_back({graphic, graphic->color.a});
  fadeCase = Tween::DoFloat(
      1.0f, 0.0f, FADE_DURATION,
      [this](float share) {
        // The share runs from 1 to 0 and scales each recorded alpha, so translucent graphics keep
        // their proportion: one that began at 0.8 stands at 0.4 when the share is 0.5. Graphics
        // destroyed meanwhile are skipped.
        for (const Faded& entry : faded) {
          if (engine::Graphic* graphic = entry.graphic.Get()) graphic->color.a = entry.alpha * share;
        }
      },
      0.0f, true);
  fadeCase->OnComplete([this] { engine::GameObject::Destroy(&GetGameObject()); });
}

}  // namespace Brakmor
