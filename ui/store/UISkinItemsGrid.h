#pragma once
// The grid of product tiles: tiles taken from the store's tile pool, laid in
// the grid layout's fixed rows, the grid as wide as its columns need.
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/ObjectId.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/store/SkinStoreProductContainer.h"
#include "ui/store/UISkinItem.h"

namespace Brakmor {

class IPool;
class SkinStoreController;

class UISkinItemsGrid final : public engine::Cloneable<UISkinItemsGrid> {
 public:
  engine::Weak<engine::GridLayoutGroup> gridLayourGroup;

  const std::vector<UISkinItem*>& Items() const { return storeItemsList; }

  // Columns of `count` tiles in `rows` rows.
  static int Columns(int count, int rows);

  void Init(SkinStoreController& controller, std::vector<SkinStoreProductContainer>& products,
            const std::string& selectedProductId, std::shared_ptr<const engine::Picture> adsIcon);
  void UpdateItems(const std::string& selectedProductId);

 private:
  std::vector<UISkinItem*> storeItemsList;
};

}  // namespace Brakmor
