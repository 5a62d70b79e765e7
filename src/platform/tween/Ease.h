#pragma once

namespace sky {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, InCubic, OutCubic, InOutCirc, OutBack };

/// How far along a change is at `t`, 0 to 1. `OutBack` passes 1 on its way.
float Eased(Ease ease, float t);

}  // namespace sky
