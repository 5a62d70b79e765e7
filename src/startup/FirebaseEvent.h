/*
 * Gives the event names, parameter keys and parameter values of analytics as constants, so that
 * callers share one spelling. An event takes its keys from the second group and their values from
 * the third. The event names and keys are lower case and within the 32 characters that
 * FirebaseManager::LogEvent keeps, so it sends them unaltered. Being inline, the constants can be
 * included in many sources without clashing.
 */
#pragma once

/// The analytics vocabulary that gameplay and menus share. Dashboards match the texts letter for letter,
/// so their odd spellings stay. A text that ends in "_" is a prefix for a level or mode number.
namespace sky::FirebaseEvent {

// Events
inline constexpr char LEVEL_START_ALL_EVENT[] = "level_start_all";
inline constexpr char LEVEL_WIN_ALL_EVENT[] = "level_win_all";
inline constexpr char LEVEL_REVIVE_ALL_EVENT[] = "level_revive_all";
inline constexpr char LEVEL_FAILED_ALL_EVENT[] = "level_failed_all";
inline constexpr char LEVEL_DIED_ALL_EVENT[] = "level_died_all";
// With a level number of 12 appended, this gives "level_start_12". The longest prefixes, such as
// "level_failed_", have 13 characters and leave 19 for the number before LogEvent cuts the name.
inline constexpr char LEVEL_START_EVENT[] = "level_start_";
inline constexpr char LEVEL_WIN_EVENT[] = "level_win_";
inline constexpr char LEVEL_REVIVE_EVENT[] = "level_revive_";
inline constexpr char LEVEL_FAILED_EVENT[] = "level_failed_";
inline constexpr char LEVEL_DIED_EVENT[] = "level_died_";
inline constexpr char SCREEN_HOME_CLICK_EVENT[] = "screen_home_click";
inline constexpr char SCREEN_BONUS_CLICK_EVENT[] = "screen_bonus_click";
inline constexpr char SCREEN_MODE_CLICK_EVENT[] = "screen_mode_click";
// The constant and its text are spelled differently; the text is what gets sent.
inline constexpr char RATE_SUBMMIMT_EVENT[] = "rate_submit";
inline constexpr char RATE_CLOSE_EVENT[] = "rate_close";
inline constexpr char LEVEL_JUMP_TIMEOUT[] = "level_jump_timeout";
inline constexpr char EVENT_PLAY_COUNT[] = "x_play_start_count";
inline constexpr char EVENT_REPAIR_WARNING[] = "repair_warning";

// Parameters
inline constexpr char LEVEL_PARAM[] = "level";
inline constexpr char USE_CAR_PARAM[] = "use_car";
inline constexpr char USE_CHAR_PARAM[] = "use_char";
inline constexpr char TIME_PLAY_PARAM[] = "time_play";
inline constexpr char POSITION_REVIVE_PARAM[] = "position_revive";
inline constexpr char BUTTON_PARAM[] = "button";
inline constexpr char CURRENCY_POSITION_PARAM[] = "possition_currency";
inline constexpr char POPUP_PARAM[] = "popup";
inline constexpr char MODE_PARAM[] = "mode";

// Values
inline constexpr char PLAY_VALUE[] = "play";
inline constexpr char GARAGE_VALUE[] = "garage";
inline constexpr char SHOP_VALUE[] = "shop";
inline constexpr char DAILY_REWARD_VALUE[] = "daily_reward";
inline constexpr char FREE_GIFT_VALUE[] = "free_gift";
inline constexpr char FREE_COINS_VALUE[] = "free_coins";
inline constexpr char SETTING_VALUE[] = "setting";
inline constexpr char HOME_VALUE[] = "home";
// The leading space belongs to the text, which makes it a different value from
// CURRENCY_POSITION_X3_VALUE. LogEvent does not trim it.
inline constexpr char X3_COINS_VALUE[] = " x3_coins";
inline constexpr char NEXT_VALUE[] = "next";
inline constexpr char MISSOUT_VALUE[] = "missout";
inline constexpr char RESTART_VALUE[] = "restart";
inline constexpr char SKIP_VALUE[] = "skip";
inline constexpr char UPGRADE_COINS_VALUE[] = "coins";
inline constexpr char UPGRADE_ADS_VALUE[] = "ads";
// Has the same text as UPGRADE_COINS_VALUE, so in the data only the parameter key or the event
// tells the two apart.
inline constexpr char COINS_CURRENCY_VALUE[] = "coins";
inline constexpr char CURRENCY_POSITION_FREE_COIN_VALUE[] = "free_coins";
inline constexpr char CURRENCY_POSITION_X3_VALUE[] = "x3_coins";
inline constexpr char CURRENCY_POSITION_DAILY_VALUE[] = "daily";
inline constexpr char CURRENCY_POSITION_INGAME_WIN_VALUE[] = "ingame_win";
inline constexpr char CURRENCY_POSITION_INGAME_FAIL_VALUE[] = "ingame_fail";
inline constexpr char CURRENCY_POSITION_UPGRADE_SPEED_VALUE[] = "upgrade_speed";
// The texts for brake, handling and nitro end in "_speed", while the one for speed begins with
// "upgrade_". Use the constants and do not build the text from the name of the upgrade.
inline constexpr char CURRENCY_POSITION_UPGRADE_BRAKE_VALUE[] = "brake_speed";
inline constexpr char CURRENCY_POSITION_UPGRADE_HANDLING_VALUE[] = "handling_speed";
inline constexpr char CURRENCY_POSITION_UPGRADE_NITRO_VALUE[] = "nitro_speed";
inline constexpr char CURRENCY_POSITION_REVIVE_VALUE[] = "revive";
inline constexpr char CURRENCY_POSITION_UNLOCK_CAR_VALUE[] = "unlock_car";
inline constexpr char CURRENCY_POSITION_UNLOCK_CHARACTER_VALUE[] = "unlock_character";
inline constexpr char CURRENCY_POSITION_UNLOCK_WHEEL_VALUE[] = "unlock_wheel";
// Written as one word, unlike the three modes below, so the texts follow no common pattern.
inline constexpr char MODE_CLICK_SKYVAULT[] = "skyvault";
inline constexpr char MODE_CLICK_FREECITY[] = "free_city";
inline constexpr char MODE_CLICK_CARJUMP[] = "car_jump";
inline constexpr char MODE_CLICK_SPECIALCITY[] = "special_city";
inline constexpr char SHOW_VALUE[] = "show";
inline constexpr char CLOSE_VALUE[] = "close";

}  // namespace sky::FirebaseEvent
