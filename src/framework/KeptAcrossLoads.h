#pragma once

#include "platform/core/Component.h"
#include "platform/core/Scenes.h"

namespace sky {

/// Makes its object outlive scene loads, for one whose other components do not see to that.
class KeptAcrossLoads : public Component {
 private:
  void Awake() override { Scenes::KeepAcrossLoads(GetObject()); }
};

}  // namespace sky
