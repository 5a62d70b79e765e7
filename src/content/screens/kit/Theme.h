#pragma once

#include "platform/core/Color.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Text.h"

/// The colours, type and surfaces that all screens share.
namespace sky::Theme {

inline constexpr Color NAVY = Color::Hex(0x14213D);    ///< panels
inline constexpr Color INK = Color::Hex(0x0A1226);     ///< outlines, wells
inline constexpr Color SLATE = Color::Hex(0x2B4170);   ///< tiles on a panel
inline constexpr Color MIST = Color::Hex(0xB4C6E7);    ///< quiet text
inline constexpr Color TEAL = Color::Hex(0x1BEBCE);    ///< what is selected
inline constexpr Color AMBER = Color::Hex(0xFFB703);   ///< coins and the main action
inline constexpr Color RED = Color::Hex(0xF13838);     ///< danger
inline constexpr Color BLUE = Color::Hex(0x2F8CFF);    ///< other actions
inline constexpr Color GREEN = Color::Hex(0x45CF4B);   ///< prices and success
inline constexpr Color VIOLET = Color::Hex(0xA259FF);  ///< whatever plays an ad

/// Heavy outlined type with a drop shadow. It reads on anything, and shrinks to fit.
TextStyle Heavy(float size, Vec2 alignment = Anchor::CENTER);
/// Plain wrapping type for sentences on a panel.
TextStyle Body(float size, Vec2 alignment = Anchor::CENTER);

// Sliced surfaces, for any size. The same arguments give the same sprite.

/// Flat and white, to be tinted. A radius beyond half the rectangle's height gives a pill or a disc.
SpritePtr Rounded(float radius);
/// The white rim of `Rounded`: a selection border.
SpritePtr RoundedRim(float radius, float thickness);
/// A panel with a light rim and a soft shadow.
SpritePtr CardSurface(Color color = NAVY);
/// A raised cell on a panel: a list item or a tab.
SpritePtr TileSurface(Color color = SLATE);
/// The glossy top of a button or a bar.
SpritePtr GlossSurface(Color color, float radius = 26);
/// The darker body under a button's top, with its outline and shadow.
SpritePtr LipSurface(Color color, float radius = 26);
/// A soft white disc of light, and a burst of rays, to stand behind a prize.
SpritePtr Glow();
SpritePtr Rays();
/// White at the side that `towards` points to, such as {0, -1}, and clear at the other.
SpritePtr Fade(Vec2 towards);

}  // namespace sky::Theme
