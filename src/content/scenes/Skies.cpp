/*
 * Holds the game's skies as functions that each return a fresh Sky, so a caller can alter its copy
 * without touching the others. Most are written out in full, one is derived from another, and
 * Named finds one by its text name. Fields that a sky does not list keep the defaults of Sky.
 * Listed fields must stay in the order in which Sky declares them, or the code does not compile.
 */
#include "content/scenes/Skies.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace sky::Skies {

Sky Dawn() {
  return {.zenith = Color::Hex(0x5F86E0),
          .horizon = Color::Hex(0xFFD6C6),
          .sunElevation = 24,
          .sunHeading = 55,
          .sunLight = {0.56f, 0.42f, 0.30f},
          .skyLight = {0.70f, 0.68f, 0.82f},
          .groundLight = {0.68f, 0.57f, 0.62f},
          .cloudCover = 0.55f,
          .cloudLight = Color::Hex(0xFFF1E6),
          .cloudShade = Color::Hex(0xCFA6D2),
          .floor = Floor::Clouds};
}

// Sets the fewest fields of all: its sun, sky and ground light, cloud colours, haze and sea colour
// are the defaults, so a change to those defaults shows here. The menu's showroom starts from this
// sky too.
Sky Morning() {
  return {.zenith = Color::Hex(0x3590F0),
          .horizon = Color::Hex(0xD8F0FF),
          .sunElevation = 40,
          .sunHeading = 130,
          .cloudCover = 0.7f,
          .floor = Floor::Sea};
}

// The haze distance of 2200 is twice that of Night. Cloud cover is left at the default.
Sky Noon() {
  return {.zenith = Color::Hex(0x1766DC),
          .horizon = Color::Hex(0xB9E2FF),
          .sunElevation = 60,
          .sunHeading = 230,
          .sunLight = {0.48f, 0.44f, 0.34f},
          .hazeDistance = 2200,
          .floor = Floor::Sea,
          .seaColor = Color::Hex(0x0C78CE)};
}

// The ground light is weakest in red, which suits light thrown back from a turquoise sea.
Sky Tropical() {
  return {.zenith = Color::Hex(0x0E9BE6),
          .horizon = Color::Hex(0xCDFAF4),
          .sunElevation = 52,
          .sunHeading = 115,
          .skyLight = {0.60f, 0.69f, 0.76f},
          .groundLight = {0.50f, 0.56f, 0.55f},
          .cloudCover = 0.6f,
          .cloudShade = Color::Hex(0xB2DFEE),
          .hazeDistance = 2200,
          .floor = Floor::Sea,
          .seaColor = Color::Hex(0x0ABBC8)};
}

// Its ground light is the brightest that any of these skies sets, and bluest in tint, as if thrown
// up from the clouds below.
Sky Alpine() {
  return {.zenith = Color::Hex(0x1450C4),
          .horizon = Color::Hex(0xDCEBFF),
          .sunElevation = 42,
          .sunHeading = 245,
          .sunLight = {0.48f, 0.46f, 0.38f},
          .skyLight = {0.60f, 0.67f, 0.82f},
          .groundLight = {0.58f, 0.62f, 0.72f},
          .cloudCover = 0.35f,
          .cloudShade = Color::Hex(0x9FBCE8),
          .floor = Floor::Clouds};
}

Sky Golden() {
  return {.zenith = Color::Hex(0x4A82E6),
          .horizon = Color::Hex(0xFFE6C4),
          .sunElevation = 27,
          .sunHeading = 290,
          .sunLight = {0.66f, 0.50f, 0.24f},
          .skyLight = {0.64f, 0.65f, 0.74f},
          .groundLight = {0.60f, 0.53f, 0.48f},
          .cloudLight = Color::Hex(0xFFF6DE),
          .cloudShade = Color::Hex(0xD9BDB4),
          .floor = Floor::Sea,
          .seaColor = Color::Hex(0x1B8AB4)};
}

// The lowest sun of the set, at 18 degrees, which makes for the longest shadows. Its light is
// nearly five times as strong in red as in blue, 0.78 to 0.16, while the sky light stays violet to
// colour the shaded sides.
Sky Sunset() {
  return {.zenith = Color::Hex(0x4A3FB0),
          .horizon = Color::Hex(0xFFAE74),
          .sunElevation = 18,
          .sunHeading = 335,
          .sunLight = {0.78f, 0.46f, 0.16f},
          .skyLight = {0.78f, 0.70f, 0.84f},
          .groundLight = {0.66f, 0.50f, 0.56f},
          .cloudCover = 0.65f,
          .cloudLight = Color::Hex(0xFFD2A0),
          .cloudShade = Color::Hex(0xC46C98),
          .floor = Floor::Sea,
          .seaColor = Color::Hex(0x474A9E)};
}

// The sky light outweighs the sun in all three channels, so shading is soft and violet.
Sky Dusk() {
  return {.zenith = Color::Hex(0x171A5E),
          .horizon = Color::Hex(0xD078BC),
          .sunElevation = 21,
          .sunHeading = 30,
          .sunLight = {0.42f, 0.34f, 0.40f},
          .skyLight = {0.64f, 0.64f, 0.86f},
          .groundLight = {0.56f, 0.44f, 0.64f},
          .cloudCover = 0.4f,
          .cloudLight = Color::Hex(0xEDA4D2),
          .cloudShade = Color::Hex(0x54449C),
          .floor = Floor::Clouds};
}

// The sun fields stand in for the moon here: the light is faint, at most 0.22, and slightly blue.
// Most of the brightness comes from the sky light. Floodlit is built on this sky, so a change to
// the zenith, clouds, floor or sea colour shows there as well.
Sky Night() {
  return {.zenith = Color::Hex(0x0A0E38),
          .horizon = Color::Hex(0x53409E),
          .sunElevation = 48,
          .sunHeading = 150,
          .sunLight = {0.16f, 0.18f, 0.22f},
          .skyLight = {0.50f, 0.52f, 0.74f},
          .groundLight = {0.30f, 0.24f, 0.42f},
          .cloudCover = 0.3f,
          .cloudLight = Color::Hex(0x6A62B8),
          .cloudShade = Color::Hex(0x252466),
          .hazeDistance = 1100,
          .floor = Floor::Sea,
          .seaColor = Color::Hex(0x161C5C)};
}

// Keeps the dark zenith, clouds and sea of Night but raises all the lights, the sun's red from
// 0.16 to 0.42, and turns it from bluish to warm. The haze moves out from 1100 to 1900.
Sky Floodlit() {
  Sky sky = Night();
  sky.horizon = Color::Hex(0x7A3FB4);
  sky.sunElevation = 62;
  sky.sunHeading = 200;
  sky.sunLight = {0.42f, 0.40f, 0.30f};
  sky.skyLight = {0.62f, 0.62f, 0.78f};
  sky.groundLight = {0.56f, 0.48f, 0.66f};
  sky.hazeDistance = 1900;
  return sky;
}

Sky Named(std::string_view name) {
  // The table holds functions, not skies, so only the one that matches is built. A new sky needs a
  // row here before it can be found by name.
  constexpr std::pair<std::string_view, Sky (*)()> SKIES[] = {
      {"dawn", Dawn},     {"morning", Morning}, {"noon", Noon}, {"tropical", Tropical}, {"alpine", Alpine},
      {"golden", Golden}, {"sunset", Sunset},   {"dusk", Dusk}, {"night", Night},       {"floodlit", Floodlit}};
  for (const auto& [skyName, make] : SKIES) {
    // The match is exact: "sunset" is found, but "Sunset" or an empty name falls through to the
    // throw.
    if (skyName == name) return make();
  }
  throw std::invalid_argument(fmt::format("There is no sky called \"{}\"", name));
}

}  // namespace sky::Skies
