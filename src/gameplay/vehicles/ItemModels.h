#pragma once

#include <string>
#include <vector>

#include "gameplay/catalogue/Catalogue.h"
#include "platform/core/GameObject.h"

namespace sky {

/// The asset name of a car's or a character's model: "Car/car_0", "Character/char_0".
std::string ItemModelPath(ItemType type, int id);

/// Makes the model under `parent`; `prepare` runs before it wakes. Null, with a log line, when there is no such model.
GameObject* InstantiateItem(ItemType type, int id, GameObject& parent, const Builder& prepare = {});

/// The same, standing at a slot. A car also takes the slot's local rotation. Null, with a log line, for a slot that
/// is not there.
GameObject* PlaceItem(ItemType type, int id, GameObject& parent, const std::vector<Ref<Transform>>& slots, size_t slot);

/// The first of the models that is the item with that id, or null.
GameObject* FindItem(const std::vector<Ref<GameObject>>& models, int id);

}  // namespace sky
