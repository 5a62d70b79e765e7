/*
 * Walks through the game chapter by chapter and saves a picture of each stop, with a list of the
 * texts that do not fit there. A table pairs chapter names with methods of one class, and the
 * command launches the game anew before calling each. The methods tap controls, wait and shoot
 * through a few shared helpers, and each stop starts from the screen that the one before left
 * open, so their order matters. A missed step ends its chapter but not the tour, which fails at
 * the end.
 */
#include <fmt/format.h>

#include <initializer_list>
#include <iostream>

#include "framework/GameStateManager.h"
#include "gameplay/Constant.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/modes/GameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "platform/core/Format.h"
#include "platform/host/Offscreen.h"
#include "platform/localization/Localization.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetQuery.h"
#include "playtest/commands/Commands.h"
#include "playtest/driver/LevelPlay.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIGamePlayManager.h"
#include "ui/popups/UIRepairCarController.h"

namespace sky {
namespace {

// A text at exactly 0.6 still passes; one at 0.55 is listed as shrunk to 55%.
constexpr float SMALLEST_TYPE = 0.6f;  // of a text's own size
// Seconds.
constexpr float SETTLE = 1.5f;
constexpr float TAP_LIMIT = 20;
constexpr float DRIVE_BEFORE_PICTURE = 8;

/// Walks through the game in chapters, each on a launch of its own.
class Tourist {
 public:
  // Both are kept as references, so the driver and the options must outlive the tourist.
  Tourist(Driver& player, const Commands::TourOptions& tourOptions) : driver(player), options(tourOptions) {}

  void Arrive() {
    driver.Launch();
    Offscreen::Attach();
    Localization::SetCurrentLanguage(options.language);
    driver.ReachMenu();
  }

  /// The first launch of a data folder of its own.
  void FirstLaunch() {
    // Declared first, so that the folder is still there when the game quits at the end of this
    // method.
    const TemporaryFolder folder;
    const auto usualFolder = std::exchange(driver.facts.dataFolder, folder.Path());
    driver.Launch();
    // Put back right after the launch, so that a step missed further down does not leave the later
    // chapters on the temporary folder.
    driver.facts.dataFolder = usualFolder;
    Offscreen::Attach();
    Localization::SetCurrentLanguage(options.language);
    Shoot("splash", 0.2f);
    ShootOnceOffered("consent", "consentAccept");
    driver.Tap("consentAccept");
    ShootOnceOffered("brand_chooser", "brandItems");
    driver.Quit();
  }

  void Menus() {
    Shoot("main_menu");
    Visit("settings", {"btnSetting"});
    Visit("language", {"btnLanguage"});
    Visit("modes", {"UILanguage/okBtn", "UISetting/backBtn", "btnPlay"});
    Visit("season_0", {"modeSkyvault"});
    Visit("level_detail", {"level1"});
    const auto city = ModeData::ModeType::FreeCity;
    // Passes the price negated, ahead of opening this mode for the picture of a locked season.
    UserDataManager::Instance()->UpdateGameModeCurrentUnlockAmount(
        city, -GameDataManager::Instance()->GetGameModeUnlockPrice(city));
    Visit("season_locked", {"UILevelDetail/closeButton", "UIModeRamp/backBtn", "modeFreeCity"});
  }

  void Garage() {
    Visit("garage", {"btnGarage"});
    Visit("garage_locked_car", {"item_1"});
    Visit("garage_characters", {"btnCharacter"});
    Visit("customize", {"btnCar", "btnCustomize"});
    Visit("wheels", {"btnWheel"});
    Visit("paint", {"UICustomize/btnBack", "btnPaint"});
    Visit("paint_confirm", {"hueSlider", "shadeArea", "btnApply"});
  }

  void Season() {
    // Half a second in place of the usual wait, to catch the loading screen before the level
    // replaces it.
    Visit("loading", {"btnPlay", "modeSkyvault", "level1", "UILevelDetail/playBtn"}, 0.5f);
    ShootOnceOffered("fly_over", "skipbtn");
    driver.Tap("skipbtn");
    ShootOnceOffered("choose_driver", "uiSelectCharacter/playBtn");
    Visit("on_foot", {"uiSelectCharacter/playBtn"});
    GetIntoCar(driver);
    Visit("pause_season", {"btnPause"});
    driver.Tap("btnResume");
    driver.Drive();
    ShootOnceOffered("result_season", "UILevelCompleteRampMode/btnNext");
    // The bonus screens get longer waits than `SETTLE` before their pictures.
    Visit("bonus_season", {"UILevelCompleteRampMode/btnNext"}, 3);
    Visit("bonus_paid", {"btnX3"}, 5);
    Visit("season_0_played", {"UIBonusReward/btnNext"}, 4);
  }

  /// What takes a player many wins or a wreck to see is asked for directly.
  void Popups() {
    StartLevel(driver, LevelId::Season(0, 0));
    UIInstance& ui = *UIInstance::instance;
    // Two lost wheels make the wreck that the popup is for; the repair is then done for free.
    UIGamePlayManager::Test();
    UIGamePlayManager::Test();
    ShootOnceOffered("repair", "uiRepairCarController/btnClose");
    ui.uiRepairCarController->Hide();
    GameManager::Instance->RepairCarWithoutAds();
    driver.RunFor(SETTLE);
    ui.ShowRatePopup({});
    Shoot("rate");
    driver.Tap("UIRate/closeButton");
    ui.ShowPopupRewardUnlockCar(GameDataManager::Instance()->GetCarData().itemDatas.back(), {}, {}, {});
    Shoot("unlock_car");
    driver.Tap("uiRewardUnlockCar/closeButton");
    ui.ShowRewardUnlockModePopup({});
    Shoot("unlock_mode");
    driver.Tap("uiRewardUnlockMode/closeButton");
    GameStateManager::Revice(false);
    Shoot("revive_season", 3);
    // Nothing is tapped here: the offer to revive is left to run for its whole time, so that the
    // failure screen follows.
    Shoot("fail_season", Constant::TIME_REVIVE);
  }

  void Jump() {
    EnterJump();
    Visit("pause_jump", {"btnPause"});
    driver.Tap("btnResume");
    driver.Drive();
    Shoot("jump_grade");
    ShootOnceOffered("result_jump", "UILevelCompleteJumpMode/btnNext");
    Visit("bonus_jump", {"UILevelCompleteJumpMode/btnNext"}, 3);
  }

  // Loses on purpose, which is why it is a walk of its own: `Jump` needs the same start but drives
  // on to a result.
  void FailedJump() {
    EnterJump();
    GameStateManager::Revice(false);
    Shoot("revive_jump", 3);
    ShootOnceOffered("fail_jump", "UILevelOverJumpMode/btnSkip");
  }

  void SpecialCity() {
    for (const char* name : {"btnPlay", "modeSpecialCity"}) driver.Tap(name);
    ShootOnceOffered("city_ad", "adClose");
    ShootOnceOffered(Constant::SPCITY_LEVEL, "btnPause");
    Visit("pause_city", {"btnPause"});
    driver.Tap("btnResume");
    // Waits up to twice the length of a session, since the session has to run out by itself before
    // this screen comes.
    driver.Until("UIWaitSPCity", 2 * *Constant::SPCITY_PLAY_SESSION_TIME);
    Shoot("city_wait");
    driver.Until(GameState::Complete);
    ShootOnceOffered("city_reward", "btnNo");
  }

  void Levels() {
    for (const LevelId id : LevelId::AllThatCanBeWon()) {
      StartLevel(driver, id);
      driver.Drive(DRIVE_BEFORE_PICTURE);
      // No settling time, so the picture shows the moment at which the drive stopped.
      Shoot(id.SceneName(), 0);
    }
  }

  void Tester() {
    for (int i = 0; i < 10; ++i) driver.Tap("VersionInfo");
    // No taps: the menu is already open, and the ten taps above have changed it.
    Visit("main_menu_debug", {});
    Visit("tester", {"btnTester"});
    Visit("jump_list", {"UnlockMode", "UITester/backBtn", "btnPlay", "modeCarJump"});
    Visit("season_1", {"UIModeJump/backBtn", "modeFreeCity"});
    Visit("legacy_menu", {"UIModeRamp/backBtn", "UISelectMode/backBtn", "btnTester", "legacyMenu"});
    Visit("legacy_menu_chosen", {"level1"});
    Visit("test_scene", {"UILegacyMenu/playBtn"});
    Visit("legacy_grid", {"UITestLevel/backBtn", "btnTester", "legacyGrid"});
    Visit("LV_0", {"level1"}, 3);
  }

 private:
  // Brings the player from the main menu into the car, the common start of both jump walks.
  void EnterJump() {
    for (const char* name : {"btnPlay", "modeCarJump"}) driver.Tap(name);
    ChooseCharacter(driver);
    GetIntoCar(driver);
  }

  // Taps the controls in the order given, allowing up to `TAP_LIMIT` for each, and takes one
  // picture after the last. The screens passed on the way are not pictured.
  void Visit(const std::string& name, std::initializer_list<const char*> taps, float seconds = SETTLE) {
    for (const char* control : taps) driver.Tap(control, TAP_LIMIT);
    Shoot(name, seconds);
  }

  // Runs the game until the control can be tapped, but does not tap it, so callers do that
  // themselves if they want to go on. After 20 seconds without it, the exception carries a
  // description of the screen and ends the chapter.
  void ShootOnceOffered(const std::string& name, const char* control) {
    if (!driver.RunUntil([control] { return Driver::CanTap(control); }, TAP_LIMIT)) {
      throw MissedStep(fmt::format("{} was never offered\n{}", control, Driver::DescribeScreen()));
    }
    Shoot(name);
  }

  // Lets the game run on for the given seconds first, so that animations can finish, then saves
  // the picture and checks the texts readable at that moment.
  void Shoot(const std::string& name, float seconds = SETTLE) {
    driver.RunFor(seconds);
    const std::filesystem::path file = options.folder / (name + ".png");
    Driver::SavePicture(file);
    std::cout << file.string() << '\n';
    for (const Text* text : WidgetQuery::Readable()) {
      if (!text->Overflows() && text->FittedScale() >= SMALLEST_TYPE) continue;
      // Line breaks inside a text are written as \n, which keeps each finding on one line. A text
      // that both overflows and shrank is reported as overflowing.
      std::cout << fmt::format("  {} {} at {:.0f}%: \"{}\"\n", text->Name(), text->Overflows() ? "overflows" : "shrank",
                               text->FittedScale() * 100, ReplaceAll(text->PlainText(), "\n", "\\n"));
    }
  }

  Driver& driver;
  const Commands::TourOptions& options;
};

// Pairs a name for the command's filter with the method that walks the chapter.
struct Chapter {
  std::string_view name;
  void (Tourist::*walk)();
};

// The name "jump" stands twice on purpose of the filter: asking for it walks both the won and the
// failed jump, each on its own launch.
constexpr Chapter CHAPTERS[] = {{"launch", &Tourist::FirstLaunch}, {"menus", &Tourist::Menus},
                                {"garage", &Tourist::Garage},      {"season", &Tourist::Season},
                                {"popups", &Tourist::Popups},      {"jump", &Tourist::Jump},
                                {"jump", &Tourist::FailedJump},    {"city", &Tourist::SpecialCity},
                                {"levels", &Tourist::Levels},      {"tester", &Tourist::Tester}};

}  // namespace

void Commands::Tour(Driver& driver, const TourOptions& options) {
  // Checked before the first launch, so that a wrong language fails at once.
  if (!Localization::HasLanguage(options.language)) throw std::invalid_argument("No language " + options.language);
  driver.printsLog = false;
  Tourist tourist(driver, options);
  int walked = 0, missed = 0;
  for (const Chapter& chapter : CHAPTERS) {
    if (!options.only.empty() && options.only != chapter.name) continue;
    // Counts chapters that matched, also those that stop early, so that 0 can only mean an unknown
    // name.
    ++walked;
    // Only a missed step is caught, including one on the way to the menu. Any other exception ends
    // the tour.
    try {
      tourist.Arrive();
      // No rate popup or won car is to come between a level and its result.
      SettingsStore::SetInt(Constant::COMPLETE_COUNT, 0);
      (tourist.*chapter.walk)();
    } catch (const MissedStep& error) {
      std::cout << chapter.name << " stopped: " << error.what() << '\n';
      ++missed;
    }
  }
  if (walked == 0) throw std::invalid_argument("No chapter " + options.only);
  if (missed > 0) throw std::runtime_error("The tour is not complete");
}

}  // namespace sky
