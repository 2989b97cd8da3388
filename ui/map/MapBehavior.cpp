/*
 * Runs a finger-dragged vertical strip of chunks, creating them as they come into reach and
 * destroying them as they leave. Opening the map, dragging and gliding all pass through
 * `ScrollMap`, which adds the pending movement to the lowest chunk's height, holds the strip at
 * its ends, loads or drops chunks, and then takes the new lowest chunk as its origin. A release
 * hands over to a tween, either a glide or a spring, held in `rubberCase`. The visible area must
 * be measured before chunks are made, since their scale comes from it.
 */
#include "ui/map/MapBehavior.h"

#include <algorithm>
#include <cmath>

#include "core/tween/Ease.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "ui/NotchSaveArea.h"
#include "ui/map/MapLinker.h"
#include "ui/map/MapPictures.h"

namespace Brakmor {
namespace {

// Set in `Awake` and cleared in `OnDestroy`. It is null outside that span, so the static calls
// below test it and do nothing without a map.
MapBehavior*& TheInstance() {
  static MapBehavior* instance = nullptr;
  return instance;
}

// The aspect at and above which the map keeps a 9:16 width.
constexpr float PORTRAIT_ASPECT = 9.0f / 16.0f;
constexpr float RELEASE_MOVEMENT = 0.001f;  // screen heights
constexpr float INERTIA_SPEED = 0.1f;       // screen heights per second that glide 1 s

// The tolerance is 1e-5 for values up to 1 in size and grows with `a` beyond that, so rounding in
// the chunk heights does not count as movement.
bool Approximately(float a, float b) { return std::abs(a - b) < 1e-5f * std::max(1.0f, std::abs(a)); }

float SineOut(float x) { return Ease::Interpolate(x, Ease::Type::SineOut); }

}  // namespace

MapBehavior* MapBehavior::Instance() { return TheInstance(); }

void MapBehavior::Show() {
  if (MapBehavior* map = TheInstance()) map->ShowMap();
}

void MapBehavior::Hide() {
  if (MapBehavior* map = TheInstance()) map->HideMap();
}

void MapBehavior::EnableScroll() {
  if (MapBehavior* map = TheInstance()) {
    map->SetEnabled(true);
    map->isMouseDown = false;
  }
}

// Clearing `isMouseDown` drops an unfinished drag, so after scrolling is enabled again the map
// waits for a new press. A running glide or spring is not stopped here.
void MapBehavior::DisableScroll() {
  if (MapBehavior* map = TheInstance()) {
    map->SetEnabled(false);
    map->isMouseDown = false;
  }
}

int MapBehavior::MaxLevelReached() { return MapLinker::MaxLevelReached(); }

bool MapBehavior::IsRubberRunning() const { return TweenExtensions::ExistsAndActive(rubberCase); }

const MapLevelBehavior* MapBehavior::LevelButton(int levelId) const {
  for (const MapChunkBehavior* chunk : loadedChunks) {
    if (const MapLevelBehavior* level = chunk->LevelButton(levelId)) return level;
  }
  return nullptr;
}

// Chunks are walked lowest first and their buttons in level order, so the first match is the
// lowest id and the last match the highest. Hidden buttons are skipped.
std::pair<int, int> MapBehavior::LevelsOnScreen() const {
  std::pair<int, int> shown{-1, -1};
  for (const MapChunkBehavior* chunk : loadedChunks) {
    for (size_t i = 0; i < chunk->levels.size(); ++i) {
      const float height = chunk->Position() + chunk->LevelHeight(i);
      if (height < 0.0f || height > 1.0f || !chunk->levels[i]->GetGameObject().ActiveSelf()) continue;
      const int id = chunk->StartLevelCount() + static_cast<int>(i);
      if (shown.first < 0) shown.first = id;
      shown.second = id;
    }
  }
  return shown;
}

void MapBehavior::Awake() {
  TheInstance() = this;
  loadedChunks.clear();
  MeasureVisibleArea();
  if (engine::RectTransform* root = mapRoot.Get()) root->GetGameObject().SetActive(false);
  SetEnabled(false);
}

void MapBehavior::OnDestroy() {
  // Another map may have registered itself since, and its entry must survive this one's end.
  if (TheInstance() == this) TheInstance() = nullptr;
  StopRubber();
  TweenExtensions::KillActive(hideCase);
}

// Takes the scale of the nearest canvas at or above `mapRoot`, or 1 without one. With
// `adjustForWideScreenes` set, a 1536x2048 screen at scale 1 gives a height of 2048 and a width of
// 2048 * 9/16 = 1152, while narrower screens use their full width.
void MapBehavior::MeasureVisibleArea() {
  const float width = static_cast<float>(std::max(1, engine::Screen::Width()));
  const float height = static_cast<float>(std::max(1, engine::Screen::Height()));
  engine::RectTransform* root = mapRoot.Get();
  const engine::Canvas* canvas = nullptr;
  for (engine::Transform* t = root ? &root->GetTransform() : nullptr; t != nullptr && canvas == nullptr;
       t = t->Parent()) {
    canvas = t->GetGameObject().GetComponent<engine::Canvas>();
  }
  pixelsPerUnit = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  const float aspect = width / height;
  visibleHeight = height / pixelsPerUnit;
  // A bar reaches its units into the safe area as the pages have it (the
  // banner's strip left out), or into the screen before there is one.
  engine::Rect safe = NotchSaveArea::AppliedArea();
  if (safe.width <= 0.0f || safe.height <= 0.0f) safe = {0.0f, 0.0f, width, height};
  // A bar of 144 units over an inset of 48 pixels, at scale 1 on a 1920-pixel screen, covers (48 +
  // 144) / 1920 = 0.1. Zero units means no bar, so the inset is then ignored too. The cap of 0.5
  // for each side keeps the band between the bars from turning negative.
  const auto covered = [&](float units, float inset) {
    return units > 0.0f ? std::clamp((inset + units * pixelsPerUnit) / height, 0.0f, 0.5f) : 0.0f;
  };
  coveredBottom = covered(coveredBottomUnits, safe.y);
  coveredTop = covered(coveredTopUnits, height - safe.y - safe.height);
  visibleWidth = data->adjustForWideScreenes && aspect >= PORTRAIT_ASPECT ? visibleHeight * PORTRAIT_ASPECT
                                                                           : visibleHeight * aspect;
}

// Only the measurements change here. Loaded chunks keep their places until the next scroll or
// showing.
void MapBehavior::SetCoveredEdges(float bottomUnits, float topUnits) {
  coveredBottomUnits = bottomUnits;
  coveredTopUnits = topUnits;
  MeasureVisibleArea();
}

// Templates repeat in order, so chunk numbers run on past their count. With templates of 10 and 12
// levels and level 25 reached, the totals go 10, 22, 32 and the result is chunk 2 with 32. The
// comparison is strict because levels count from 0. At least one template must hold levels for the
// loop to end.
MapBehavior::ReachedChunk MapBehavior::GetLastReachedChunkId() const {
  const int m = MaxLevelReached();
  if (m < 0 || data->chunks.empty()) return {-1, 0};
  int total = 0;
  int chunk = 0;
  for (;; ++chunk) {
    total += static_cast<int>(data->chunks[static_cast<size_t>(chunk) % data->chunks.size()].levels.size());
    if (total > m) return {chunk, total};
  }
}

void MapBehavior::ShowMap() {
  // The chunks of an earlier Hide go at once: they never mix with these.
  TweenExtensions::KillActive(hideCase);
  for (const engine::Weak<MapChunkBehavior>& old : hidingChunks) {
    if (MapChunkBehavior* chunk = old.Get()) engine::GameObject::Destroy(&chunk->GetGameObject());
  }
  hidingChunks.clear();
  // Covers a second Show without a Hide between, when chunks are still loaded.
  for (MapChunkBehavior* chunk : loadedChunks) engine::GameObject::Destroy(&chunk->GetGameObject());
  loadedChunks.clear();
  StopRubber();

  SetEnabled(true);
  isMouseDown = false;
  if (engine::RectTransform* root = mapRoot.Get()) root->GetGameObject().SetActive(true);
  MeasureVisibleArea();
  // Every template's picture at this width, painted now (the first showing
  // is under the loading screen) rather than when a chunk first scrolls in.
  const int pixels = static_cast<int>(std::lround(visibleWidth * pixelsPerUnit));
  for (const MapChunkData& chunk : data->chunks) MapPictures::Chunk(chunk, pixels);
  const ReachedChunk reached = GetLastReachedChunkId();
  if (reached.chunkId < 0) return;
  const size_t templateIndex = static_cast<size_t>(reached.chunkId) % data->chunks.size();
  MapChunkBehavior& chunk = CreateChunk(reached.chunkId,
                                        reached.runningTotal - static_cast<int>(data->chunks[templateIndex].levels.size()));
  loadedChunks.push_back(&chunk);

  // The bottom edge that puts the current level at its wanted height: with a banded offset of 0.4
  // and the level 0.7 up its chunk, the chunk starts at -0.3.
  float p = InBand(data->currentLevelVerticalOffset) - chunk.CurrentLevelPosition();
  if (reached.chunkId == 0) {
    // A start sign that would peek over the bottom bar is shown whole.
    if (p > coveredBottom) p = std::max(p, coveredBottom + chunk.StartSignDepth());
    p = std::min(p, FirstChunkMaxPosition());
  }
  // The chunk is placed at 0 and the wanted height is passed as if it were a drag, so `ScrollMap`
  // applies the limits and fills the screen with neighbours.
  chunk.SetPosition(0.0f);
  currentLowestChunkPosY = 0.0f;
  mouseMoveDeltaY = p;
  ScrollMap();

  // The first pass checks the top limit before it loads the chunks above, so a hidden button in
  // one of those is only seen now. The second pass has no movement left and just brings that
  // button within the limit's range, from where the spring takes it to rest.
  if (!MapLinker::RandomLevels()) {
    if (MapChunkBehavior* top = FirstChunkAtTopLimit()) {
      ScrollMap();
      StartTopSpring(*top);
    }
  }
}

void MapBehavior::HideMap() {
  SetEnabled(false);
  isMouseDown = false;
  StopRubber();
  if (engine::RectTransform* root = mapRoot.Get()) root->GetGameObject().SetActive(false);
  // Appended lowest first, which leaves the highest at the back, where `DestroyNextHidingChunk`
  // takes from.
  for (MapChunkBehavior* chunk : loadedChunks) {
    chunk->GetGameObject().SetActive(false);
    hidingChunks.emplace_back(chunk);
  }
  loadedChunks.clear();
  DestroyNextHidingChunk();
}

// Three chunks go at 0, 0.5 and 1 second. Entries whose chunk is already gone are skipped without
// using up a step.
void MapBehavior::DestroyNextHidingChunk() {
  // Highest first, one every HIDE_DESTROY_STEP seconds.
  while (!hidingChunks.empty()) {
    MapChunkBehavior* chunk = hidingChunks.back().Get();
    hidingChunks.pop_back();
    if (chunk == nullptr) continue;
    engine::GameObject::Destroy(&chunk->GetGameObject());
    break;
  }
  if (hidingChunks.empty()) return;
  engine::Weak<MapBehavior> self(this);
  hideCase = Tween::DelayedCall(HIDE_DESTROY_STEP, [self] {
    if (MapBehavior* map = self.Get()) map->DestroyNextHidingChunk();
  });
}

// Pointer positions count down from the top, so the value is flipped: y = 480 on a 1920-pixel
// screen gives 0.75.
float MapBehavior::PointerHeight() const {
  const float height = static_cast<float>(std::max(1, engine::Screen::Height()));
  return 1.0f - engine::Input::PointerPosition().y / height;
}

// A hit on nothing counts as the map. Otherwise the parents of the hit graphic are climbed, and
// only one that lies under `mapRoot` belongs to the map.
bool MapBehavior::IsOverMap(glm::vec2 screen) const {
  const engine::Graphic* hit = engine::UISystem::Get().Raycast(screen);
  if (hit == nullptr) return true;
  const engine::RectTransform* root = mapRoot.Get();
  for (const engine::Transform* t = &hit->GetTransform(); t != nullptr; t = t->Parent()) {
    if (root != nullptr && t == &root->GetTransform()) return true;
  }
  return false;
}

void MapBehavior::Update() {
  if (loadedChunks.empty()) return;
  if (engine::Input::PointerDown() && IsOverMap(engine::Input::PressPosition())) {
    const float height = 1.0f - engine::Input::PressPosition().y / static_cast<float>(std::max(1, engine::Screen::Height()));
    // Starting from the press position rather than the pointer's present one keeps any movement
    // made since the press, which is applied further down in this same frame.
    mousePressPosY = mousePrevFramePosY = height;
    isMouseDown = true;
    currentLowestChunkPosY = LowestLoadedChunk()->Position();
    StopRubber();
  }
  if (!isMouseDown) return;
  // Testing that the pointer is no longer held also ends a drag whose release was not seen in an
  // update.
  if (engine::Input::PointerUp() || !engine::Input::PointerHeld()) {
    isMouseDown = false;
    if (LowestIsRaisedFirstChunk()) {
      StartBottomSpring();
      return;
    }
    // A quick release may replace this spring at once with a glide, whose completion checks the
    // limit again and starts the spring then.
    if (!MapLinker::RandomLevels()) {
      if (const MapChunkBehavior* top = FirstChunkAtTopLimit()) StartTopSpring(*top);
    }
    mouseReleasePosY = PointerHeight();
    if (std::abs(mouseReleasePosY - mousePrevFramePosY) > RELEASE_MOVEMENT) {
      ContinuousScroll(mouseReleasePosY - mousePrevFramePosY);
    }
    return;
  }
  mouseMoveDeltaY = PointerHeight() - mousePressPosY;
  mousePrevFramePosY = PointerHeight();
  ScrollMap();
}

void MapBehavior::ScrollMap() {
  if (loadedChunks.empty()) return;
  float p = currentLowestChunkPosY + mouseMoveDeltaY;
  const float b = FirstChunkMaxPosition();
  // Past the first chunk's highest rest, `p` is eased by the size of an upward move and then
  // capped. With `b` at 0.2, a `p` of 0.45 ends at 0.3.
  if (p > b && LowestLoadedChunk()->ChunkId() == 0) {
    const float e = SineOut(p - b);
    const float k = std::clamp(mouseMoveDeltaY, 0.0f, 1.0f);
    p = std::clamp(p + (e + b - p) * k, b, b + LIMIT_RANGE);
  }
  // Must come before the top check, which reads the chunks' positions.
  SetChunksPosition(p);
  if (!MapLinker::RandomLevels()) {
    if (MapChunkBehavior* top = FirstChunkAtTopLimit()) {
      const float limit = InBand(data->lastLevelVerticalOffset);
      const float f = top->FirstDisabledLevelPostion();
      const float e = SineOut(limit - f);
      const float g = std::clamp(f + (e + limit - f) * std::min(std::abs(mouseMoveDeltaY), 1.0f),
                                 limit - LIMIT_RANGE, limit);
      // The lowest chunk shifts by as much as the hidden button does. With `p` -1.2, `f` 0.5, a
      // limit of 0.7 and a small move, `g` is raised to 0.6 and the lowest chunk goes to -1.1.
      SetChunksPosition(g + p - f);
    }
  }
  UpdateTopChunks();
  UpdateBottomChunks();
  // The movement is now used up. The origin is read again because the lowest chunk may have been
  // dropped or a new one put under it.
  mousePressPosY = PointerHeight();
  mouseMoveDeltaY = 0.0f;
  currentLowestChunkPosY = LowestLoadedChunk()->Position();
}

void MapBehavior::SetChunksPosition(float y) {
  for (MapChunkBehavior* chunk : loadedChunks) {
    chunk->SetPosition(y);
    y += chunk->AdjustedHeight();
  }
}

// A chunk is added once the strip's top edge is at 1 or lower, but removed only when its bottom
// passes 1.05. The gap keeps small moves at the edge from making and destroying the same chunk
// repeatedly.
void MapBehavior::UpdateTopChunks() {
  while (loadedChunks.size() > 1 && HighestLoadedChunk()->Position() > TOP_REMOVE_HEIGHT) {
    DestroyChunk(*HighestLoadedChunk());
    loadedChunks.pop_back();
  }
  while (HighestLoadedChunk()->Position() + HighestLoadedChunk()->AdjustedHeight() <= 1.0f) {
    const MapChunkBehavior& highest = *HighestLoadedChunk();
    MapChunkBehavior& next = CreateChunk(highest.ChunkId() + 1, highest.StartLevelCount() + highest.LevelsCount());
    next.SetPosition(highest.Position() + highest.AdjustedHeight());
    loadedChunks.push_back(&next);
  }
}

// Mirrors the top: removal waits until a chunk's upper edge is under -0.05, and nothing goes below
// chunk 0. The start level counts backwards, so below a chunk starting at 22, a template of 12
// levels starts at 10.
void MapBehavior::UpdateBottomChunks() {
  while (loadedChunks.size() > 1 &&
         LowestLoadedChunk()->Position() + LowestLoadedChunk()->AdjustedHeight() < BOTTOM_REMOVE_HEIGHT) {
    DestroyChunk(*LowestLoadedChunk());
    loadedChunks.erase(loadedChunks.begin());
  }
  while (LowestLoadedChunk()->Position() >= 0.0f && LowestLoadedChunk()->ChunkId() != 0) {
    const MapChunkBehavior& lowest = *LowestLoadedChunk();
    const int id = lowest.ChunkId() - 1;
    const int count = static_cast<int>(data->chunks[static_cast<size_t>(id) % data->chunks.size()].levels.size());
    MapChunkBehavior& below = CreateChunk(id, lowest.StartLevelCount() - count);
    below.SetPosition(lowest.Position() - below.AdjustedHeight());
    loadedChunks.insert(loadedChunks.begin(), &below);
  }
}

// `chunkId` must not be negative and the template list must not be empty. The caller places the
// chunk and adds it to `loadedChunks`.
MapChunkBehavior& MapBehavior::CreateChunk(int chunkId, int startLevel) {
  const MapChunkData& chunkData = data->chunks[static_cast<size_t>(chunkId) % data->chunks.size()];
  MapChunkBehavior& chunk = MapChunkBehavior::Create(*mapRoot.Get(), chunkData, *data, *this);
  chunk.Init(chunkId, startLevel);
  return chunk;
}

void MapBehavior::DestroyChunk(MapChunkBehavior& chunk) {
  // Gone from sight at once; the object itself at the end of the frame.
  chunk.GetGameObject().SetActive(false);
  engine::GameObject::Destroy(&chunk.GetGameObject());
}

MapChunkBehavior* MapBehavior::FirstChunkAtTopLimit() const {
  const float top = InBand(data->lastLevelVerticalOffset);
  for (MapChunkBehavior* chunk : loadedChunks) {
    if (chunk->HasDisabledLevels() && chunk->FirstDisabledLevelPostion() <= top) return chunk;
  }
  return nullptr;
}

bool MapBehavior::LowestIsRaisedFirstChunk() const {
  const MapChunkBehavior* lowest = LowestLoadedChunk();
  const float firstChunkMax = FirstChunkMaxPosition();
  return lowest != nullptr && lowest->ChunkId() == 0 && lowest->Position() > firstChunkMax;
}

// The tween's value is a step added on each update, not a position, so the map slows as it falls
// from `d` to 0. A last movement of 0.03 glides for 0.3 seconds, and anything from 0.1 up for 1
// second.
void MapBehavior::ContinuousScroll(float d) {
  engine::Weak<MapBehavior> self(this);
  const float duration = std::min(std::abs(d / INERTIA_SPEED), 1.0f);
  TweenCaseRef glide = Tween::DoFloat(d, 0.0f, duration, [self](float value) {
    MapBehavior* map = self.Get();
    if (map == nullptr || map->loadedChunks.empty()) return;
    // Compared on one chunk: the lowest may change as chunks come and go.
    const engine::Weak<MapChunkBehavior> watched(map->LowestLoadedChunk());
    const float before = map->LowestLoadedChunk()->Position();
    map->mouseMoveDeltaY += value;
    map->ScrollMap();
    const MapChunkBehavior* after = watched.Get();
    // A dropped chunk is inactive before it is destroyed, so the active test keeps it from being
    // taken for a halted map. A map that no longer moves is held at an end, and the glide is
    // finished early.
    const bool still = after != nullptr && after->GetGameObject().ActiveSelf() && Approximately(after->Position(), before);
    if (still && map->rubberCase) map->rubberCase->Complete();
  });
  glide->SetEasing(Ease::Type::SineOut);
  glide->OnComplete([self] {
    MapBehavior* map = self.Get();
    if (map == nullptr) return;
    if (map->LowestIsRaisedFirstChunk()) {
      map->StartBottomSpring();
    } else if (!MapLinker::RandomLevels()) {
      if (MapChunkBehavior* top = map->FirstChunkAtTopLimit()) map->StartTopSpring(*top);
    }
  });
  SetRubber(glide);
}

void MapBehavior::StartBottomSpring() {
  if (loadedChunks.empty()) return;
  engine::Weak<MapBehavior> self(this);
  TweenCaseRef spring = Tween::DoFloat(LowestLoadedChunk()->Position(), FirstChunkMaxPosition(),
                                       SPRING_DURATION, [self](float value) {
                                         if (MapBehavior* map = self.Get()) map->SetChunksPosition(value);
                                       });
  spring->SetEasing(Ease::Type::QuadOut);
  SetRubber(spring);
}

// The tween follows the hidden button, and `r` is where the lowest chunk ends up. With the lowest
// at -1.2, the button at 0.6 and `top` at 0.7, `r` is -1.1, and the chunk moves from -1.2 to -1.1.
void MapBehavior::StartTopSpring(const MapChunkBehavior& chunk) {
  if (loadedChunks.empty()) return;
  const float top = InBand(data->lastLevelVerticalOffset);
  const float f = chunk.FirstDisabledLevelPostion();
  const float r = LowestLoadedChunk()->Position() + top - f;
  engine::Weak<MapBehavior> self(this);
  TweenCaseRef spring = Tween::DoFloat(f, top, SPRING_DURATION, [self, r, top](float value) {
    if (MapBehavior* map = self.Get()) map->SetChunksPosition(r - top + value);
  });
  spring->SetEasing(Ease::Type::QuadOut);
  SetRubber(spring);
}

void MapBehavior::SetRubber(TweenCaseRef tween) {
  // One movement at a time: a new glide or spring replaces the running one.
  if (rubberCase != tween) TweenExtensions::KillActive(rubberCase);
  rubberCase = std::move(tween);
}

void MapBehavior::StopRubber() {
  TweenExtensions::KillActive(rubberCase);
  rubberCase.reset();
}

}  // namespace Brakmor
