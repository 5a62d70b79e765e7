#pragma once

#include "content/screens/kit/Kit.h"

// The trimmings of the screens that show over a play scene.
namespace sky {

/// A fading panel that fills its parent and covers everything under it. The game state calls for these, so unlike
/// a menu's panels they are never refused because another is coming in.
Widget& Overlay(Widget& parent, std::string name, float dim = 0.72f);
/// The same as a centred card.
Widget& OverlayCard(Widget& parent, std::string name, Vec2 size);

inline constexpr Vec2 RIBBON_SIZE{820, 150};
/// A banner with folded tails.
Widget& Ribbon(Widget& parent, std::string name, Words words, Color color, Place place);
/// Paper that falls over the whole parent for a few seconds, each time that is shown.
Widget& ConfettiShower(Widget& parent);
/// A soft light with turning rays in it.
void Halo(Widget& parent, Place place, Color color = Theme::AMBER);

/// Makes the widget spring up each time it appears.
void PopsIn(Widget& widget);
/// Makes the widget swell and shrink a little, to draw the eye.
void Breathes(Widget& widget);
/// Lets Esc press the button.
Button& OnEscape(Button& button);

struct MissionRow {
  Ref<GameObject> star;  ///< hidden at first
  Ref<Text> line;
};
/// A star's socket and a mission's line on a plate.
MissionRow AddMissionRow(Widget& parent, std::string name, Place place, Color color);

}  // namespace sky
