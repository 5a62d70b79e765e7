/*
 * Takes the player from the menu to the wheel of a car in a level. Unlocking, selecting and
 * loading call the game's managers directly, while what follows the load is done with taps and
 * keys through the Driver. The order in StartLevel matters: a character can be chosen only in a
 * loaded level, and only a chosen character can walk to a car. A step that does not come about
 * throws MissedStep.
 */
#include "playtest/driver/LevelPlay.h"

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/modes/LevelFlow.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarComponents.h"
#include "gameplay/vehicles/CarsManager.h"
#include "gameplay/vehicles/CharactersManager.h"
#include "gameplay/vehicles/DriveVehicle.h"
#include "gameplay/vehicles/ItemModels.h"
#include "platform/render/Camera.h"

namespace sky {
namespace {

constexpr float STEP_LIMIT = 20;  // seconds

// The special city has neither season nor level, so nothing is selected for it.
void Select(LevelId id) {
  UserDataManager& progress = *UserDataManager::Instance();
  if (id.kind == LevelId::Kind::Jump) {
    progress.SetCurrentJumpModeLevel(id.level);
  } else if (id.kind == LevelId::Kind::Season) {
    progress.SetCurrentRampSeason(id.season);
    progress.SetCurrentRampSeasonLevel(id.season, id.level);
  }
}

/// Holds the keys that lead that way on the screen; none for a zero vector.
void Walk(Vec3 direction) {
  // About the sine of 22.5 degrees, half of one direction's share. A way 30 degrees to the right
  // of ahead gives up = 0.87 and right = 0.5 and holds both keys; at 10 degrees right is 0.17, and
  // Up is held alone.
  constexpr float DEAD_ZONE = 0.38f;  // eight directions of 45 degrees each
  // The camera's tilt is taken out, so that looking down on the character does not shorten the
  // forward part.
  const Vec3 ahead = Normalized(ProjectOnPlane(Camera::Main()->GetTransform().Forward(), UP));
  const Vec3 level = Normalized(ProjectOnPlane(direction, UP));
  const float up = glm::dot(level, ahead), right = glm::dot(level, glm::cross(UP, ahead));
  for (const auto& [key, amount] :
       {std::pair{Key::Up, up}, {Key::Down, -up}, {Key::Right, right}, {Key::Left, -right}}) {
    // Posts changes only: a key that is already as wanted gets no second event.
    if (Input::IsKeyHeld(key) != (amount > DEAD_ZONE)) Input::Post(KeyEvent{key, amount > DEAD_ZONE});
  }
}

}  // namespace

std::vector<LevelId> LevelId::AllThatCanBeWon() {
  const GameDataManager& catalogue = *GameDataManager::Instance();
  std::vector<LevelId> all;
  for (const RampData& season : catalogue.GetRampData().rampDatas) {
    for (const auto& level : season.levelDatas) all.push_back(Season(season.seasonID, level.levelID));
  }
  for (const auto& level : catalogue.GetJumpModeData().levelDatas) all.push_back(Jump(level.levelID));
  return all;
}

std::string LevelId::SceneName() const {
  if (kind == Kind::SpecialCity) return Constant::SPCITY_LEVEL;
  return kind == Kind::Jump ? LevelFlow::JumpLevelScene(level) : LevelFlow::RampLevelScene({season, level});
}

void GiveCar(int carId) {
  const BaseItemData* car = GameDataManager::Instance()->GetItemData(ItemType::Car, carId);
  // Tested before anything is written, so an unknown id leaves the player's data as it was.
  if (!car) throw std::invalid_argument("There is no car " + std::to_string(carId));
  UserDataManager::Instance()->SetUserItemUnlock(*car);
  UserDataManager::Instance()->SetCurrentCar(carId);
}

void UnlockLevel(LevelId id) {
  UserDataManager& progress = *UserDataManager::Instance();
  if (id.kind == LevelId::Kind::Jump) {
    // Only ever raises the mark: opening level 3 for a player who has reached 7 leaves 7.
    progress.SetHighestJumpModeLevel(std::max(progress.GetHighestJumpModeLevel(), id.level));
  } else if (id.kind == LevelId::Kind::Season) {
    if (!progress.IsRampSeasonUnlocked(id.season)) {
      // Takes off the whole price in one go, and only for a locked season, so the amount of an
      // open one is left alone.
      progress.UpdateUserRampSeasonUnlockAmount(id.season,
                                                -GameDataManager::Instance()->GetRampSeasonUnlockPrice(id.season));
    }
    progress.SetHighestRampSeasonLevel(id.season, std::max(progress.GetHighestRampSeasonLevel(id.season), id.level));
  }
}

void EnterLevel(Driver& driver, LevelId id) {
  UnlockLevel(id);
  Select(id);
  if (id.kind == LevelId::Kind::Season) LevelFlow::LoadRampLevel({id.season, id.level});
  if (id.kind == LevelId::Kind::Jump) LevelFlow::LoadJumpLevel(id.level);
  if (id.kind == LevelId::Kind::SpecialCity) LevelFlow::LoadSpecialCity();
  // Until looks before it runs a frame. This one lets the load get under way; otherwise, when a
  // level is entered again, its old scene could end the wait at once.
  driver.RunFrames();
  driver.Until(id.SceneName(), STEP_LIMIT);
  if (!driver.RunUntil([] { return !Driver::IsShown("UILoading"); }, STEP_LIMIT))
    throw MissedStep("The loading screen stays");
}

void ChooseCharacter(Driver& driver) {
  const auto isOffered = [] { return Driver::CanTap("skipbtn") || Driver::CanTap("uiSelectCharacter/playBtn"); };
  // If neither button comes in time, nothing is thrown here: the Tap below makes its own wait and
  // then reports the reason.
  if (driver.RunUntil(isOffered, STEP_LIMIT) && Driver::CanTap("skipbtn")) driver.Tap("skipbtn");
  driver.Tap("uiSelectCharacter/playBtn");
  driver.Until(GameState::Play, 1);
}

void WalkToCar(Driver& driver, int carId) {
  if (!CharactersManager::instance || !CharactersManager::instance->selectedCharacter) {
    throw MissedStep("The player is in no car and not on foot");
  }
  const CarsManager& cars = *CarsManager::instance;
  // The player's own row is searched first, then the cars on trial.
  GameObject* car = FindItem(cars.PlayableCars(), carId);
  if (!car) car = FindItem(cars.TryCars(), carId);
  if (!car) throw MissedStep("Car " + std::to_string(carId) + " is not here");

  GameObject& character = *CharactersManager::instance->selectedCharacter;
  const bool hasArrived = driver.RunUntil(
      [&] {
        // The button alone is not enough, since it may belong to a neighbouring car that the
        // character passes.
        const bool isThere = character.Require<DriveVehicle>().carComponents == car->Get<CarComponents>() &&
                             (Driver::IsShown("getInVehicle") || Driver::IsShown("tryCar"));
        // Along the row first and then up to it, which keeps clear of the cars between.
        constexpr float ROW_CLEARANCE = 6;
        const Vec3 way = car->GetTransform().Position() - character.GetTransform().Position();
        // With the car 10 to the side and 8 ahead, the way becomes (10, 2), aimed 6 short of the
        // car and so mostly along the row. Once the car is within 1 to the side, the walk goes
        // straight up to it. On arrival the zero vector lets go of the keys.
        Walk(isThere ? Vec3() : std::abs(way.x) > 1 && way.z > 1 ? way - FORWARD * ROW_CLEARANCE : way);
        return isThere;
      },
      STEP_LIMIT);
  if (!hasArrived) throw MissedStep("Could not walk to " + car->name);
  // The last look only posted the key releases, and RunUntil ran no frame after it. This frame
  // delivers them before the next step.
  driver.RunFrames();
}

void GetIntoCar(Driver& driver) {
  WalkToCar(driver, UserDataManager::Instance()->GetCurrentCar());
  driver.PressKey(Key::E);
  if (!PlayerVehicle::Active()) throw MissedStep("Could not get in\n" + Driver::DescribeScreen());
}

void StartLevel(Driver& driver, LevelId id) {
  EnterLevel(driver, id);
  // The special city is left as loaded, with no choice of character and no walk to a car.
  if (id.kind == LevelId::Kind::SpecialCity) return;
  ChooseCharacter(driver);
  GetIntoCar(driver);
}

}  // namespace sky
