/*
 * Builds, sizes, shows and hides the message box. MessageBox itself is a light handle: it keeps
 * weak references to the box and its label, and its methods return quietly or give an empty result
 * once these are gone. Build creates the objects, and Init has to follow so that the bounce has a
 * transform to work on before Activate plays it.
 */
#include "ui/game/MessageBox.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "ui/PageStyle.h"
#include "ui/game/MessageBoxPlacement.h"
#include "ui/tutorial/TutorialCanvasController.h"

namespace Brakmor {
namespace {

constexpr glm::vec2 BOX_SIZE{940.0f, 180.0f};
constexpr float TEXT_MARGIN = 30.0f;

// A quick swell past full size and back.
AnimationCurve BounceCurve() {
  return AnimationCurve({{0.0f, 0.6f, 0.0f, 4.0f}, {0.55f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

}  // namespace

MessageBox MessageBox::Build(engine::RectTransform& parent) {
  engine::RectTransform& box = engine::RectTransform::Create(OBJECT_NAME, &parent);
  box.Place({0.5f, 0.5f}, BOX_SIZE);
  box.GetGameObject().AddComponent<MessageBoxPlacement>();
  engine::Image& card = PageStyle::AddImage(box, PageStyle::Paper, engine::Image::Shape::RoundedRectangle, 48.0f);
  card.raycastTarget = false;  // a hint: taps reach the board
  engine::RectTransform& text = engine::RectTransform::Create("Message Text", &box);
  text.Stretch(TEXT_MARGIN, TEXT_MARGIN, TEXT_MARGIN * 0.5f, TEXT_MARGIN * 0.5f);
  MessageBox messageBox;
  messageBox.rectTransform = &box;
  messageBox.messageText = &PageStyle::AddLabel(text, "", 52.0f, PageStyle::Ink);
  messageBox.bounceEffect.bounceDuration = 0.3f;
  messageBox.bounceEffect.bounceScaleX = BounceCurve();
  messageBox.bounceEffect.bounceScaleY = BounceCurve();
  // A single key holds the depth scale at 1 for the whole bounce.
  messageBox.bounceEffect.bounceScaleZ = AnimationCurve({{0.0f, 1.0f}});
  box.GetGameObject().SetActive(false);
  return messageBox;
}

void MessageBox::Init() {
  engine::RectTransform* box = rectTransform.Get();
  if (box == nullptr) return;
  bounceEffect.Init(box->GetTransform());
  box->GetGameObject().SetActive(false);
}

// The font size is set before measuring because the height depends on it. The text wraps at 940 -
// 60 = 880; a text height of 70 gives a box of 130, while 150 would give 210 and is capped at 180.
void MessageBox::Fit(const std::string& text, int fontSize) {
  engine::RectTransform* box = rectTransform.Get();
  engine::Label* label = messageText.Get();
  if (box == nullptr || label == nullptr) return;
  label->SetText(text);
  label->fontSize = static_cast<float>(fontSize);
  const float textHeight = label->PreferredHeight(BOX_SIZE.x - 2.0f * TEXT_MARGIN);
  box->SetSizeDelta({BOX_SIZE.x, std::min(BOX_SIZE.y, textHeight + 2.0f * TEXT_MARGIN)});
}

// Sizes and places the box before switching it on, so it does not appear with its old text or
// position. Calling it again while the box is shown replaces the text and restarts the bounce.
void MessageBox::Activate(const std::string& text, glm::vec3 position, int fontSize,
                          std::optional<float> pointedAtHeight) {
  engine::RectTransform* box = rectTransform.Get();
  if (box == nullptr) return;
  Fit(text, fontSize);
  if (auto* placement = box->GetGameObject().GetComponent<MessageBoxPlacement>()) {
    placement->SetWorldHeight(position.y, pointedAtHeight);
  }
  box->GetGameObject().SetActive(true);
  bounceEffect.Bounce();
}

void MessageBox::Disable() {
  if (engine::RectTransform* box = rectTransform.Get()) box->GetGameObject().SetActive(false);
}

void MessageBox::ActivateTutorial() {
  if (engine::RectTransform* box = rectTransform.Get()) TutorialCanvasController::ActivateTutorialCanvas(*box, false, false);
}

// Asks for the state in the hierarchy, so a box that is active under a hidden page counts as not
// shown.
bool MessageBox::IsShown() const {
  const engine::RectTransform* box = rectTransform.Get();
  return box != nullptr && box->GetGameObject().ActiveInHierarchy();
}

std::string MessageBox::Text() const {
  const engine::Label* label = messageText.Get();
  return label != nullptr ? label->Text() : std::string();
}

}  // namespace Brakmor
