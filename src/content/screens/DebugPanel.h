#pragma once

#include "content/screens/kit/Kit.h"

namespace sky {

class DebugMode;
class VersionInfo;

/// The version label, named "VersionInfo": 460 x 56 unless placed otherwise. Ten taps on it switch debug mode on.
VersionInfo& BuildVersionLabel(Widget& parent, Place place = At(Anchor::BOTTOM, {0, 8}));

/// The debug switch on a canvas of its own, with a panel that shows only in debug mode.
DebugMode& BuildDebugPanel(GameObject& parent);

}  // namespace sky
