#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GameState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "playtest/driver/Autopilot.h"
#include "playtest/driver/Harness.h"

namespace sky {

/// A step that a player could not have taken, or a wait that ran out.
struct MissedStep : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays the real game with what a player has: a finger and the keys. Steps throw `MissedStep`.
///
/// A name is an object's, such as "closeButton", and may be narrowed by any of the objects above it:
/// "UIRate/closeButton".
class Driver : public Harness {
 public:
  static constexpr float UNTIL_LIMIT = 60, DRIVE_LIMIT = 300;  // seconds

  std::filesystem::path recording;  ///< a WAV file for the sound of each launch; empty for none

  /// Quits, and launches the game with `facts`. Its first scene loads in the first frame.
  void Launch();
  /// Plays a launch until its splash has gone, by tapping whatever it offers: consent, the brand chooser, the
  /// opening ad's close button and the language popup's OK. After a fresh install's, later launches offer none of them.
  void ReachMenu();

  /// Waits for the control to come to rest where nothing covers it, then presses and releases it.
  void Tap(std::string_view name, float limitSeconds = 5);
  /// Screen pixels from the lower-left corner.
  void TapAt(Vec2 point);
  void SetKey(Key key, bool isDown);
  void PressKey(Key key);
  /// Into the field that is being edited.
  void Type(std::string text);

  /// The autopilot works the keys along the nearest route, until the time is up or the game state changes. The
  /// seed of `facts` varies a novice's run.
  void Drive(float limitSeconds = DRIVE_LIMIT, Autopilot::Skill skill = Autopilot::Skill::Expert);

  /// Waits for a game state, a loaded scene or a shown object of that name.
  void Until(std::string_view name, float limitSeconds = UNTIL_LIMIT);
  void Until(GameState state, float limitSeconds = UNTIL_LIMIT);

  /// An active object which, if it is a widget, lies on the screen; or null.
  static GameObject* FindShown(std::string_view name);
  static bool IsShown(std::string_view name) { return FindShown(name) != nullptr; }
  static bool CanTap(std::string_view name);
  /// Every text that the player can read.
  static std::vector<std::string> Texts();
  /// The state, the scenes, and what can be tapped and read, a line each.
  static std::string DescribeScreen();
};

}  // namespace sky
