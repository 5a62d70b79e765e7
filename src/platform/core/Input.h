#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace sky {

enum class Key { Left, Right, Up, Down, W, A, S, D, E, Space, Shift, Escape, Enter, Backspace };

/// A finger, or the mouse acting as one. Positions are screen pixels from the lower-left corner.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel };

  Kind kind;
  int finger;  ///< the same from Down to Up
  Vec2 position;
};

struct KeyEvent {
  Key key;
  bool isDown;
};

struct WheelEvent {
  Vec2 position;
  float notches;  ///< positive away from the player
};

struct TextEvent {
  std::string text;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, WheelEvent, TextEvent>;

/// Raw input. The host posts it and the widgets route it; the game listens to widgets.
namespace Input {

/// Delivered at the start of the next frame.
void Post(InputEvent event);
/// This frame's events, in order.
const std::vector<InputEvent>& Events();

bool IsKeyHeld(Key key);
/// Whether a finger went down, or up, in this frame.
bool WasPointerPressed();
bool WasPointerReleased();

/// For the frame loop.
void BeginFrame();

}  // namespace Input
}  // namespace sky
