#pragma once

#include <string_view>

#include "platform/render/Environment.h"

/// The hours and weathers of the game. Each has a sea or clouds at a height of -200; change `floor` and
/// `floorHeight` to suit the place.
namespace sky::Skies {

Sky Dawn();      ///< pink and peach, over clouds
Sky Morning();   ///< fresh blue, over the sea
Sky Noon();      ///< deep blue, over the sea
Sky Tropical();  ///< turquoise, over the sea
Sky Alpine();    ///< thin cold air, over clouds
Sky Golden();    ///< late afternoon, over the sea
Sky Sunset();    ///< orange and violet, over the sea
Sky Dusk();      ///< indigo and magenta, over clouds
Sky Night();     ///< moonlight, over the sea
Sky Floodlit();  ///< night, with everything near as bright as by day

/// By its name in lower case, such as "sunset". Throws when there is none.
Sky Named(std::string_view name);

}  // namespace sky::Skies
