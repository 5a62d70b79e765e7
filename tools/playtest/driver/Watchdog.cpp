/*
 * Judges a running game by sampling its global state. Look checks the saved progress first, then a
 * table of conditions that may hold only for a limited time, and last two clocks that tell whether
 * the player is stuck. The clocks and the start times live in the Watchdog between calls, so it
 * has to be asked regularly, and one object should serve one launch. Times are unscaled, so they
 * run on while the game is paused.
 */
#include "playtest/driver/Watchdog.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarComponents.h"
#include "gameplay/vehicles/CharactersManager.h"
#include "platform/core/EnumName.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/vehicle/CarController.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/WidgetQuery.h"
#include "playtest/driver/Driver.h"
#include "shell/DebugMode.h"
#include "shell/UILoading.h"
#include "ui/UIInstance.h"

namespace sky {
namespace {

// Seconds.
constexpr double STALL_LIMIT = 60;
/// For a player whose taps open and close things, but never lead anywhere.
constexpr double TRAP_LIMIT = 900;

/// Metres; far below any level.
constexpr float ABYSS = -1500;

bool IsIn(GameState state) { return GameStateManager::CurrentState() == state; }

/// The car that the player drives, or else the character.
const Transform* PlayerTransform() {
  if (const CarController* car = PlayerVehicle::Active()) return &car->GetTransform();
  const CharactersManager* characters = CharactersManager::instance.Get();
  return characters && characters->selectedCharacter ? &characters->selectedCharacter->GetTransform() : nullptr;
}

// True when the player has real control: the level runs, its clock moves, and the gas button, or
// the stick when on foot, can be tapped. Look takes this as proof that the player is not stuck.
bool CanMove() {
  if (!IsIn(GameState::Play) || Time::Scale() == 0) return false;
  const CarController* car = PlayerVehicle::Active();
  return car ? car->CanControl() && Driver::CanTap("btnGas") : Driver::CanTap("stick");
}

bool IsOnItsBack() {
  const CarController* car = PlayerVehicle::Active();
  // An up vector with y below 0.3 leans more than about 72 degrees, so a car on its side counts
  // too. The speed test leaves out a car that is still tumbling.
  return car && car->GetTransform().Up().y < 0.3f && car->Speed() < 3;
}

bool IsSoundCarOutOfControl() {
  const CarController* car = PlayerVehicle::Active();
  const auto* components = car ? car->Get<CarComponents>() : nullptr;
  // A car in the Alert repair state may refuse to obey; in any other state it needs both control
  // and a running engine.
  return components && components->CurrentRepairState() != RepairState::Alert &&
         !(car->CanControl() && car->IsEngineRunning());
}

/// Those that outlive scenes, and so can be left behind by one.
int ShownPanels(NavigationType navigation) {
  if (!UIInstance::instance) return 0;
  return static_cast<int>(
      std::ranges::count_if(UIInstance::instance->GetObject().GetAllInChildren<UIAnim>(), [=](const UIAnim* panel) {
        // The search starts at the parent, so that a panel nested in another is not counted as
        // well. A screen with animated parts therefore counts once.
        const bool isOutermost = !panel->GetObject().Parent()->GetInParents<UIAnim>();
        return isOutermost && panel->navigation == navigation && panel->Status() == UIAnimStatus::IsShow;
      }));
}

bool IsAnyPanelShown() {
  using enum NavigationType;
  return ShownPanels(None) + ShownPanels(Screen) + ShownPanels(Popup) > 0;
}

/// Something that may be so for a while, but not for longer.
struct Passing {
  Finding::Kind kind;
  const char* what;
  double limitSeconds;
  bool (*holds)();
  bool isUpToTesters = false;  ///< their tools can bring it about
};

// Look reports the first overdue row, so order decides when several are. The texts serve as keys
// for the start times, so each row needs its own. The test for falling is written as !(y > ABYSS),
// which a height that is not a number also meets.
constexpr Passing PASSING[] = {
    {Finding::Kind::DeadEnd, "The loading screen stays", STALL_LIMIT,
     [] { return UILoading::instance && UILoading::instance->IsActiveAndEnabled(); }},
    {Finding::Kind::Error, "The clock stands still outside the pause", 30,
     [] { return !IsIn(GameState::Pause) && Time::Scale() == 0; }},
    {Finding::Kind::Error, "The clock runs in the pause", 2, [] { return IsIn(GameState::Pause) && Time::Scale() > 0; },
     true},
    {Finding::Kind::Error, "An MREC is left behind", 10,
     [] { return (CanMove() || IsIn(GameState::Ready)) && Driver::IsShown("MrecAd"); }},
    {Finding::Kind::Error, "A panel lies over the level", 3,
     [] { return (IsIn(GameState::Ready) || CanMove()) && IsAnyPanelShown(); }},
    {Finding::Kind::Error, "Two screens lie over each other", 1,
     [] { return ShownPanels(NavigationType::Screen) > 1; }},
    // The pause screen is a way out of these, but not one that a player should need.
    {Finding::Kind::Error, "The car lies on its back", 20, [] { return CanMove() && IsOnItsBack(); }},
    {Finding::Kind::Error, "A sound car does not obey", 20,
     [] { return IsIn(GameState::Play) && IsSoundCarOutOfControl(); }},
    {Finding::Kind::Error, "The player falls for ever", 10,
     [] { return CanMove() && PlayerTransform() && !(PlayerTransform()->Position().y > ABYSS); }},
};

int StarsOf(const UserRampSeasonData& season) {
  int stars = 0;
  for (const UserLevelData& level : season.levels) {
    stars += level.mainMission.missionStar;
    for (const UserLevelDataSubMission& mission : level.subMissions) stars += mission.missionStar;
  }
  return stars;
}

// Returns the first contradiction found in the saved progress, or nothing.
std::optional<std::string> BrokenProgress() {
  // Before that, asking for the progress would make an empty one.
  if (IsIn(GameState::None)) return std::nullopt;
  const UserDataManager& progress = *UserDataManager::Instance();
  if (progress.GetUserCoin() < 0) return fmt::format("The player has {} coins", progress.GetUserCoin());
  for (const RampData& season : GameDataManager::Instance()->GetRampData().rampDatas) {
    const UserRampSeasonData* record = progress.GetUserRampSeason(season.seasonID);
    // A season without a record is skipped. Otherwise the stored total must equal the sum over its
    // levels: one level with 1 star for the main mission and 1 for a side mission needs a total of
    // 2.
    if (record && record->totalStar != StarsOf(*record)) {
      return fmt::format("Season {} has {} stars, and its levels {}", record->id, record->totalStar, StarsOf(*record));
    }
  }
  return std::nullopt;
}

// The game state and the loaded scenes; a change in either counts as getting somewhere.
std::string Place() {
  std::string place = EnumName(GameStateManager::CurrentState());
  for (int i = 0; i < Scenes::Count(); ++i) place += Scenes::At(i).Name();
  return place;
}

/// What can be tapped, without the debug panel, which answers on every screen and leads off none.
std::string Offers() {
  // Only paths go in, so a label or counter that changes by itself does not look like progress.
  std::string offers;
  for (const Control* control : WidgetQuery::Tappable()) {
    if (!control->GetObject().GetInParents<DebugMode>()) offers += control->GetObject().Path();
  }
  return offers;
}

}  // namespace

std::optional<Finding> Watchdog::Look() {
  if (auto what = BrokenProgress()) return Finding{Finding::Kind::Error, std::move(*what)};
  // Returning here leaves the two clocks below as they were.
  if (auto overdue = LookForOverdue()) return overdue;

  const double now = Time::UnscaledNow();
  const bool canMove = CanMove();
  const std::string place = Place(), screen = place + Offers();
  // std::exchange stands first because || skips its right side: the new text must be stored even
  // when the player can move.
  if (std::exchange(lastScreen, screen) != screen || canMove) lastChange = now;
  if (std::exchange(lastPlace, place) != place || canMove) lastMove = now;
  if (now - lastChange > STALL_LIMIT) return Finding{Finding::Kind::DeadEnd, "No tap changes anything"};
  // Opening and closing a popup changes the offers and restarts the first clock each time, but not
  // the place, so only this longer limit catches it.
  if (now - lastMove > TRAP_LIMIT) return Finding{Finding::Kind::DeadEnd, "No tap leads on"};
  return std::nullopt;
}

double Watchdog::StalledSeconds() const { return Time::UnscaledNow() - lastChange; }

std::optional<Finding> Watchdog::LookForOverdue() {
  const double now = Time::UnscaledNow();
  // Stays set once seen, since the effects of the testers' tools can outlast the debug mode.
  hasSeenDebugMode |= DebugMode::IsOn();
  // The names bind to the fields of Passing by position, so reordering those fields means
  // reordering these.
  for (const auto& [kind, what, limitSeconds, holds, isUpToTesters] : PASSING) {
    if (!holds() || (isUpToTesters && hasSeenDebugMode)) {
      // A condition that lets go, even for one look, starts again from zero. With a limit of 3 s,
      // one first seen at 10 s is reported by a look at 13.1 s, but not at 12.9 s.
      since.erase(what);
    } else if (now - since.try_emplace(what, now).first->second > limitSeconds) {
      return Finding{kind, what};
    }
  }
  return std::nullopt;
}

}  // namespace sky
