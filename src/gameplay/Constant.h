#pragma once

#include "platform/core/RunLocal.h"

/// The game's fixed names and numbers.
namespace sky::Constant {

// Keys of the save store and the settings store.
inline constexpr char USER_DATA_KEY[] = "user_data";
inline constexpr char COMPLETE_COUNT[] = "CountComplete";  ///< levels completed
inline constexpr char IS_RATED[] = "isRate";
inline constexpr char SESSION_PLAY[] = "session_play";  ///< play scenes started
inline constexpr char COUNT_FAIL[] = "count_fail";      ///< failed jumps and expired revives

// Scenes. Levels are named like "LV_0", "SS0_LV0" and "JUMP_LV0".
inline constexpr char SCENE_HOME[] = "MainMenu";
inline constexpr char SCENE_GAMEPLAY[] = "GamePlay";  ///< for the single level list
inline constexpr char LEVEL_PREFIX[] = "LV_";
inline constexpr char RAMP_SCENE_GAMEPLAY[] = "RampGamePlay";
inline constexpr char RAMP_SEASON_PREFIX[] = "SS";
inline constexpr char RAMP_LEVEL_PREFIX[] = "LV";
inline constexpr char JUMP_SCENE_GAMEPLAY[] = "JumpGamePlay";
inline constexpr char JUMP_MODE_PREFIX[] = "JUMP";
inline constexpr char JUMP_LEVEL_PREFIX[] = "LV";
inline constexpr char SPCITY_SCENE_GAMEPLAY[] = "SpecialCityGamePlay";
inline constexpr char SPCITY_LEVEL[] = "SpecialCityLevel";

// Models, named like "Car/car_0", and the tag that triggers look for.
inline constexpr char CAR_RESOURCE_PATH[] = "Car/";
inline constexpr char CAR_PREFIX[] = "car_";
inline constexpr char CHAR_RESOURCE_PATH[] = "Character/";
inline constexpr char CHARACTER_PREFIX[] = "char_";
inline constexpr char PLAYER_TAG[] = "Player";

// States of the menu camera.
inline constexpr char defaultMainMenuCamera[] = "Default";
inline constexpr char CarGaraCamera[] = "Car";
inline constexpr char CharacterGaraCamera[] = "Character";
inline constexpr char FreeLockPaintCamera[] = "FreeLockPaint";
inline constexpr char WheelGaraCamera[] = "Wheel";

// Saved car damage.
inline constexpr char CONDITION_FILE_PATH[] = "CarCondition/";
inline constexpr char WHEEL_CONDITION_FILE[] = "WheelCondition";
inline constexpr char WHEEL_CONDITION[] = "wheel_";
inline constexpr char MESH_CONDITION[] = "mesh_";

// Play. Times are in seconds.
inline constexpr int RATE_COUNT_INTERVAL = 5;   ///< wins between rate popups
inline constexpr int AMOUNT_RESPAWN = 5;        ///< at the start of a level
inline constexpr int ADD_RESPAWN = 3;           ///< for a revive
inline constexpr float TIME_REVIVE = 5;         ///< the revive popup's count-down
inline constexpr float REVIVE_TIME_BONUS = 30;  ///< the jump count-down after a revive
inline constexpr float TIME_RESPAWN_CRASHABLE_ITEM = 15;
inline constexpr float COLLECTABLE_ITEM_NITRO_VALUE = 25;
inline constexpr float SPCITY_UI_REWARD_TIME_REMAIN = 15;

// Jump grades, in metres.
inline constexpr float NOT_BAD_DISTANCE = 200;  ///< Great from here on
inline constexpr float GREAT_DISTANCE = 400;    ///< Excellent from here on

// Coins a metre.
inline constexpr int JUMP_LEVEL_DISTANCE_REWARD_NOTBAD = 10;
inline constexpr int JUMP_LEVEL_DISTANCE_REWARD_GREAT = 20;
inline constexpr int JUMP_LEVEL_DISTANCE_REWARD_EXCELLENT = 25;
inline constexpr int SPCITY_DRIFT_REWARD = 10;

// Coins a second in the air.
inline constexpr int JUMP_LEVEL_TIME_REWARD_NOTBAD = 20;
inline constexpr int JUMP_LEVEL_TIME_REWARD_GREAT = 40;
inline constexpr int JUMP_LEVEL_TIME_REWARD_EXCELLENT = 100;
inline constexpr int SPCITY_ON_AIR_REWARD = 200;

// Coins.
inline constexpr int JUMP_LEVEL_BAD_REWARD = 1000;
inline constexpr int REWARD_1_STAR = 1500;
inline constexpr int REWARD_2_STAR = 2500;
inline constexpr int REWARD_3_STAR = 5000;
inline constexpr int REWARD_SUB_MISSION = 500;
inline constexpr int REWARD_CITY = 2000;
inline constexpr int COLLECTABLE_ITEM_COIN_VALUE = 10;
inline constexpr int ADS_REWARD_COIN = 1000;  ///< the menu's rewarded ad
inline constexpr int GARA_REWARD_BTN = 3000;  ///< the garage's rewarded ad
inline constexpr int PAINT_PRICE = 500;

// Remote configuration keys of the three values below.
inline constexpr char REMOTE_COIN_REPAIR[] = "coinRepair";
inline constexpr char REMOTE_TIME_REMAIN_SPCITY[] = "timeSessionSPCity";
inline constexpr char REMOTE_TIME_WAIT_COMPLETE_SPCITY[] = "timeWaitCompleteSPCity";

// A successful fetch overwrites these for the rest of the run.
inline RunLocal<int> COIN_REPAIR{8000};
inline RunLocal<float> SPCITY_PLAY_SESSION_TIME{60.0f};  ///< seconds
inline RunLocal<float> SPCTIY_TIME_WAIT_COMPLETE{3.0f};  ///< seconds

}  // namespace sky::Constant
