/*
 * Gathers input between frames and gives each frame one fixed batch. Posted events wait in a list
 * of their own until BeginFrame makes them current and updates the held keys, so all queries
 * within a frame agree.
 */
#include "platform/core/Input.h"

#include <algorithm>
#include <bitset>
#include <utility>

#include "platform/core/RunLocal.h"

namespace sky::Input {
namespace {

struct State {
  std::vector<InputEvent> posted;
  std::vector<InputEvent> current;
  // Indexed by the value of Key, which must stay below 32.
  std::bitset<32> heldKeys;
};

RunLocal<State> state;

bool HasPointerEvent(PointerEvent::Kind kind) {
  return std::ranges::any_of(state->current, [kind](const InputEvent& event) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return pointer && pointer->kind == kind;
  });
}

}  // namespace

void Post(InputEvent event) { state->posted.push_back(std::move(event)); }

const std::vector<InputEvent>& Events() { return state->current; }

bool IsKeyHeld(Key key) { return state->heldKeys[static_cast<size_t>(key)]; }

bool WasPointerPressed() { return HasPointerEvent(PointerEvent::Kind::Down); }

bool WasPointerReleased() { return HasPointerEvent(PointerEvent::Kind::Up); }

void BeginFrame() {
  state->current = std::exchange(state->posted, {});
  for (const InputEvent& event : state->current) {
    // The last event of a key wins: pressed and released within one batch, it is not held, though
    // both events are listed.
    if (const auto* key = std::get_if<KeyEvent>(&event)) state->heldKeys[static_cast<size_t>(key->key)] = key->isDown;
  }
}

}  // namespace sky::Input
