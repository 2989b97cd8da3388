/*
 * Keeps the registry of boosters and runs their selection, use, purchase and unlocking. Init
 * builds one behaviour per database entry and then connects the booster bar; the other methods
 * work on that shared state, so they find no booster before it. Amounts are not held here but in
 * each booster's saved record. Both ways of using a booster, UsePowerUp for an instant one and
 * ApplyToElement for a board tap, end in OnUsed, which takes one from the amount and tells the bar
 * and the listeners.
 */
#include "game/powerups/PUController.h"

#include <map>

#include "core/audio/AudioController.h"
#include "core/common/SaturatingAdd.h"
#include "core/save/SaveController.h"
#include "economy/CurrenciesController.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUDatabase.h"
#include "game/powerups/PUUIController.h"
#include "ui/UIController.h"
#include "ui/game/UIGame.h"

namespace Brakmor {
namespace {

// The list and the map point at the same behaviours, which are components on their own game
// objects and are not owned here. selectedPU is nullptr or one of them. The bar is held weakly, so
// each use asks for it again and copes with nullptr.
struct State {
  PUController* instance = nullptr;
  std::string activateSound;
  std::vector<PUBehavior*> activePowerUps;
  std::map<PUType, PUBehavior*> powerUpsLink;
  PUBehavior* selectedPU = nullptr;
  engine::Weak<PUUIController> powerUpsUIController;
};

State& S() {
  static State state;
  return state;
}

// The booster bar, when the game page has one.
void RedrawBar() {
  if (PUUIController* bar = S().powerUpsUIController.Get()) bar->RedrawPanels();
}

// The type's number is the index into the names, so it must lie inside that array.
const char* NameOf(PUType type) { return engine::EnumNames<PUType>::names[static_cast<size_t>(type)]; }

// The booster's behaviour, or nullptr after the warning.
PUBehavior* Registered(PUType type) {
  const auto it = S().powerUpsLink.find(type);
  if (it != S().powerUpsLink.end()) return it->second;
  engine::Log::Warning(engine::Format("[Power Ups]: Power up with type {0} isn't registered.", NameOf(type)));
  return nullptr;
}

// Its saved record, or nullptr (no save loaded).
PUSave* SaveOf(const PUBehavior& behavior) { return behavior.Settings().Save(); }

// Replaces the amount rather than adding to it. Without a saved record the change is dropped. The
// bar is not redrawn here; callers do that once their changes are made.
void ChangeAmount(PUBehavior& behavior, int amount) {
  if (PUSave* save = SaveOf(behavior)) {
    save->Amount = amount;
    SaveController::MarkAsSaveIsRequired();
  }
}

int AmountOf(const PUBehavior& behavior) {
  const PUSave* save = SaveOf(behavior);
  return save != nullptr ? save->Amount : 0;
}

void PlayActivationSound(const PUBehavior& behavior) {
  const Toggle<std::string>& custom = behavior.Settings().CustomAudioClip();
  // An enabled custom clip wins even when its name is empty, which makes that booster silent
  // instead of falling back to the shared sound.
  const std::string& clip = custom.enabled ? custom.value : S().activateSound;
  if (!clip.empty()) AudioController::PlaySound(AudioController::AudioClips().Find(clip), 1.0f, 1.0f, 0.0f);
}

// The use succeeded: sound, one fewer, the bar told, Used raised.
void OnUsed(PUBehavior& behavior) {
  PlayActivationSound(behavior);
  // The amount is lowered before the bar and the Used listeners run, so they already read the new
  // count: 3 has become 2.
  ChangeAmount(behavior, SaturatingAdd(AmountOf(behavior), -1));
  if (PUUIController* bar = S().powerUpsUIController.Get()) bar->OnPowerUpUsed(behavior);
  PUController::Used().Invoke(behavior.Settings().Type());
}

}  // namespace

void PUController::Init() {
  State& s = S();
  // Starts from an empty state, so nothing registered by an earlier controller remains.
  s = State{};
  s.instance = this;
  s.activateSound = database->ActivateSound();
  engine::GameObject& container = *engine::GameObject::Create(CONTAINER_NAME);
  for (const std::unique_ptr<PUSettings>& settings : database->PowerUps()) {
    settings->InitialiseSave();
    settings->Init();
    engine::GameObject& object = *engine::GameObject::Create(NameOf(settings->Type()));
    object.GetTransform().SetParent(&container.GetTransform());
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    PUBehavior& behavior = settings->CreateBehavior(object);
    // Must come before Init and before any amount is read: Settings() dereferences a pointer that
    // is null until this call.
    behavior.InitialiseSettings(*settings);
    behavior.Init();
    s.activePowerUps.push_back(&behavior);
    // If two entries share a type, emplace keeps the first for lookups, while activePowerUps holds
    // both.
    s.powerUpsLink.emplace(settings->Type(), &behavior);
  }
  // The bar comes last, when every booster is registered. Without a game page or a bar the
  // boosters still work, only undrawn.
  UIGame* page = UIController::GetPage<UIGame>();
  if (PUUIController* bar = page != nullptr ? page->PowerUpsUIController() : nullptr) {
    s.powerUpsUIController = bar;
    bar->Initialise(*this);
  }
}

void PUController::OnDestroy() {
  // A controller destroyed after another has run Init must not wipe the newer one's state.
  if (S().instance == this) S() = State{};
}

void PUController::AddPowerUp(PUType type, int amount) {
  PUBehavior* behavior = Registered(type);
  if (behavior == nullptr) return;
  ChangeAmount(*behavior, SaturatingAdd(AmountOf(*behavior), amount));
  RedrawBar();
}

// Answers false, with nothing spent, for an unregistered type or too little currency. Holding 2
// with a purchase amount of 3 leaves 5.
bool PUController::PurchasePowerUp(PUType type) {
  PUBehavior* behavior = Registered(type);
  if (behavior == nullptr) return false;
  const PUSettings& settings = behavior->Settings();
  if (!CurrenciesController::HasAmount(settings.GetCurrencyType(), settings.Price())) return false;
  CurrenciesController::Substract(settings.GetCurrencyType(), settings.Price());
  ChangeAmount(*behavior, SaturatingAdd(AmountOf(*behavior), settings.PurchaseAmount()));
  RedrawBar();
  return true;
}

void PUController::SetPowerUpAmount(PUType type, int amount) {
  PUBehavior* behavior = Registered(type);
  if (behavior == nullptr) return;
  ChangeAmount(*behavior, amount);
  RedrawBar();
}

void PUController::ResetPowerUp(PUType type) { SetPowerUpAmount(type, 0); }

void PUController::ResetPowerUps() {
  // All amounts change first, so the bar is redrawn once rather than for each booster.
  for (PUBehavior* behavior : S().activePowerUps) ChangeAmount(*behavior, 0);
  RedrawBar();
}

bool PUController::SelectPowerUp(PUType type) {
  State& s = S();
  PUBehavior* behavior = Registered(type);
  if (behavior == nullptr) return false;
  // Choosing the selected booster again switches it off and answers false. This comes before the
  // busy test, so a booster that became busy can still be deselected.
  if (behavior == s.selectedPU) {
    s.selectedPU = nullptr;
    behavior->OnDeselected();
    return false;
  }
  // A refused choice leaves the previous selection in place.
  if (behavior->IsBusy()) return false;
  if (PUBehavior* previous = s.selectedPU) {
    // Cleared before the callback, so code reached from OnDeselected sees no selection and cannot
    // deselect the same booster twice.
    s.selectedPU = nullptr;
    previous->OnDeselected();
  }
  // SelectedPU() still answers nullptr while OnSelected runs.
  behavior->OnSelected();
  s.selectedPU = behavior;
  return true;
}

void PUController::UnselectPowerUp() {
  State& s = S();
  if (PUBehavior* selected = s.selectedPU) {
    s.selectedPU = nullptr;
    selected->OnDeselected();
  }
}

bool PUController::UsePowerUp(PUType type) {
  PUBehavior* behavior = Registered(type);
  // Activate is reached only for a registered booster that is not busy. When it answers false,
  // nothing is deducted and Used is not raised.
  if (behavior == nullptr || behavior->IsBusy() || !behavior->Activate()) return false;
  OnUsed(*behavior);
  return true;
}

void PUController::ApplyToElement(IClickableObject& clickableObject, glm::vec3 clickPosition) {
  State& s = S();
  PUBehavior* selected = s.selectedPU;
  if (selected == nullptr) return;
  // A tap the booster refuses costs nothing, yet the selection below ends either way: one
  // selection lasts for one tap.
  if (selected->ApplyToElement(clickableObject, clickPosition)) OnUsed(*selected);
  // A listener of Used may have changed the selection already.
  if (s.selectedPU == selected) {
    s.selectedPU = nullptr;
    selected->OnDeselected();
  }
}

void PUController::UnlockPowerUp(PUType type) {
  // Looks the type up directly, so an unknown one is ignored without Registered's warning.
  const auto it = S().powerUpsLink.find(type);
  if (it == S().powerUpsLink.end()) return;
  const PUSettings& settings = it->second->Settings();
  // Unlocked is raised only on the step from locked to unlocked, so repeated calls do not notify
  // again.
  if (settings.IsUnlocked()) return;
  settings.SetIsUnlocked(true);
  Unlocked().Invoke(type);
}

PUBehavior* PUController::GetPowerUpBehavior(PUType type) { return Registered(type); }

void PUController::ResetBehaviors() {
  // Deselecting first lets OnDeselected run before the behaviours are reset.
  UnselectPowerUp();
  for (PUBehavior* behavior : S().activePowerUps) behavior->ResetBehavior();
}

void PUController::GiveDebugAmount() {
  // Does nothing before Init or once the controller is destroyed. The debug amount replaces the
  // current one.
  if (S().instance == nullptr) return;
  for (PUBehavior* behavior : S().activePowerUps) ChangeAmount(*behavior, DEBUG_AMOUNT);
  RedrawBar();
}

void PUController::ResetDebugAmount() {
  if (S().instance == nullptr) return;
  ResetPowerUps();
}

int PUController::PowerUpAmount(PUType type) {
  // An unregistered type counts as 0, without a warning.
  const auto it = S().powerUpsLink.find(type);
  return it == S().powerUpsLink.end() ? 0 : AmountOf(*it->second);
}

bool PUController::IsRegistered(PUType type) { return S().powerUpsLink.contains(type); }
const std::vector<PUBehavior*>& PUController::ActivePowerUps() { return S().activePowerUps; }
PUBehavior* PUController::SelectedPU() { return S().selectedPU; }
PUUIController* PUController::PowerUpsUIController() { return S().powerUpsUIController.Get(); }

PowerUpCallback& PUController::Used() {
  // Kept outside State, so listeners stay subscribed when Init or OnDestroy replaces the state.
  // The same holds for Unlocked.
  static PowerUpCallback event;
  return event;
}

PowerUpCallback& PUController::Unlocked() {
  static PowerUpCallback event;
  return event;
}

}  // namespace Brakmor
