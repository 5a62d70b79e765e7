/*
 * Turns an item's type and id into a model in the scene: the two give an asset path, and the
 * template found there is instantiated under the parent. Placing at a slot checks the index first,
 * then takes the same route with a step that positions the model.
 */
#include "gameplay/vehicles/ItemModels.h"

#include <fmt/format.h>

#include "gameplay/Constant.h"
#include "gameplay/catalogue/ItemIdentifier.h"
#include "platform/core/Assets.h"

namespace sky {

std::string ItemModelPath(ItemType type, int id) {
  return type == ItemType::Car ? fmt::format("{}{}{}", Constant::CAR_RESOURCE_PATH, Constant::CAR_PREFIX, id)
                               : fmt::format("{}{}{}", Constant::CHAR_RESOURCE_PATH, Constant::CHARACTER_PREFIX, id);
}

GameObject* InstantiateItem(ItemType type, int id, GameObject& parent, const Builder& prepare) {
  if (const auto model = Assets<Template>::Load(ItemModelPath(type, id))) return &Instantiate(*model, &parent, prepare);
  Log::Warning("There is no model " + ItemModelPath(type, id));
  return nullptr;
}

GameObject* PlaceItem(ItemType type, int id, GameObject& parent, const std::vector<Ref<Transform>>& slots,
                      size_t slot) {
  if (slot >= slots.size()) {
    Log::Warning("There is no slot left for " + ItemModelPath(type, id));
    return nullptr;
  }
  // The pose is set before the model wakes, so its components start out at the slot. A character
  // keeps its own rotation.
  return InstantiateItem(type, id, parent, [type, &place = *slots[slot]](GameObject& model) {
    model.GetTransform().SetPosition(place.Position());
    if (type == ItemType::Car) model.GetTransform().SetLocalRotation(place.LocalRotation());
  });
}

GameObject* FindItem(const std::vector<Ref<GameObject>>& models, int id) {
  for (const Ref<GameObject>& model : models) {
    // Empty references are passed over, so the list may hold gaps.
    if (model && model->Require<ItemIdentifier>().id == id) return model.Get();
  }
  return nullptr;
}

}  // namespace sky
