#include "skins/SkinsController.h"

namespace Brakmor {
namespace {

struct State {
  const PlanksSkinsDatabase* database = nullptr;
  const PlankSkinData* selected = nullptr;
  SkinsController::SkinCallback skinSelected;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

void SkinsController::Init(const PlanksSkinsDatabase& database) {
  Current().database = &database;
  Current().selected = database.GetSkinData(0);
  Current().skinSelected.Clear();
}

const PlankSkinData* SkinsController::GetSelectedSkin() { return Current().selected; }

bool SkinsController::SelectSkin(std::string_view id) {
  const PlankSkinData* skin = Current().database ? Current().database->GetSkinData(id) : nullptr;
  if (skin == nullptr) return false;
  Current().selected = skin;
  Current().skinSelected.Invoke(*skin);
  return true;
}

SkinsController::SkinCallback& SkinsController::SkinSelected() { return Current().skinSelected; }

}  // namespace Brakmor
