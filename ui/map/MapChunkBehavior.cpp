#include "ui/map/MapChunkBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "ui/PageStyle.h"
#include "ui/map/MapBehavior.h"
#include "ui/map/MapLinker.h"
#include "ui/map/MapPictures.h"

namespace Brakmor {
namespace {

using engine::RectTransform;

constexpr engine::Color GROUND{0.45f, 0.71f, 0.33f, 1.0f};
constexpr engine::Color SIGN{0.55f, 0.37f, 0.2f, 1.0f};
// The ground strip under the first chunk, template units: deep enough to
// fill the gap the lowest resting place leaves, on any screen.
constexpr float GROUND_DEPTH = 1400.0f;
// How far under the first chunk the start sign hangs: with the map at rest
// it stays between the banner and the menu's play button on phones from
// 9:16 to 9:21, whose play button would hide a sign any higher.
constexpr float SIGN_DROP = 172.0f;
constexpr float SIGN_HEIGHT = 120.0f;
// Picture rows per band: a tenth of a chunk on a 1080-wide screen.
constexpr int BAND_ROWS = 240;
// A band this close to the screen (screen heights) is unpacked already.
constexpr float BAND_MARGIN = 0.02f;

}  // namespace

MapChunkBehavior& MapChunkBehavior::Create(RectTransform& parent, const MapChunkData& chunk, const MapData& data,
                                           MapBehavior& map) {
  RectTransform& rect = RectTransform::Create("Map Chunk", &parent);
  rect.Place({0.5f, 0.5f}, chunk.size);
  RectTransform& picture = RectTransform::Create("Picture", &rect);
  picture.Stretch();

  RectTransform& ground = RectTransform::Create("Bottom", &rect);
  ground.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  ground.SetPivot({0.5f, 1.0f});
  ground.SetSizeDelta({0.0f, GROUND_DEPTH});
  ground.SetAnchoredPosition({0.0f, 0.0f});
  PageStyle::AddImage(ground, GROUND, engine::Image::Shape::Rectangle);
  RectTransform& sign = RectTransform::Create("Start Sign", &ground);
  sign.Place({0.5f, 1.0f}, {330.0f, SIGN_HEIGHT}, {0.0f, -SIGN_DROP});
  PageStyle::AddImage(sign, SIGN, engine::Image::Shape::RoundedRectangle, 30.0f).raycastTarget = false;
  RectTransform& caption = RectTransform::Create("Label", &sign);
  caption.Stretch();
  PageStyle::AddLabel(caption, "START", 64.0f, engine::Color::White());

  auto& behavior = rect.GetGameObject().AddComponent<MapChunkBehavior>();
  behavior.chunk = &chunk;
  behavior.map = &map;
  behavior.picture = &picture;
  behavior.bottom = &ground.GetGameObject();
  for (const glm::vec2& at : chunk.levels) {
    MapLevelBehavior& level = MapLevelBehavior::Create(rect, data.buttonSize, data);
    RectTransform::Of(level.GetGameObject()).SetAnchoredPosition(at);
    behavior.levels.push_back(&level);
  }
  return behavior;
}

void MapChunkBehavior::Init(int id, int startLevel) {
  chunkId = id;
  startLevelCount = startLevel;
  currentLevelPosition = -1.0f;
  firstDisabledLevel = nullptr;
  scale = map->MapVisibleRectWidth() / chunk->size.x;
  GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
  const int pixels = static_cast<int>(std::lround(map->MapVisibleRectWidth() * map->PixelsPerUnit()));
  if (std::shared_ptr<const PackedPicture> painted = MapPictures::Chunk(*chunk, pixels); painted != packed) {
    packed = std::move(painted);
    BuildBands();
  }
  const int reached = MapLinker::MaxLevelReached();
  const bool randomLevels = MapLinker::RandomLevels();
  const int authored = MapLinker::AuthoredLevelsCount();
  for (size_t i = 0; i < levels.size(); ++i) {
    const int levelId = startLevel + static_cast<int>(i);
    MapLevelBehavior& level = *levels[i];
    const bool shown = randomLevels || levelId < authored;
    level.GetGameObject().SetActive(shown);
    if (shown) {
      level.Init(levelId);
    } else if (firstDisabledLevel == nullptr) {
      firstDisabledLevel = &level;
    }
    // A player past the last authored level (random levels off) is still
    // placed by that level's spot, so the map opens at the end of the path.
    if (levelId == reached) currentLevelPosition = LevelHeight(i);
  }
  if (engine::GameObject* ground = bottom.Get()) ground->SetActive(startLevel == 0);
}

void MapChunkBehavior::SetPosition(float y) {
  position = y;
  const float visible = map->MapVisibleRectHeight();
  RectTransform::Of(GetGameObject()).SetAnchoredPosition({0.0f, -visible * 0.5f + y * visible + Height() * 0.5f});
  ShowBands();
}

void MapChunkBehavior::OnEnable() { ShowBands(); }

void MapChunkBehavior::OnDisable() {
  // A hidden map (a level being played) keeps only the packed pictures.
  for (Band& band : bands) {
    if (engine::RawImage* image = band.image.Get()) {
      image->picture.reset();
      image->GetGameObject().SetActive(false);
    }
  }
}

void MapChunkBehavior::BuildBands() {
  RectTransform* root = picture.Get();
  if (root == nullptr) return;
  for (Band& band : bands) {
    if (engine::RawImage* image = band.image.Get()) engine::GameObject::Destroy(&image->GetGameObject());
  }
  bands.clear();
  if (packed == nullptr) return;
  const float height = static_cast<float>(packed->Height());
  for (int top = 0; top < packed->Height(); top += BAND_ROWS) {
    const int rows = std::min(BAND_ROWS, packed->Height() - top);
    RectTransform& rect = RectTransform::Create("Band", root);
    rect.SetAnchors({0.0f, 1.0f - static_cast<float>(top + rows) / height}, {1.0f, 1.0f - static_cast<float>(top) / height});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& image = rect.GetGameObject().AddComponent<engine::RawImage>();
    rect.GetGameObject().SetActive(false);
    bands.push_back({&image, top, rows});
  }
}

void MapChunkBehavior::ShowBands() {
  if (packed == nullptr) return;
  const float height = static_cast<float>(packed->Height());
  const float adjusted = AdjustedHeight();
  for (Band& band : bands) {
    engine::RawImage* image = band.image.Get();
    if (image == nullptr) continue;
    const float low = position + (height - static_cast<float>(band.top + band.rows)) / height * adjusted;
    const float high = position + (height - static_cast<float>(band.top)) / height * adjusted;
    const bool onScreen = high > -BAND_MARGIN && low < 1.0f + BAND_MARGIN;
    if (onScreen && image->picture == nullptr) {
      image->picture = packed->Rows(band.top, band.rows);
    } else if (!onScreen && image->picture != nullptr) {
      // Kept, but only in its texture while that lasts: a band dragged
      // back into view soon is drawn from it again, a later one unpacks.
      image->picture->LetPixelsGo();
    }
    if (image->GetGameObject().ActiveSelf() != onScreen) image->GetGameObject().SetActive(onScreen);
  }
}

size_t MapChunkBehavior::ShownBands() const {
  return static_cast<size_t>(std::count_if(bands.begin(), bands.end(), [](const Band& band) {
    const engine::RawImage* image = band.image.Get();
    return image != nullptr && image->picture != nullptr && image->GetGameObject().ActiveSelf();
  }));
}

size_t MapChunkBehavior::UnpackedBands() const {
  return static_cast<size_t>(std::count_if(bands.begin(), bands.end(), [](const Band& band) {
    const engine::RawImage* image = band.image.Get();
    return image != nullptr && image->picture != nullptr && image->picture->HoldsPixels();
  }));
}

float MapChunkBehavior::Height() const { return chunk->size.y * scale; }

float MapChunkBehavior::StartSignDepth() const {
  constexpr float MARGIN = 70.0f;  // clear of the bottom bar's soft edge
  return (SIGN_DROP + SIGN_HEIGHT + MARGIN) * scale / map->MapVisibleRectHeight();
}
float MapChunkBehavior::AdjustedHeight() const { return Height() / map->MapVisibleRectHeight(); }

float MapChunkBehavior::LevelHeight(size_t index) const {
  return chunk->levels[index].y * scale / map->MapVisibleRectHeight();
}

float MapChunkBehavior::FirstDisabledLevelPostion() const {
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] == firstDisabledLevel) return position + LevelHeight(i);
  }
  return position;
}

const MapLevelBehavior* MapChunkBehavior::LevelButton(int levelId) const {
  const int i = levelId - startLevelCount;
  if (i < 0 || i >= LevelsCount()) return nullptr;
  const MapLevelBehavior* level = levels[static_cast<size_t>(i)];
  return level->GetGameObject().ActiveSelf() ? level : nullptr;
}

}  // namespace Brakmor
