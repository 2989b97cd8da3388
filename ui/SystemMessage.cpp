/*
 * Builds and drives the message bar and the full-screen loading panel through one registered
 * instance. BuildTemplate assembles the objects, Create instantiates them, OnCloned redirects the
 * links to the copy, and Awake registers the copy and hides both panels. The static calls look
 * that instance up and show nothing without one. The timed fade and the tap fade share a single
 * tween handle, so a running fade is stopped before the next one starts. The loading flag turns
 * new messages away and lets the icon turn.
 */
#include "ui/SystemMessage.h"

#include "core/tween/TweenExtensions.h"
#include "core/tween/ui/UITweenCases.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "ui/UIExtensions.h"
#include "ui/UIUtils.h"

namespace Brakmor {
namespace {

// Weak, so it reads as null once the instance is destroyed, and a later Awake can then register a
// new one.
engine::Weak<SystemMessage> floatingMessage;

constexpr float FADE_OUT_TIME = 0.5f;  // after the message's duration
constexpr float DISMISS_TIME = 0.3f;  // after a tap

engine::Label& AddLabel(engine::RectTransform& rect, float size, bool bold) {
  auto& label = rect.GetGameObject().AddComponent<engine::Label>();
  label.fontSize = size;
  label.bold = bold;
  label.color = engine::Color::White();
  label.alignment = engine::TextAlignment::Center;
  label.verticalAlignment = engine::Label::VerticalAlignment::Middle;
  return label;
}

}  // namespace

std::shared_ptr<engine::Prefab> SystemMessage::BuildTemplate() {
  using engine::RectTransform;
  auto prefab = std::make_shared<engine::Prefab>(TEMPLATE_NAME);
  engine::GameObject& object = prefab->Root();
  RectTransform& root = RectTransform::Of(object);
  object.SetLayer(UIUtils::UI_LAYER);
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.sortingOrder = SORTING_ORDER;
  object.AddComponent<engine::CanvasScaler>();
  object.AddComponent<engine::GraphicRaycaster>();

  // The bar along the top, below where notches sit.
  RectTransform& panel = RectTransform::Create("Message Panel", &root);
  // The anchors span the whole top edge and the pivot is the bar's own top, so the size delta
  // counts from the canvas width. On a canvas 1080 units wide the bar is 1000 wide, 40 in from
  // either side, 170 high, and starts 150 below the top.
  panel.SetAnchorMin({0.0f, 1.0f});
  panel.SetAnchorMax({1.0f, 1.0f});
  panel.SetPivot({0.5f, 1.0f});
  panel.SetSizeDelta({-80.0f, 170.0f});
  panel.SetAnchoredPosition({0.0f, -150.0f});
  auto& bar = panel.GetGameObject().AddComponent<engine::Image>();
  bar.shape = engine::Image::Shape::RoundedRectangle;
  bar.cornerRadius = 40.0f;
  bar.color = {0.12f, 0.13f, 0.18f, 0.94f};
  RectTransform& text = RectTransform::Create("Message Text", &panel);
  text.Stretch(40.0f, 40.0f, 10.0f, 10.0f);
  AddLabel(text, 46.0f, true);

  // The loading panel: the screen dimmed, a turning icon and a status line.
  RectTransform& loading = RectTransform::Create("Loading Panel", &root);
  loading.Stretch();
  loading.GetGameObject().AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.7f};
  RectTransform& icon = RectTransform::Create("Loading Icon", &loading);
  icon.Place({0.5f, 0.5f}, {180.0f, 180.0f}, {0.0f, 60.0f});
  auto& ring = icon.GetGameObject().AddComponent<engine::Image>();
  ring.shape = engine::Image::Shape::Circle;
  ring.type = engine::Image::Type::Filled;
  ring.fillMethod = engine::Image::FillMethod::Radial360;
  // A full circle would look the same at every angle; the missing quarter is what makes the
  // turning visible.
  ring.fillAmount = 0.75f;
  ring.color = {1.0f, 0.8f, 0.2f, 1.0f};
  ring.raycastTarget = false;
  RectTransform& status = RectTransform::Create("Loading Status", &loading);
  status.Place({0.5f, 0.5f}, {900.0f, 100.0f}, {0.0f, -110.0f});
  engine::Label& statusLabel = AddLabel(status, 48.0f, false);
  statusLabel.SetText("Loading...");
  statusLabel.raycastTarget = false;

  auto& message = object.AddComponent<SystemMessage>();
  // These links point at the template's own objects; OnCloned swaps them for the copy's.
  message.messagePanelRectTransform = &panel;
  message.messageText = text.GetGameObject().GetComponent<engine::Label>();
  message.loadingPanelObject = &loading.GetGameObject();
  message.loadingStatusText = &statusLabel;
  message.loadingIconRectTransform = &icon;
  return prefab;
}

SystemMessage& SystemMessage::Create() {
  // Repeated calls answer the registered instance instead of building a second canvas.
  if (SystemMessage* existing = Instance()) return *existing;
  const std::shared_ptr<engine::Prefab> prefab = BuildTemplate();
  engine::GameObject& object = *engine::GameObject::Instantiate(prefab->Root());
  object.DontDestroyOnLoad();
  return *object.GetComponent<SystemMessage>();
}

// Translates each link from the template's object to its counterpart in the copy. A new link field
// needs a line here as well, or the copy would keep pointing at the template. The canvas group is
// not mapped because Awake looks it up itself.
void SystemMessage::OnCloned(const engine::CloneMap& map) {
  messagePanelRectTransform = map.MapAs(messagePanelRectTransform.Get());
  messageText = map.MapAs(messageText.Get());
  loadingPanelObject = map.Map(loadingPanelObject.Get());
  loadingStatusText = map.MapAs(loadingStatusText.Get());
  loadingIconRectTransform = map.MapAs(loadingIconRectTransform.Get());
}

void SystemMessage::Awake() {
  if (floatingMessage.Get() != nullptr) return;  // a later instance stays inert
  floatingMessage = this;
  if (auto* scaler = GetComponent<engine::CanvasScaler>()) UIUtils::MatchSize(*scaler);
  if (engine::RectTransform* panel = messagePanelRectTransform.Get()) {
    engine::GameObject& panelObject = panel->GetGameObject();
    auto* group = panelObject.GetComponent<engine::CanvasGroup>();
    // BuildTemplate adds no canvas group, so for its copies this is where the group comes from.
    // Without one, ShowMessage and Dismiss cannot fade and leave the panel as it is.
    messagePanelCanvasGroup = group ? group : &panelObject.AddComponent<engine::CanvasGroup>();
  }
  if (engine::Label* text = messageText.Get()) {
    UIExtensions::AddEvent(*text, engine::EventTriggerType::PointerClick,
                           [this](const engine::PointerEventData&) { Dismiss(); });
  }
  if (engine::GameObject* loading = loadingPanelObject.Get()) loading->SetActive(false);
  HideMessagePanel();
}

SystemMessage* SystemMessage::Instance() { return floatingMessage.Get(); }

// Stays true through the wait and the fade, since the panel is only deactivated when the tween
// completes.
bool SystemMessage::IsMessageShown() const {
  engine::RectTransform* panel = messagePanelRectTransform.Get();
  return panel != nullptr && panel->GetGameObject().ActiveSelf();
}

// Uses one tween whose delay is the reading time: with the default 2.5 s the fade starts at 2.5 s
// and the panel is switched off at 3.0 s. A second call starts over with the new text. While the
// loading panel is up the message is dropped, not queued.
void SystemMessage::ShowMessage(const std::string& message, float duration) {
  SystemMessage* self = Instance();
  if (self == nullptr) {
    engine::Log::Info("[System Message]: " + message);
    engine::Log::Error("[System Message]: ShowMessage() method has called, but module isn't initialized!");
    return;
  }
  if (self->isLoadingActive) return;
  // The old fade has to go first: left running, it would keep lowering the alpha set below and
  // then hide the new message.
  if (self->animationTweenCase && !self->animationTweenCase->IsCompleted()) {
    TweenExtensions::KillActive(self->animationTweenCase);
  }
  if (engine::Label* text = self->messageText.Get()) text->SetText(message);
  engine::RectTransform* panel = self->messagePanelRectTransform.Get();
  engine::CanvasGroup* group = self->messagePanelCanvasGroup.Get();
  if (panel == nullptr || group == nullptr) return;
  panel->GetGameObject().SetActive(true);
  // The previous fade left the alpha at 0, or partway if it was interrupted.
  group->alpha = 1.0f;
  // The last argument selects real time, so the message also goes away while the game is paused.
  self->animationTweenCase = DOFade(*group, 0.0f, FADE_OUT_TIME, duration, true)
                                 ->SetEasing(Ease::Type::CircOut)
                                 ->OnComplete([self] { self->HideMessagePanel(); });
}

// Replaces the waiting or running fade with a shorter one that has no delay. The alpha is not
// reset, so the fade starts from what is on screen: from 1 during the wait, from 0.5 if the tap
// comes when the fade has got that far.
void SystemMessage::Dismiss() {
  if (animationTweenCase && !animationTweenCase->IsCompleted()) TweenExtensions::KillActive(animationTweenCase);
  engine::CanvasGroup* group = messagePanelCanvasGroup.Get();
  if (group == nullptr) return;
  animationTweenCase = DOFade(*group, 0.0f, DISMISS_TIME, 0.0f, true)
                           ->SetEasing(Ease::Type::CircOut)
                           ->OnComplete([this] { HideMessagePanel(); });
}

void SystemMessage::HideMessagePanel() {
  if (engine::RectTransform* panel = messagePanelRectTransform.Get()) panel->GetGameObject().SetActive(false);
}

// Stops the message's fade before hiding its panel, then sets the flag that refuses further
// messages. Calls do not nest: a second one returns early, and a single HideLoadingPanel ends the
// loading state however many shows came before.
void SystemMessage::ShowLoadingPanel() {
  SystemMessage* self = Instance();
  if (self == nullptr || self->isLoadingActive) return;
  TweenExtensions::KillActive(self->animationTweenCase);
  self->HideMessagePanel();
  self->isLoadingActive = true;
  if (engine::GameObject* loading = self->loadingPanelObject.Get()) loading->SetActive(true);
}

// Works whether or not the panel is up. The text persists, as neither showing nor hiding the panel
// resets it.
void SystemMessage::ChangeLoadingMessage(const std::string& message) {
  SystemMessage* self = Instance();
  if (self == nullptr) return;
  if (engine::Label* status = self->loadingStatusText.Get()) status->SetText(message);
}

void SystemMessage::HideLoadingPanel() {
  SystemMessage* self = Instance();
  if (self == nullptr) return;
  self->isLoadingActive = false;
  if (engine::GameObject* loading = self->loadingPanelObject.Get()) loading->SetActive(false);
}

void SystemMessage::Update() {
  if (!isLoadingActive) return;
  if (engine::RectTransform* icon = loadingIconRectTransform.Get()) {
    engine::Transform& t = icon->GetTransform();
    glm::vec3 angles = t.LocalEulerAngles();
    // Scaled by the frame time, so the rate does not depend on the frame rate: at -50 degrees per
    // second, a frame of 0.02 s turns the icon by -1 degree.
    angles.z += LOADING_ICON_SPEED * engine::Time::DeltaTime();
    t.SetLocalEulerAngles(angles);
  }
}

}  // namespace Brakmor
