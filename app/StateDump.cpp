/*
 * Takes a snapshot of the running game as JSON and writes it to a file. Capture() builds one
 * object from the game's static controllers and the loaded stage; helpers in the unnamed namespace
 * answer its larger sections. Parts that may not exist yet are checked first and then show as
 * null, false or empty, so a dump can also be made outside a level. Screws refer to planks and
 * holes by their index in the loader's lists, which fixes how those lists are written out. Write()
 * runs Capture() and answers false when the file could not be written.
 */
#include "app/StateDump.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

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
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/ActiveButtons.h"
#include "engine/ui/VisibleTexts.h"
#include "game/LevelController.h"
#include "game/hint/HintController.h"
#include "game/board/BaseHoleBehavior.h"
#include "game/board/PlankBehavior.h"
#include "game/board/PlankHoleBehavior.h"
#include "game/board/ScrewBehavior.h"
#include "game/GameController.h"
#include "game/powerups/PUBehavior.h"
#include "game/powerups/PUController.h"
#include "game/powerups/PUSettings.h"
#include "game/powerups/PUTimer.h"
#include "game/powerups/PUUIController.h"
#include "game/tutorial/BaseTutorial.h"
#include "game/tutorial/TutorialController.h"
#include "ui/NotchSaveArea.h"
#include "ui/UIController.h"
#include "ui/complete/UIComplete.h"
#include "ui/game/UIGame.h"
#include "ui/gameover/UIGameOver.h"
#include "ui/lives/AddLivesPanel.h"
#include "ui/map/MapBehavior.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/pause/UIPause.h"
#include "ui/settings/SettingsHapticToggleButton.h"
#include "ui/settings/SettingsLinkButtons.h"
#include "ui/settings/SettingsSoundToggleButton.h"
#include "ui/settings/UISettings.h"
#include "ui/store/SkinsState.h"
#include "ui/tutorial/TutorialCanvasController.h"
#include "engine/render/Camera.h"
#include "core/save/SaveController.h"

namespace Brakmor {
namespace {

nlohmann::json Point(glm::vec3 p) { return nlohmann::json::array({p.x, p.y}); }

template <class T>
int IndexOf(const std::vector<T*>& list, const void* item) {
  // Compares bare addresses, so a pointer to a base class matches only where that base starts at
  // the object's own address. An item outside the list gives -1.
  const auto it = std::find(list.begin(), list.end(), item);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string PageName(const UIPage& page) {
  // Fixed names for the known page classes keep the dump independent of how the objects are named;
  // another page goes by its object's name.
  if (dynamic_cast<const UIGame*>(&page)) return "UIGame";
  if (dynamic_cast<const UIComplete*>(&page)) return "UIComplete";
  if (dynamic_cast<const UIGameOver*>(&page)) return "UIGameOver";
  if (dynamic_cast<const UIMainMenu*>(&page)) return "UIMainMenu";
  if (dynamic_cast<const UISettings*>(&page)) return "UISettings";
  if (dynamic_cast<const UIPause*>(&page)) return "UIPause";
  return page.GetGameObject().Name();
}

// Every displayed page, bottom to top in the canvas's order.
nlohmann::json PagesOnDisplay() {
  // Capture() takes the last entry as the page on top, so the order of Pages() must be kept.
  nlohmann::json names = nlohmann::json::array();
  for (const UIPage* page : UIController::Pages()) {
    if (page->IsPageDisplayed()) names.push_back(PageName(*page));
  }
  return names;
}

// The screen's safe area (clear of a notch and a home indicator) and every
// panel fitted into it, with whether it shows: screen pixels, origin top-left.
nlohmann::json SafeAreaState() {
  const engine::Rect area = engine::Screen::SafeArea();
  // The safe area's y counts from the bottom edge. On a screen 960 high, an area with y 20 and
  // height 900 starts 960 - 20 - 900 = 40 pixels below the top.
  const float top = static_cast<float>(engine::Screen::Height()) - area.y - area.height;
  nlohmann::json panels = nlohmann::json::array();
  for (const engine::RectTransform* panel : NotchSaveArea::RegisteredPanels()) {
    const engine::Rect r = panel->ScreenRect();
    panels.push_back({{"name", panel->GetGameObject().Name()},
                      {"rect", {r.x, r.y, r.width, r.height}},
                      {"shown", panel->GetGameObject().ActiveInHierarchy()}});
  }
  return {{"area", {area.x, top, area.width, area.height}}, {"panels", std::move(panels)}};
}

// Channel volumes, the music playing, every sound started, in order, and
// whether an audio device plays them (the frames it has pulled so far).
nlohmann::json AudioState() {
  // Stays null unless the active source is really playing and has a clip; a source that is merely
  // active does not count as music.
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

// The level map while it is shown: where its lowest chunk rests, the levels
// on screen and the current level's button.
nlohmann::json MapState() {
  const MapBehavior* map = MapBehavior::Instance();
  // A map without chunks has no lowest one to dereference, so it counts as not shown.
  if (map == nullptr || map->LoadedChunks().empty()) return nullptr;
  const MapChunkBehavior& lowest = *map->LowestLoadedChunk();
  const auto [first, last] = map->LevelsOnScreen();
  nlohmann::json current = nullptr;
  // Null remains when the map has no button for the highest level reached.
  if (const MapLevelBehavior* button = map->LevelButton(MapBehavior::MaxLevelReached())) {
    const engine::Rect r = engine::RectTransform::Of(button->GetGameObject()).ScreenRect();
    current = {r.x, r.y, r.width, r.height};
  }
  // Besides the rubber motion, a held pointer counts as moving, so positions read while moving is
  // true may still change.
  return {{"lowestChunk", lowest.ChunkId()},
          {"lowestChunkPosition", lowest.Position()},
          {"chunks", map->LoadedChunks().size()},
          {"firstLevelShown", first},
          {"lastLevelShown", last},
          {"currentLevelButton", current},
          {"moving", map->IsRubberRunning() || map->IsMouseDown()}};
}

// The settings page's switches as they show, and which links it offers.
nlohmann::json SettingsState() {
  const UISettings* page = UIController::GetPage<UISettings>();
  if (page == nullptr || page->ContentRectTransform() == nullptr) return nullptr;
  nlohmann::json out = nlohmann::json::object();
  // A std::function lets the visitor call itself by name. It walks the whole tree below the
  // content, so a switch is found at whatever depth it sits; a key is missing when the page has no
  // such switch.
  const std::function<void(const engine::Transform&)> visit = [&](const engine::Transform& t) {
    const engine::GameObject& object = t.GetGameObject();
    if (const auto* sound = object.GetComponent<SettingsSoundToggleButton>()) {
      out[sound->type == AudioType::Music ? "music" : "sound"] = sound->IsActive();
    }
    if (const auto* haptic = object.GetComponent<SettingsHapticToggleButton>()) out["vibration"] = haptic->IsActive();
    // The object's own flag, not the hierarchy's: a link offered by the page reads true even while
    // the page is hidden.
    if (object.GetComponent<SettingsPrivacyButton>()) out["privacyLink"] = object.ActiveSelf();
    if (object.GetComponent<SettingsTermsButton>()) out["termsLink"] = object.ActiveSelf();
    for (size_t i = 0; i < t.ChildCount(); ++i) visit(t.GetChild(i));
  };
  visit(page->ContentRectTransform()->GetTransform());
  out["displayed"] = page->IsPageDisplayed();
  return out;
}

// The popups of the pause and level-end pages, and the level-complete
// page's reward: banked, still flying, and the line's text.
nlohmann::json LevelEndState() {
  const UIPause* pause = UIController::GetPage<UIPause>();
  const UILevelQuitPopUp* quit = pause != nullptr ? pause->levelQuitPopUp.Get() : nullptr;
  // Filled only while the page is displayed, so that the reward of an earlier level is not taken
  // for the present one.
  nlohmann::json complete = nullptr;
  if (const UIComplete* page = UIController::GetPage<UIComplete>(); page != nullptr && page->IsPageDisplayed()) {
    const engine::Label* text = page->rewardAmountText.Get();
    complete = {{"reward", page->CurrentReward()},
                {"coinsInFlight", page->CoinsInFlight()},
                {"rewardText", text != nullptr ? nlohmann::json(text->Text()) : nlohmann::json(nullptr)}};
  }
  return {{"quitPopUpShown", quit != nullptr && quit->IsShown()},
          {"addLivesPanelOpened", AddLivesPanel::IsPanelOpened()},
          {"complete", std::move(complete)}};
}

// The tutorial under way (id and step), the pointing hand (board and screen
// point, animation), the message shown, the dimming, and every tutorial's
// finished flag.
nlohmann::json TutorialState() {
  nlohmann::json out;
  out["running"] = nullptr;
  for (const ITutorial* tutorial : TutorialController::RegisteredTutorials()) {
    // Step and id come from BaseTutorial, so a tutorial of another kind is passed over. There is
    // no break: should two run at once, the later one in the list is written.
    const auto* base = dynamic_cast<const BaseTutorial*>(tutorial);
    if (base == nullptr || !base->IsRunning()) continue;
    out["running"] = {{"id", engine::EnumNames<TutorialID>::names[static_cast<size_t>(base->TutorialId())]},
                      {"step", base->Step()}};
  }
  out["pointer"] = nullptr;
  if (TutorialCanvasController::IsPointerActive()) {
    const glm::vec3 world = TutorialCanvasController::PointerPosition();
    // Without a main camera the screen point reads 0, 0, while the world point still holds.
    const engine::Camera* camera = engine::Camera::Main();
    const glm::vec3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : glm::vec3(0.0f);
    out["pointer"] = {{"world", Point(world)},
                      {"screen", Point(screen)},
                      {"animation", TutorialCanvasController::PointerAnimation()}};
  }
  UIGame* game = UIController::GetPage<UIGame>();
  out["message"] = game != nullptr && game->MessageBox().IsShown() ? nlohmann::json(game->MessageBox().Text())
                                                                   : nlohmann::json(nullptr);
  out["dimmed"] = TutorialCanvasController::IsDimmed();
  out["lifted"] = nlohmann::json::array();
  for (const auto& lifted : TutorialCanvasController::ActiveTransformCases()) {
    // An element whose transform is gone is left out of the list.
    if (const engine::RectTransform* rect = lifted.rectTransform.Get()) out["lifted"].push_back(rect->GetGameObject().Name());
  }
  out["finished"] = nlohmann::json::object();
  // An empty object means that no save is loaded, which differs from flags that are false. Enum
  // value 0 is left out, and a tutorial without a save entry counts as unfinished.
  if (SaveController::IsSaveLoaded()) {
    const auto& names = engine::EnumNames<TutorialID>::names;
    for (size_t id = 1; id < names.size(); ++id) {
      const auto* save = SaveController::GetSaveObject<TutorialBaseSave>(ITutorial::SaveName(static_cast<TutorialID>(id)));
      out["finished"][names[id]] = save != nullptr && save->isFinished;
    }
  }
  return out;
}

// The booster bar's buttons in bar order, as the player sees them.
nlohmann::json BoosterBar() {
  nlohmann::json bar = nlohmann::json::array();
  const PUUIController* controller = PUController::PowerUpsUIController();
  // Answers an empty list, not null, when the bar does not exist.
  if (controller == nullptr) return bar;
  for (const PUUIBehavior* button : controller->UIBehaviors()) {
    const engine::GameObject* countBadge = button->amountContainerObject.Get();
    const engine::GameObject* purchaseBadge = button->amountPurchaseObject.Get();
    const engine::Label* count = button->amountText.Get();
    // A locked button shows its lock label in place of either badge.
    const char* badge = button->IsLocked()                                         ? "none"
                        : countBadge != nullptr && countBadge->ActiveSelf()         ? "count"
                        : purchaseBadge != nullptr && purchaseBadge->ActiveSelf() ? "purchase"
                                                                                    : "none";
    // The count is given just for a visible count badge, so text left in a hidden label stays out.
    // Wrapping badge in std::string makes the test compare characters; two char pointers would
    // compare addresses.
    bar.push_back({{"type", engine::EnumNames<PUType>::names[static_cast<size_t>(button->Settings()->Type())]},
                   {"shown", button->GetGameObject().ActiveInHierarchy()},
                   {"count", std::string(badge) == "count" && count != nullptr ? count->Text() : ""},
                   {"badge", badge},
                   {"locked", button->IsLocked()},
                   {"lockText", button->IsLocked() && button->lockText.Get() ? button->lockText.Get()->Text() : ""}});
  }
  return bar;
}

// The popups open over the game page, each with what it offers.
nlohmann::json VisiblePopups() {
  nlohmann::json popups = nlohmann::json::array();
  const char* const* types = engine::EnumNames<PUType>::names.data();
  if (const PUUIController* bar = PUController::PowerUpsUIController()) {
    const PUUIPurchasePanel* purchase = bar->PowerUpPurchasePanel();
    if (purchase != nullptr && purchase->IsOpened() && purchase->Settings() != nullptr) {
      // The coin button decides: hidden or missing, the offer is for a video.
      const engine::Button* coins = purchase->purchaseButton.Get();
      popups.push_back({{"popup", "PUUIPurchasePanel"},
                        {"booster", types[static_cast<size_t>(purchase->Settings()->Type())]},
                        {"pay", coins != nullptr && coins->GetGameObject().ActiveSelf() ? "coins" : "video"}});
    }
    const PUUIUnlockPanel* unlock = bar->PowerUpUnlockPanel();
    if (unlock != nullptr && unlock->IsOpened()) {
      nlohmann::json boosters = nlohmann::json::array();
      for (const PUSettings* settings : unlock->UnlockedPowerUps()) boosters.push_back(types[static_cast<size_t>(settings->Type())]);
      popups.push_back({{"popup", "PUUIUnlockPanel"}, {"page", unlock->PageIndex()}, {"boosters", std::move(boosters)}});
    }
  }
  const UIGame* game = UIController::GetPage<UIGame>();
  // Looked up through the game page, so it is listed even when the booster bar is missing.
  const ReplayPopupBehavior* replay = game != nullptr ? game->replayPopupBehavior.Get() : nullptr;
  if (replay != nullptr && replay->IsOpened()) popups.push_back({{"popup", "ReplayPopupBehavior"}});
  return popups;
}

// The hint: where it stands, the screw and the hole it shows and how it was paid.
nlohmann::json HintState() {
  const HintController* hint = HintController::Instance();
  if (hint == nullptr) return nullptr;
  // Indexed by the value of Phase, so names and values must keep the same order. The assertion
  // compares counts: 7 names need Kept to be 6, so a new phase before Kept stops the build until
  // it is named here. It cannot notice two names swapped.
  static constexpr const char* PHASES[] = {"none", "awaitingRest", "planning", "paying", "pointingAtScrew",
                                           "pointingAtHole", "kept"};
  static_assert(std::size(PHASES) == static_cast<size_t>(HintController::Phase::Kept) + 1);
  // Follows the values of ChargedBy() in order; a new value needs its name at the same place, or
  // the lookup below would read a wrong or absent one.
  static constexpr const char* CHARGES[] = {"none", "coins", "video", "lesson"};
  // Screw and hole are read only while the hint is shown; otherwise they come out as null,
  // whatever the controller still holds.
  const ScrewBehavior* screw = hint->IsShown() ? hint->Screw() : nullptr;
  const BaseHoleBehavior* hole = hint->IsShown() ? hint->Hole() : nullptr;
  return {{"shown", hint->IsShown()},
          {"phase", PHASES[static_cast<size_t>(hint->CurrentPhase())]},
          {"busy", hint->IsBusy()},
          {"screw", screw != nullptr ? Point(screw->Position()) : nlohmann::json(nullptr)},
          {"hole", hole != nullptr ? Point(hole->Position()) : nlohmann::json(nullptr)},
          {"charged", CHARGES[static_cast<size_t>(hint->ChargedBy())]},
          {"noWayOut", hint->FoundNoWayOut()},
          {"offered", HintController::AvailableAt(LevelController::DisplayedLevelIndex())}};
}

}  // namespace

nlohmann::json StateDump::Capture() {
  nlohmann::json out;
  out["displayedLevelIndex"] = LevelController::DisplayedLevelIndex();
  out["stageIndex"] = LevelController::StageId();
  out["levelLoaded"] = LevelController::IsLevelLoaded();
  // The page drawn on top, and all of them.
  out["pages"] = PagesOnDisplay();
  // Pages run bottom to top, so the last is the one in front; back() on an empty array is not
  // allowed, hence the null.
  out["page"] = out["pages"].empty() ? nlohmann::json(nullptr) : out["pages"].back();
  out["timeScale"] = engine::Time::TimeScale();
  out["levelEnd"] = LevelEndState();

  const StageLoader* loader = LevelController::StageLoader();
  // Used when there is no stage loader: the loops below then run zero times and leave empty
  // arrays. They are named locals because the references bound below must stay valid to the end of
  // the method.
  const std::vector<BaseHoleBehavior*> noHoles;
  const std::vector<PlankBehavior*> noPlanks;
  const std::vector<ScrewBehavior*> noScrews;
  const auto& holes = loader ? loader->BaseHoles() : noHoles;
  const auto& planks = loader ? loader->Planks() : noPlanks;
  const auto& screws = loader ? loader->Screws() : noScrews;

  out["boardHoles"] = nlohmann::json::array();
  // Free holes are listed as well, since a screw's board index below counts places in this same
  // list; leaving one out would shift the rest.
  for (const BaseHoleBehavior* hole : holes) {
    out["boardHoles"].push_back({{"position", Point(hole->Position())}, {"occupied", hole->IsActive()}});
  }
  out["planks"] = nlohmann::json::array();
  // Inactive planks stay in the array for the same reason, marked by active: with planks 0 to 3
  // and plank 1 gone, a screw in plank 2 still says 2.
  for (const PlankBehavior* plank : planks) {
    const bool active = plank->GetGameObject().ActiveSelf();
    int occupied = 0;
    for (const PlankHoleBehavior* hole : plank->Holes()) occupied += hole->IsActive() ? 1 : 0;
    nlohmann::json record{{"layer", plank->Layer()},
                          {"position", Point(plank->Position())},
                          {"rotation", plank->GetTransform().EulerAngles().z},
                          {"active", active},
                          {"occupiedHoles", occupied}};
    // Without level data the record has no type key rather than a null.
    if (const PlankLevelData* data = plank->Data()) {
      record["type"] = engine::EnumNames<PlankType>::names[static_cast<size_t>(data->PlankType())];
    }
    out["planks"].push_back(std::move(record));
  }
  out["screws"] = nlohmann::json::array();
  out["selectedScrew"] = nullptr;
  for (size_t i = 0; i < screws.size(); ++i) {
    const ScrewBehavior* screw = screws[i];
    // Inactive screws are skipped, so the place in the array is not the index. With screws 0, 1
    // and 2 and screw 1 out, the records carry index 0 and 2, and selectedScrew uses the same
    // numbering.
    if (!screw->GetGameObject().ActiveSelf()) continue;
    if (screw == ScrewBehavior::SelectedScrew()) out["selectedScrew"] = i;
    nlohmann::json occupied = nlohmann::json::array();
    for (const HoleBehavior* hole : screw->ConnectedHoles()) {
      // A connected hole is either a plank's, named by plank and hole, or taken to be the board's.
      if (auto* plankHole = dynamic_cast<const PlankHoleBehavior*>(hole)) {
        const int plank = IndexOf(planks, plankHole->Plank());
        // A plank outside the list gives -1, which must not be used as an index: cast to size_t it
        // would be a huge number.
        const int index = plank < 0 ? -1 : IndexOf(planks[static_cast<size_t>(plank)]->Holes(), plankHole);
        occupied.push_back({{"plank", plank}, {"hole", index}});
      } else {
        occupied.push_back({{"board", IndexOf(holes, hole)}});
      }
    }
    out["screws"].push_back({{"index", i}, {"position", Point(screw->Position())}, {"holes", std::move(occupied)}});
  }

  // Without a timer the section still has its four keys: not running, no holders, 0 left.
  const GameplayTimer* timer = LevelController::GameplayTimer();
  out["timer"] = {{"enabled", GameController::Data().GameplayTimerEnabled()},
                  {"running", timer != nullptr && timer->IsActive()},
                  {"holds", timer != nullptr ? timer->Holders() : std::vector<std::string>{}},
                  {"timeLeft", timer != nullptr ? timer->CurrentTime() : 0.0f}};
  out["buttons"] = nlohmann::json::array();
  // The same list that GameApp::ButtonCentre() searches, so the names here are the ones a tap
  // script can use; a name that appears twice cannot be tapped by name.
  for (const engine::ActiveButton& button : engine::ActiveButtons()) {
    const engine::Rect& r = button.screenRect;
    out["buttons"].push_back({{"name", button.name},
                              {"label", button.label},
                              {"rect", {r.x, r.y, r.width, r.height}},
                              {"reachable", button.reachable}});
  }
  out["texts"] = nlohmann::json::array();
  for (const engine::VisibleText& text : engine::VisibleTexts()) {
    const engine::Rect& r = text.screenRect;
    out["texts"].push_back({{"name", text.name},
                            {"text", text.text},
                            {"rect", {r.x, r.y, r.width, r.height}},
                            {"fits", text.fits},
                            {"covered", text.covered}});
  }
  // Null before the currencies are set up, so that it is not mistaken for a player with 0 coins.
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
    // Just a booster with a timer has seconds to show; the others get null, which tells them from
    // a timer at 0.
    const PUTimer* freeze = booster->GetTimer();
    out["boosters"][engine::EnumNames<PUType>::names[static_cast<size_t>(settings.Type())]] = {
        {"amount", PUController::PowerUpAmount(settings.Type())},
        {"unlocked", settings.IsUnlocked()},
        {"selected", booster == PUController::SelectedPU()},
        {"busy", booster->IsBusy()},
        {"freezeSecondsLeft", freeze != nullptr ? nlohmann::json(freeze->SecondsLeft()) : nlohmann::json(nullptr)}};
  }
  out["boosterBar"] = BoosterBar();
  out["popups"] = VisiblePopups();
  out["hint"] = HintState();
  // Ads are asked for their load state only when the manager is initialized and monetization is
  // active; otherwise both flags read false without a call.
  const bool adsRunning = AdsManager::IsInitialized() && Monetization::IsActive();
  out["ads"] = {{"forcedAds", AdsManager::IsForcedAdEnabled()},
                {"loaded",
                 {{"interstitial", adsRunning && AdsManager::IsInterstitialLoaded()},
                  {"rewardedVideo", adsRunning && AdsManager::IsRewardBasedVideoLoaded()}}},
                {"bannerShown", AdsManager::IsBannerShown()},
                {"fullScreenAdShown", AdsManager::IsFullScreenAdShown()},
                {"secondsUntilInterstitial", AdsManager::SecondsUntilInterstitial()}};
  // The save goes through the engine's own writer and is parsed back, so it appears as a nested
  // object in the writer's form instead of a quoted string. Without a save the key is left out.
  if (const LevelSave* save = LevelController::GetLevelSave()) {
    out["levelSave"] = nlohmann::json::parse(engine::JsonWriter::Write(*save));
  }
  out["audio"] = AudioState();
  out["safeArea"] = SafeAreaState();
  out["particles"] = ParticlesState();
  out["map"] = MapState();
  out["settings"] = SettingsState();
  out["skins"] = SkinsState::Capture();
  out["tutorial"] = TutorialState();
  return out;
}

bool StateDump::Write(const std::string& path) {
  // Opening truncates, so a former dump is gone before the new one is captured.
  std::ofstream file(path, std::ios::trunc);
  file << Capture().dump(1) << '\n';
  // Closing flushes the buffer, and a full disk may show up only then; the test after it therefore
  // catches a failed open, write or flush alike.
  file.close();
  if (!file) {
    engine::Log::Error(engine::Format("[State Dump]: Can't write {0}.", path));
    return false;
  }
  return true;
}

}  // namespace Brakmor
