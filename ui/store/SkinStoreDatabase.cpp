/*
 * Reads the store's content into a scratch database, checks it against itself and the board skins,
 * and hands it over only when no problem was found. Errors from reading end the load at once,
 * while the later checks run to the end and gather their problems in one list.
 */
#include "ui/store/SkinStoreDatabase.h"

#include "engine/json/ContentFile.h"
#include "game/board/PlanksSkinsDatabase.h"

namespace Brakmor {

// Needs SkinTab values that run from 0 without gaps, in the order of the names: three names give
// 0, 1 and 2.
void SkinStoreDatabase::FillTabTypes() {
  tabTypes.clear();
  for (size_t value = 0; value < engine::EnumNames<SkinTab>::names.size(); ++value) {
    tabTypes.push_back(static_cast<SkinTab>(value));
  }
}

std::vector<std::string> SkinStoreDatabase::Load(SkinStoreDatabase& out, const PlanksSkinsDatabase& skins,
                                                 const std::string& file) {
  using engine::JsonProblem;
  SkinStoreDatabase read;
  std::vector<std::string> errors = engine::ContentFile::Load(file, read);
  if (!errors.empty()) return errors;
  const auto problem = [&](const std::string& field, const std::string& text) {
    errors.push_back(engine::ContentFile::Describe(file, JsonProblem{field, text}));
  };
  if (read.tabs.empty()) problem("tabs", "lists no tab; the store needs at least one");
  for (size_t i = 0; i < read.tabs.size(); ++i) {
    const std::string at = "tabs[" + std::to_string(i) + "]";
    if (read.tabs[i].uniqueId.empty()) problem(at + ".uniqueId", "is missing");
    // Looks only at earlier entries, so equal ids at 0 and 2 are reported once, at tabs[2].
    for (size_t j = 0; j < i; ++j) {
      if (!read.tabs[i].uniqueId.empty() && read.tabs[j].uniqueId == read.tabs[i].uniqueId) {
        problem(at + ".uniqueId", "\"" + read.tabs[i].uniqueId + "\" is already the id of tabs[" + std::to_string(j) + "]");
      }
    }
  }
  for (size_t i = 0; i < read.products.size(); ++i) {
    const SkinStoreProductData& product = read.products[i];
    const std::string at = "products[" + std::to_string(i) + "]";
    if (product.UniqueId().empty()) problem(at + ".uniqueId", "is missing");
    for (size_t j = 0; j < i; ++j) {
      if (!product.UniqueId().empty() && read.products[j].UniqueId() == product.UniqueId()) {
        problem(at + ".uniqueId", "\"" + product.UniqueId() + "\" is already the id of products[" + std::to_string(j) + "]");
      }
    }
    // A tab id is an index into the tabs: with two tabs, 0 and 1 pass.
    if (product.TabId() < 0 || product.TabId() >= static_cast<int>(read.tabs.size())) {
      problem(at + ".tabId", std::to_string(product.TabId()) + " is not a tab (there are " +
                                 std::to_string(read.tabs.size()) + ")");
    }
    // A dummy still needs a unique id and an existing tab, but no skin or price.
    if (product.IsDummy()) continue;
    if (product.SkinId().empty()) {
      problem(at + ".skinId", "is missing");
    } else if (skins.GetSkinData(product.SkinId()) == nullptr) {
      std::string known;
      for (const PlankSkinData& skin : skins.Skins()) known += (known.empty() ? "" : ", ") + skin.ID();
      problem(at + ".skinId", "no board skin \"" + product.SkinId() + "\" (known: " + known + ")");
    }
    // The field limits let 0 through, which is fine for a currency price only.
    if (product.GetPurchaseType() == SkinStoreProductData::PurchaseType::RewardedVideo && product.Cost() < 1) {
      problem(at + ".cost", "a video product needs at least 1 video");
    }
  }
  // Replaces all of `out`, including its tab types, which are empty in `read`. FillTabTypes()
  // therefore has to run after a load, and pointers to the old tabs or products must not be kept.
  if (errors.empty()) out = std::move(read);
  return errors;
}

}  // namespace Brakmor
