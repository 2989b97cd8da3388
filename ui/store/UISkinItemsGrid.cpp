#include "ui/store/UISkinItemsGrid.h"

#include <algorithm>

#include "core/pool/PoolGeneric.h"
#include "core/pool/PoolManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/store/UISkinStore.h"

namespace Brakmor {

// 7 tiles in 2 rows give (7 + 1) / 2 = 4 columns. With no rows set, all tiles go in one line.
int UISkinItemsGrid::Columns(int count, int rows) {
  // Enough columns for every tile: a last column may be partly filled.
  return rows > 0 ? (count + rows - 1) / rows : count;
}

void UISkinItemsGrid::Init(SkinStoreController& controller, std::vector<SkinStoreProductContainer>& products,
                           const std::string& selectedProductId, std::shared_ptr<const engine::Picture> adsIcon) {
  auto* pool = dynamic_cast<PoolGeneric<UISkinItem>*>(PoolManager::GetPoolByName(UISkinStore::STORE_ITEM_POOL_NAME));
  storeItemsList.clear();
  if (pool == nullptr) return;
  for (SkinStoreProductContainer& container : products) {
    UISkinItem* item = pool->GetPooledComponent();
    if (item == nullptr) continue;
    engine::Transform& t = item->GetTransform();
    t.SetParent(&GetTransform(), false);
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Tiles keep the order of their products.
    t.SetSiblingIndex(static_cast<int>(storeItemsList.size()));
    item->Init(controller, container, container.ProductData->UniqueId() == selectedProductId, adsIcon);
    storeItemsList.push_back(item);
  }
  const engine::GridLayoutGroup* grid = gridLayourGroup.Get();
  if (grid == nullptr) return;
  const int columns = Columns(static_cast<int>(products.size()), grid->constraintCount);
  const float width = grid->padding.left + grid->cellSize.x * static_cast<float>(columns) +
                      grid->spacing.x * static_cast<float>(std::max(0, columns - 1)) + grid->padding.right;
  // Never narrower than the viewport: a tab of few products fills the same
  // cells from the left as a tab of many, so the tiles stand alike on every tab.
  engine::RectTransform& rect = engine::RectTransform::Of(GetGameObject());
  const engine::RectTransform* viewport = rect.ParentRect();
  const float least = viewport != nullptr ? viewport->GetRect().Size().x : 0.0f;
  rect.SetSizeDelta({std::max(width, least), rect.SizeDelta().y});
}

void UISkinItemsGrid::UpdateItems(const std::string& selectedProductId) {
  for (UISkinItem* item : storeItemsList) {
    item->SetSelectedStatus(item->Data() != nullptr && item->Data()->ProductData->UniqueId() == selectedProductId);
    item->UpdatePriceText();
  }
}

}  // namespace Brakmor
