/*
 * Turns the names of objects into taps, keys and waits, and reports a step that cannot be taken as
 * a MissedStep with a description of the screen. Names are looked up among the active objects of
 * the loaded scenes, and a wait looks them up again in each frame, so that it follows objects that
 * come and go. The waits rest on RunUntil, and posted input is followed by a frame that delivers
 * it. Launch has to come first, since it makes the app that runs the frames, and ReachMenu expects
 * to follow it directly.
 */
#include "playtest/driver/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "framework/GameStateManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Format.h"
#include "platform/core/Scenes.h"
#include "platform/vehicle/Waypoint.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetQuery.h"

namespace sky {
namespace {

constexpr char SPLASH[] = "Splash";
constexpr float LAUNCH_LIMIT = 90;  // seconds for one stage, when every service runs out of time
constexpr int FINGER = 0;
// At 60 frames a second this lets through whatever moves slower than 90 pixels a second.
constexpr float RESTING_STEP = 1.5f;  // pixels a frame; a button that only pulses or bobs stays below it

// Matches a path from its end: the last part must be the object's own name, and the rest must
// match some ancestor, with gaps allowed. "UIRate/closeButton" thus fits a closeButton at any
// depth below UIRate. Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole
// name is compared.
bool HasName(const GameObject& object, std::string_view name) {
  const size_t slash = name.rfind('/');
  if (object.name != name.substr(slash + 1)) return false;
  if (slash == name.npos) return true;
  for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
    if (HasName(*above, name.substr(0, slash))) return true;
  }
  return false;
}

std::vector<GameObject*> FindActive(std::string_view name) {
  std::vector<GameObject*> found;
  const auto collect = [&](GameObject& object) {
    if (object.IsActive() && HasName(object, name)) found.push_back(&object);
  };
  for (GameObject* root : Scenes::Roots()) root->Visit(collect, false);
  return found;
}

// Several active objects may share a name. The first that yields a point wins, so a hidden
// namesake does not stand in the way of one that can be tapped.
std::optional<Vec2> TapPoint(std::string_view name) {
  for (GameObject* object : FindActive(name)) {
    if (const auto point = WidgetQuery::TapPoint(*object)) return point;
  }
  return std::nullopt;
}

// Each test relies on the ones before it. If there is a point even now, movement is what remains
// as the cause; the later lines may then assume an active object, one on the screen, and a control
// in it.
std::string WhyNotTappable(std::string_view name) {
  if (TapPoint(name)) return "it does not come to rest";
  if (FindActive(name).empty()) return "no active object has that name";
  GameObject* object = Driver::FindShown(name);
  if (!object) return "it is off the screen";
  const Control* control = object->GetInChildren<Control>();
  if (!control) return "it is not a control";
  if (!control->CanRespond()) return "it is locked or not interactable";
  const Widget* cover = WidgetQuery::TopmostAt(WidgetQuery::ScreenPoint(control->GetObject()));
  return cover && !cover->IsAtOrUnder(*object) ? cover->Path() + " covers it" : "it is hidden or clipped";
}

// Any overlap counts, but merely touching an edge does not. On a screen 1280 wide, a widget from x
// = 1279 to 1400 is on it and one that starts at 1280 is off.
bool IsOnScreen(const RectTransform& rect) {
  const Rect bounds = rect.ScreenBounds();
  const Vec2 screen = App::Current().facts.screenSize;
  return bounds.Max().x > 0 && bounds.Max().y > 0 && bounds.position.x < screen.x && bounds.position.y < screen.y;
}

// A route is as near as its closest single waypoint; the stretches between waypoints are not
// measured. The result is null if there is no route or none has a waypoint.
const WaypointsContainer* NearestRoute(Vec3 position) {
  const WaypointsContainer* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const WaypointsContainer* route : Scenes::FindAll<WaypointsContainer>()) {
    for (const Ref<Waypoint>& waypoint : route->waypoints) {
      const float distance = glm::distance(position, waypoint->GetTransform().Position());
      // Compares with the old minimum, so it has to come before the next line lowers that.
      if (distance < least) nearest = route;
      least = std::min(least, distance);
    }
  }
  return nearest;
}

[[noreturn]] void Miss(const std::string& reason) { throw MissedStep(reason + "\n" + Driver::DescribeScreen()); }

}  // namespace

void Driver::Launch() {
  Relaunch();
  // Goes between the two calls: the new app exists by now, and the game has yet to start, so the
  // recording covers the launch from its beginning.
  if (!recording.empty()) AudioOutput::RecordTo(recording);
  LaunchGame();
}

void Driver::ReachMenu() {
  Until(SPLASH, 1);
  // The Ref turns false when the splash is destroyed, which is how the waits below learn that the
  // launch is over.
  const Ref<GameObject> splash = FindShown(SPLASH);
  const auto playUntilOffered = [&](std::initializer_list<std::string_view> names) {
    const auto isDue = [&] { return !splash || std::ranges::any_of(names, CanTap); };
    if (!RunUntil(isDue, LAUNCH_LIMIT)) Miss("The launch did not end");
  };
  const auto tapIfOffered = [&](std::string_view name) {
    if (CanTap(name)) Tap(name);
  };

  // The later offers are listed too, because an earlier one may not come. Waiting for the consent
  // button alone would then run into the limit while another offer waits for a tap.
  playUntilOffered({"consentAccept", "brandItems", "adClose"});
  tapIfOffered("consentAccept");
  playUntilOffered({"brandItems", "adClose"});
  if (CanTap("brandItems")) {
    Tap("brandItems");
    Tap("confirmBtn");
  }
  playUntilOffered({"adClose"});
  tapIfOffered("adClose");
  // With no names any_of is false, so this waits for the end of the splash alone.
  playUntilOffered({});
  if (IsShown("UILanguage")) {
    Tap("UILanguage/okBtn");
    if (!RunUntil([] { return !IsShown("UILanguage"); })) Miss("The language popup stays");
  }
}

void Driver::Tap(std::string_view name, float limitSeconds) {
  std::optional<Vec2> point;
  const auto isAtRest = [&] {
    // Stores this frame's point and hands back the last one. The first look has nothing to compare
    // with, and a frame without a point starts the comparison afresh.
    const std::optional<Vec2> before = std::exchange(point, TapPoint(name));
    return before && point && glm::distance(*before, *point) < RESTING_STEP;
  };
  // The extra frame makes up for that first look: even with a limit of 0, a control at rest is
  // tapped on the second.
  if (!RunUntil(isAtRest, limitSeconds + FRAME)) Miss(fmt::format("Cannot tap {}: {}", name, WhyNotTappable(name)));
  TapAt(*point);
}

void Driver::TapAt(Vec2 point) {
  // Each event gets a frame of its own, so that the game sees the finger down before it sees it
  // lifted.
  for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
    Input::Post(PointerEvent{kind, FINGER, point});
    RunFrames();
  }
}

void Driver::SetKey(Key key, bool isDown) {
  Input::Post(KeyEvent{key, isDown});
  RunFrames();
}

void Driver::PressKey(Key key) {
  SetKey(key, true);
  SetKey(key, false);
}

void Driver::Type(std::string text) {
  Input::Post(TextEvent{std::move(text)});
  RunFrames();
}

void Driver::Drive(float limitSeconds, Autopilot::Skill skill) {
  if (!PlayerVehicle::Active()) Miss("Cannot drive: the player is in no car");
  const WaypointsContainer* route = NearestRoute(PlayerVehicle::Active()->GetTransform().Position());
  if (!route) Miss("Cannot drive: there is no route to follow");

  Autopilot autopilot(*route, skill, facts.seed);
  const GameState state = GameStateManager::CurrentState();
  for (int frame = 0; frame * FRAME < limitSeconds && GameStateManager::CurrentState() == state; ++frame) {
    // Asked again in each frame, since the player may leave the car during the drive. Without a
    // car the keys are let go, but the time runs on.
    const CarController* car = PlayerVehicle::Active();
    Autopilot::PressKeys(car ? autopilot.Decide(*car) : CarInputs{});
    RunFrames();
  }
  // The keys of the last decision are still held here and would stay down after the drive.
  Autopilot::PressKeys({});
  RunFrames();
}

void Driver::Until(std::string_view name, float limitSeconds) {
  // A name that is also a game state is taken as the state, before any scene or object of that
  // name.
  if (const auto state = ParseEnum<GameState>(name)) return Until(*state, limitSeconds);
  if (!RunUntil([name] { return Scenes::Find(name) || IsShown(name); }, limitSeconds)) {
    Miss(fmt::format("{} did not show within {} s", name, limitSeconds));
  }
}

void Driver::Until(GameState state, float limitSeconds) {
  // A state may come and go within one frame.
  const Object watch;
  bool wasEntered = GameStateManager::CurrentState() == state;
  // The callback refers to local variables, so it must not outlive this call; it is tied to watch,
  // which goes when they do.
  GameStateManager::OnGameStateChanged->Subscribe(
      &watch, [&](GameState current, GameState, const std::any&) { wasEntered |= current == state; });
  if (!RunUntil([&] { return wasEntered; }, limitSeconds)) {
    Miss(fmt::format("The state {} did not come within {} s", EnumName(state), limitSeconds));
  }
}

// A widget behind another still counts as shown; CanTap is the test for one that a finger can
// reach.
GameObject* Driver::FindShown(std::string_view name) {
  for (GameObject* object : FindActive(name)) {
    const auto* rect = object->Get<RectTransform>();
    if (!rect || IsOnScreen(*rect)) return object;
  }
  return nullptr;
}

bool Driver::CanTap(std::string_view name) { return TapPoint(name).has_value(); }

std::vector<std::string> Driver::Texts() {
  std::vector<std::string> texts;
  for (const Text* text : WidgetQuery::Readable()) texts.push_back(text->PlainText());
  return texts;
}

std::string Driver::DescribeScreen() {
  std::string lines = fmt::format("state {}\n", EnumName(GameStateManager::CurrentState()));
  for (int i = 0; i < Scenes::Count(); ++i) lines += fmt::format("scene {}\n", Scenes::At(i).Name());
  for (const Control* control : WidgetQuery::Tappable())
    lines += fmt::format("tap   {}\n", control->GetObject().Path());
  for (const Text* text : WidgetQuery::Readable()) {
    lines += fmt::format("text  {}: \"{}\"\n", text->Name(), ReplaceAll(text->PlainText(), "\n", "\\n"));
  }
  return lines;
}

}  // namespace sky
