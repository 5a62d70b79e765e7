#pragma once

#include "gameplay/catalogue/Catalogue.h"
#include "platform/core/Component.h"

namespace sky {

/// Says which catalogue item a car or character model is.
class ItemIdentifier : public Component {
 public:
  ItemType type = ItemType::None;
  int id = 0;
};

}  // namespace sky
