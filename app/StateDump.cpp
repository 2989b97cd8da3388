#include "app/StateDump.h"

#include <algorithm>
#include <fstream>

#include "ads/AdsManager.h"
#include "ads/Monetization.h"
#include "economy/CurrenciesController.h"
#include "economy/lives/LivesManager.h"
#include "core/audio/AudioController.h"
#include "core/audio/MusicSource.h"
#include "core/particles/ParticlesController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/ActiveButtons.h"
#include "game/LevelController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlankHoleBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/GameController.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUSettings.h"
#include "game/powerups/PUTimer.h"
#include "ui/UIController.h"
#include "ui/complete/UIComplete.h"
#include "ui/game/UIGame.h"
#include "ui/gameover/UIGameOver.h"
#include "ui/menu/UIMainMenu.h"

namespace Brakmor {
namespace {

nlohmann::json Point(glm::vec3 p) { return nlohmann::json::array({p.x, p.y}); }

template <class T>
int IndexOf(const std::vector<T*>& list, const void* item) {
  const auto it = std::find(list.begin(), list.end(), item);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The page drawn on top: the last displayed one in the canvas's order.
nlohmann::json PageOnDisplay() {
  const std::vector<UIPage*> pages = UIController::Pages();
  for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
    if (!(*it)->IsPageDisplayed()) continue;
    if (dynamic_cast<UIGame*>(*it)) return "UIGame";
    if (dynamic_cast<UIComplete*>(*it)) return "UIComplete";
    if (dynamic_cast<UIGameOver*>(*it)) return "UIGameOver";
    if (dynamic_cast<UIMainMenu*>(*it)) return "UIMainMenu";
    return (*it)->GetGameObject().Name();
  }
  return nullptr;
}

// Channel volumes, the music playing, every sound started, in order, and
// whether an audio device plays them (the frames it has pulled so far).
nlohmann::json AudioState() {
  nlohmann::json music = nullptr;
  if (const MusicSource* active = MusicSource::ActiveMusicSource()) {
    const auto* source = active->GetComponent<engine::AudioSource>();
    if (source != nullptr && source->IsPlaying() && source->clip) music = source->clip->name;
  }
  const engine::AudioSystem* system = engine::AudioSystem::Current();
  return {{"musicVolume", AudioController::GetVolume(AudioType::Music)},
          {"soundVolume", AudioController::GetVolume(AudioType::Sound)},
          {"music", music},
          {"soundsStarted", AudioController::StartedSounds()},
          {"device", system != nullptr && system->HasDevice()},
          {"deviceFrames", system != nullptr ? system->DeviceFrames() : 0}};
}

// The effects playing now by name, oldest first, and how many wait to start.
nlohmann::json ParticlesState() {
  nlohmann::json active = nlohmann::json::array();
  for (const ParticleCase* playing : ParticlesController::ActiveParticles()) active.push_back(playing->Name());
  return {{"active", std::move(active)}, {"delayed", ParticlesController::DelayedCount()}};
}

}  // namespace

nlohmann::json StateDump::Capture() {
  nlohmann::json out;
  out["displayedLevelIndex"] = LevelController::DisplayedLevelIndex();
  out["stageIndex"] = LevelController::StageId();
  out["levelLoaded"] = LevelController::IsLevelLoaded();
  out["page"] = PageOnDisplay();

  const StageLoader* loader = LevelController::StageLoader();
  const std::vector<BaseHoleBehavior*> noHoles;
  const std::vector<PlankBehavior*> noPlanks;
  const std::vector<ScrewBehavior*> noScrews;
  const auto& holes = loader ? loader->BaseHoles() : noHoles;
  const auto& planks = loader ? loader->Planks() : noPlanks;
  const auto& screws = loader ? loader->Screws() : noScrews;

  out["boardHoles"] = nlohmann::json::array();
  for (const BaseHoleBehavior* hole : holes) {
    out["boardHoles"].push_back({{"position", Point(hole->Position())}, {"occupied", hole->IsActive()}});
  }
  out["planks"] = nlohmann::json::array();
  for (const PlankBehavior* plank : planks) {
    const bool active = plank->GetGameObject().ActiveSelf();
    int occupied = 0;
    for (const PlankHoleBehavior* hole : plank->Holes()) occupied += hole->IsActive() ? 1 : 0;
    nlohmann::json record{{"layer", plank->Layer()},
                          {"position", Point(plank->Position())},
                          {"rotation", plank->GetTransform().EulerAngles().z},
                          {"active", active},
                          {"occupiedHoles", occupied}};
    if (const PlankLevelData* data = plank->Data()) {
      record["type"] = engine::EnumNames<PlankType>::names[static_cast<size_t>(data->PlankType())];
    }
    out["planks"].push_back(std::move(record));
  }
  out["screws"] = nlohmann::json::array();
  out["selectedScrew"] = nullptr;
  for (size_t i = 0; i < screws.size(); ++i) {
    const ScrewBehavior* screw = screws[i];
    if (!screw->GetGameObject().ActiveSelf()) continue;
    if (screw == ScrewBehavior::SelectedScrew()) out["selectedScrew"] = i;
    nlohmann::json occupied = nlohmann::json::array();
    for (const HoleBehavior* hole : screw->ConnectedHoles()) {
      if (auto* plankHole = dynamic_cast<const PlankHoleBehavior*>(hole)) {
        const int plank = IndexOf(planks, plankHole->Plank());
        const int index = plank < 0 ? -1 : IndexOf(planks[static_cast<size_t>(plank)]->Holes(), plankHole);
        occupied.push_back({{"plank", plank}, {"hole", index}});
      } else {
        occupied.push_back({{"board", IndexOf(holes, hole)}});
      }
    }
    out["screws"].push_back({{"index", i}, {"position", Point(screw->Position())}, {"holes", std::move(occupied)}});
  }

  const GameplayTimer* timer = LevelController::GameplayTimer();
  out["timer"] = {{"enabled", GameController::Data().GameplayTimerEnabled()},
                  {"running", timer != nullptr && timer->IsActive()},
                  {"timeLeft", timer != nullptr ? timer->CurrentTime() : 0.0f}};
  out["buttons"] = nlohmann::json::array();
  for (const engine::ActiveButton& button : engine::ActiveButtons()) {
    const engine::Rect& r = button.screenRect;
    out["buttons"].push_back({{"name", button.name}, {"label", button.label}, {"rect", {r.x, r.y, r.width, r.height}}});
  }
  out["coins"] = CurrenciesController::IsInitialized() ? nlohmann::json(CurrenciesController::Get(CurrencyType::Coins))
                                                       : nlohmann::json(nullptr);
  if (LivesManager::Data() != nullptr) {
    out["lives"] = {{"count", LivesManager::Lives()},
                    {"infinite", LivesManager::IsInfinite()},
                    {"secondsLeft", LivesManager::TimeLeft().TotalSeconds()},
                    {"text", LivesManager::DurationText()}};
  } else {
    out["lives"] = nullptr;
  }
  out["boosters"] = nlohmann::json::object();
  for (const PUBehavior* booster : PUController::ActivePowerUps()) {
    const PUSettings& settings = booster->Settings();
    const PUTimer* freeze = booster->GetTimer();
    out["boosters"][engine::EnumNames<PUType>::names[static_cast<size_t>(settings.Type())]] = {
        {"amount", PUController::PowerUpAmount(settings.Type())},
        {"unlocked", settings.IsUnlocked()},
        {"selected", booster == PUController::SelectedPU()},
        {"busy", booster->IsBusy()},
        {"freezeSecondsLeft", freeze != nullptr ? nlohmann::json(freeze->SecondsLeft()) : nlohmann::json(nullptr)}};
  }
  const bool adsRunning = AdsManager::IsInitialized() && Monetization::IsActive();
  out["ads"] = {{"forcedAds", AdsManager::IsForcedAdEnabled()},
                {"loaded",
                 {{"interstitial", adsRunning && AdsManager::IsInterstitialLoaded()},
                  {"rewardedVideo", adsRunning && AdsManager::IsRewardBasedVideoLoaded()}}},
                {"bannerShown", AdsManager::IsBannerShown()},
                {"secondsUntilInterstitial", AdsManager::SecondsUntilInterstitial()}};
  if (const LevelSave* save = LevelController::GetLevelSave()) {
    out["levelSave"] = nlohmann::json::parse(engine::JsonWriter::Write(*save));
  }
  out["audio"] = AudioState();
  out["particles"] = ParticlesState();
  return out;
}

bool StateDump::Write(const std::string& path) {
  std::ofstream file(path, std::ios::trunc);
  file << Capture().dump(1) << '\n';
  file.close();
  if (!file) {
    engine::Log::Error(engine::Format("[State Dump]: Can't write {0}.", path));
    return false;
  }
  return true;
}

}  // namespace Brakmor
