/*
 * Plays the game at random for a number of minutes and writes down what goes wrong. Play runs one
 * launch after another; in each, Act picks a deed by the game state and the mood, and after each
 * deed the faults and the watchdog are looked at, the first finding ending the launch. The choices
 * draw on one generator seeded from the driver's facts, so adding or removing a draw changes the
 * choices that follow. The tap counts and the report carry over from launch to launch, while the
 * log starts afresh.
 */
#include "playtest/driver/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/catalogue/GameDataManager.h"
#include "gameplay/catalogue/ItemIdentifier.h"
#include "gameplay/modes/JumpGameManager.h"
#include "gameplay/modes/SPCityGameManager.h"
#include "gameplay/progress/UserDataManager.h"
#include "gameplay/vehicles/CarsManager.h"
#include "platform/core/EnumName.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/services/InAppReview.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalAudioAds.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/LocalMobileAds.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/vehicle/CarController.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/WidgetQuery.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/LevelPlay.h"
#include "shell/DataManager.h"
#include "shell/DebugMode.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {
namespace {

// Seconds.
constexpr float LONGEST_LAUNCH = 1800;
/// A launch is not ended while the game may be stuck, which would hide that.
constexpr float SUSPECT_STALL = 3;
/// From then on it does nothing but try every control.
constexpr float BORING_STALL = 30;

constexpr size_t LOG_LINES_SHOWN = 40;
// Differs from the finger 0 that the driver taps with, so that the two can be down together.
constexpr int SECOND_FINGER = 1;
constexpr Key KEYS[] = {Key::Left,  Key::Right, Key::Up,     Key::Down,  Key::E,
                        Key::Space, Key::Shift, Key::Escape, Key::Enter, Key::Backspace};

/// Into the game's own log, so that a finding shows what led to it.
void Say(const std::string& deed) { Log::Info(fmt::format("Monkey at {:.2f}: {}", Time::UnscaledNow(), deed)); }

/// An index, each as likely as its weight.
size_t PickWeighted(Random& random, const std::vector<float>& weights) {
  float sum = 0;
  for (const float weight : weights) sum += weight;
  // The draw is used up weight by weight. With weights 5, 2, 1, 2 and a draw of 6, taking off 5
  // leaves 1 and goes on, and taking off 2 falls below 0 and stops at index 1. The last index
  // needs no test, which keeps a draw equal to the sum in range. The list must not be empty, since
  // 0 comes back even then.
  float left = random.Range(0, sum);
  size_t index = 0;
  while (index + 1 < weights.size() && (left -= weights[index]) >= 0) ++index;
  return index;
}

struct Choice {
  float weight;
  Action act;
};

// The weights are relative to each other and need not add up to anything.
void DoOneOf(Random& random, const std::vector<Choice>& choices) {
  std::vector<float> weights;
  for (const Choice& choice : choices) weights.push_back(choice.weight);
  choices[PickWeighted(random, weights)].act();
}

/// A season level lies four taps deep, and the special city never lets go by itself.
float Appeal(const Control& control) {
  const std::string& name = control.Name();
  if (name == "VersionInfo" || control.GetObject().GetInParents<DebugMode>()) return 0.02f;
  // The pause menu is the way out of the special city, so there its button outweighs an ordinary
  // control ten to one.
  if (name == "btnPause") return SPCityGameManager::Current() ? 10 : 1;
  for (const char* wayIn :
       {"btnPlay", "playBtn", "modeSkyvault", "modeFreeCity", "level", "btnResume", "btnNext", "legacy", "btnTester"}) {
    // Compares beginnings, so a name such as "level" followed by a number counts too. Inside the
    // special city these names get no preference.
    if (name.starts_with(wayIn) && !SPCityGameManager::Current()) return 4;
  }
  return 1;
}

int AnyCarId(Random& random) {
  const CarsManager& cars = *CarsManager::instance;
  const auto& row = !cars.TryCars().empty() && random.Chance(0.2f) ? cars.TryCars() : cars.PlayableCars();
  // An empty row gives 0. Unless a car has that id, WalkToCar then throws a MissedStep, which
  // PlayLaunch catches.
  return row.empty() ? 0 : random.Pick(row)->Require<ItemIdentifier>().id;
}

}  // namespace

Monkey::Monkey(Driver& player, std::ostream& findings) : driver(player), out(findings), random(player.facts.seed) {}

Monkey::Report Monkey::Play(float minutes) {
  while (secondsPlayed < minutes * 60) {
    Launch();
    PlayLaunch(minutes * 60 - secondsPlayed);
    // The clock counts from the start of the launch, so it has to be read before the app quits.
    secondsPlayed += Time::UnscaledNow();
    // The next launch starts up to two days after this one ended, so that whatever depends on the
    // date gets its turn. It asks the app for the time and thus also comes before Quit.
    driver.facts.launchTime = driver.app->Now() + std::chrono::hours(random.Index(48));
    driver.Quit();
    // Faults from the shutdown itself. The app is gone by now, so Record writes the log but no
    // screen and no picture.
    for (const std::string& fault : driver.TakeFaults()) Record({Finding::Kind::Error, "While quitting: " + fault});
  }
  // A panel goes into the missed set whenever it is found hidden, so one that showed at another
  // time is in both sets until here.
  std::erase_if(report.missedScreens, [this](const std::string& name) { return report.screens.contains(name); });
  return report;
}

void Monkey::Launch() {
  // Record prints the end of the log, which should hold nothing from the launch before.
  driver.log.clear();
  // Set before the launch, because the app is made from these facts; Drive also hands the seed to
  // the autopilot.
  driver.facts.seed = random.Next();
  driver.Launch();
  ++report.launches;
  if (random.Chance(0.3f)) ChangeServices();

  Scenes::OnLoaded().Subscribe(&listener, [this](Scene& scene) { report.scenes.insert(scene.Name()); });
  GameStateManager::OnGameStateChanged->Subscribe(&listener, [this](GameState state, GameState, const std::any&) {
    // Drawn anew each time a level gets ready. The weights go by the position of the moods in
    // their enum, with chances of 50, 20, 10 and 20 percent, so a change in that order changes
    // what they mean.
    if (state == GameState::Ready) mood = static_cast<Mood>(PickWeighted(random, {5, 2, 1, 2}));
    if (state == GameState::Play && GameManager::Instance) {
      report.modes.insert(EnumName(GameManager::Instance->currentMode));
    }
    report.wins += state == GameState::Complete;
    report.losses += state == GameState::GameOver;
  });
}

void Monkey::PlayLaunch(double secondsLeft) {
  // The remaining time caps the launch, so a short session may consist of a single one.
  const double end = std::min<double>(secondsLeft, random.Range(0, LONGEST_LAUNCH));
  Watchdog watchdog;
  // A suspected stall carries the launch on past its end until the game moves again or the
  // watchdog reports it, so a session may last longer than asked.
  while (Time::UnscaledNow() < end || watchdog.StalledSeconds() > SUSPECT_STALL) {
    try {
      watchdog.StalledSeconds() > BORING_STALL ? TapSomething() : Act();
    } catch (const MissedStep&) {
      // The game moved on under a step. If it is stuck instead, the watchdog will say so.
      HoldKeys();
    }
    NoteScreens();
    const std::vector<std::string> faults = driver.TakeFaults();
    // Faults come before the watchdog, so an error is not reported as a dead end. Only the first
    // becomes a finding; the list is emptied by now, and the others are left to the log.
    if (!faults.empty()) return Record({Finding::Kind::Error, faults.front()});
    if (const auto finding = watchdog.Look()) return Record(*finding);
  }
}

void Monkey::NoteScreens() {
  for (const UIAnim* panel : Scenes::FindAll<UIAnim>(true)) {
    (panel->Status() == UIAnimStatus::IsHide ? report.missedScreens : report.screens).insert(panel->Name());
  }
}

void Monkey::Record(const Finding& finding) {
  const bool isError = finding.kind == Finding::Kind::Error;
  ++(isError ? report.errors : report.deadEnds);
  // Both kinds share one numbering, which also names the picture, so that a finding and its
  // picture can be matched.
  const int number = report.errors + report.deadEnds;
  out << fmt::format("{} {}: {}\n", isError ? "ERROR" : "DEAD END", number, finding.what);
  for (size_t i = driver.log.size() - std::min(driver.log.size(), LOG_LINES_SHOWN); i < driver.log.size(); ++i) {
    out << "log   " << driver.log[i] << '\n';
  }
  if (driver.app) out << Driver::DescribeScreen();
  out << std::endl;
  if (driver.app && !pictures.empty()) Driver::SavePicture(pictures / fmt::format("finding_{}.png", number));
}

void Monkey::Act() {
  const GameState state = GameStateManager::CurrentState();
  // Being in Play is not enough: a popup may cover the HUD, and a pause button that can be tapped
  // shows that none does.
  const bool hasControls = state == GameState::Play && Driver::CanTap("btnPause");
  const bool isOffered = Driver::IsShown("uiRepairCarController") || state == GameState::ReviceContinue;
  // The chance of playing on instead of tapping about: 0.3 when fidgeting, else 0.8 in the special
  // city and 0.95 elsewhere.
  const float focus = mood == Mood::Fidgeting ? 0.3f : SPCityGameManager::Current() ? 0.8f : 0.95f;
  if (hasControls && random.Chance(focus)) {
    ActInPlay();
  } else if (isOffered && mood != Mood::Fidgeting && random.Chance(0.8f)) {
    // The way to decline an offer shows late, or is to let it run out.
    driver.RunFor(random.Range(2, 6));
    Say("decline");
    driver.PressKey(Key::Escape);
  } else if (state == GameState::Complete && random.Chance(0.3f)) {
    driver.RunFor(random.Range(0, 10));  // the ways on show one after another
  } else {
    ActAnywhere();
  }
  // Some deeds only post input or do nothing at all. This frame delivers the input and moves the
  // clock on, without which the loop in PlayLaunch might not end.
  driver.RunFrames();
}

void Monkey::ActAnywhere() {
  const bool isInMenu = GameStateManager::CurrentState() == GameState::Main;
  const auto pressKey = [this] {
    const Key key = random.Pick(KEYS);
    Say("press " + EnumName(key));
    driver.PressKey(key);
  };
  const auto tapAnywhere = [this] {
    Say("tap anywhere");
    driver.TapAt(AnyPoint());
  };
  const auto askForDebugMode = [this] {
    Say("tap the version label");
    // Asked before each tap, because a Tap on a label that has gone would wait out its limit and
    // throw.
    for (int taps = 0; taps < 10 && Driver::CanTap("VersionInfo"); ++taps) driver.Tap("VersionInfo");
  };
  // The weights add up to 98.1, and to 99.2 with the three conditional ones, so each is close to a
  // percentage. A weight of 0 turns a choice off where it does not apply.
  DoOneOf(random, {{50, [this] { TapSomething(); }},
                   {35, [this] { Wait(); }},
                   {5, pressKey},
                   {3, tapAnywhere},
                   {3, [this] { DragSomewhere(); }},
                   {0.5f, [this] { driver.Type(random.Chance(0.5f) ? std::to_string(random.Index(200)) : "-é"); }},
                   {0.7f, [this] { Interrupt(); }},
                   {0.5f, [this] { Resize(); }},
                   {0.4f, [this] { ChangeServices(); }},
                   {isInMenu ? 0.2f : 0, [this] { ChangeConfiguration(); }},
                   {isInMenu ? 0.4f : 0, [this] { ReceiveGift(); }},
                   {Driver::CanTap("VersionInfo") ? 0.5f : 0, askForDebugMode}});
}

void Monkey::ActInPlay() {
  // On foot: hold some keys, or walk to a car and get in. The walk throws if it fails, which ends
  // this deed.
  if (!PlayerVehicle::Active()) {
    if (random.Chance(mood == Mood::Winning ? 0.2f : 0.6f)) return HoldKeys();
    // Three times in ten it walks on to a random car even though the button for one already shows.
    if (!Driver::CanTap("getInVehicle") || random.Chance(0.3f)) WalkToCar(driver, AnyCarId(random));
    Say("get in");
    return driver.Tap(Driver::CanTap("tryCar") ? "tryCar" : "getInVehicle", 0.5f);
  }

  // Makes a deed instead of doing it, so that it can stand in a list of choices; a second pair of
  // brackets runs it at once. The inner lambda copies longest, as the parameter is gone by the
  // time it runs.
  const auto drive = [this](float longest) {
    return [this, longest] {
      Say("autopilot");
      driver.Drive(random.Range(0, longest),
                   random.Chance(0.7f) ? Autopilot::Skill::Expert : Autopilot::Skill::Handicapped);
    };
  };
  const auto loseWheel = [] {
    Say("lose a wheel");
    UIGamePlayManager::Test();
  };
  const auto dawdle = [this] { Dawdle(); };
  const auto holdKeys = [this] { HoldKeys(); };
  const auto swerve = [this] { Swerve(); };
  // A car that does not answer to the controls is mostly waited for; a repair on offer is taken
  // one time in twenty.
  if (!PlayerVehicle::Active()->CanControl())
    return Driver::CanTap("btnRepair") && random.Chance(0.05f) ? driver.Tap("btnRepair") : Wait();
  if (mood == Mood::Winning) return drive(60)();
  if (mood == Mood::Crashing) return DoOneOf(random, {{4, drive(8)}, {8, swerve}, {1, holdKeys}, {1, loseWheel}});
  // In a jump level the drives are kept to 2 s, so that the dawdling outweighs them.
  if (mood == Mood::Dawdling) return DoOneOf(random, {{1, drive(JumpGameManager::Current() ? 2 : 20)}, {1, dawdle}});
  DoOneOf(random,
          {{4, drive(10)}, {1, swerve}, {4, holdKeys}, {0.5f, loseWheel}, {1, [this] { driver.PressKey(Key::E); }}});
}

void Monkey::Wait() {
  // Most races are within one animation, and most time-outs within a few seconds.
  constexpr float LONGEST[] = {0.1f, 0.4f, 0.4f, 1, 1, 6};
  // Draws a limit first and then a time below it, so short waits prevail: half of the limits are
  // under half a second, and one in six is 6 s.
  driver.RunFor(random.Range(0, random.Pick(LONGEST)));
}

void Monkey::TapSomething() {
  const Control* control = ChooseControl();
  if (!control) return driver.RunFor(0.1f);
  // Read without a test, which relies on two things: the control has just come from the list of
  // tappable ones, and no frame has run since.
  const Vec2 point = *WidgetQuery::TapPoint(*control);
  const auto tapTwice = [&] {
    Say("twice");
    driver.TapAt(point);
    // At most 11 frames, less than 0.2 s, so the second tap can land while the game still reacts
    // to the first.
    driver.RunFrames(random.Index(12));
    driver.TapAt(point);
  };
  const auto tapWithAnother = [&] {
    Say("together with");
    // The list had a control a moment ago and no frame has run since, so the result is not null.
    // It may be the same control again.
    const Vec2 other = *WidgetQuery::TapPoint(*ChooseControl());
    for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
      Input::Post(PointerEvent{kind, 0, point});
      // Both fingers are posted before the frame runs, so the game gets the two presses in one
      // frame and the two releases in another.
      Input::Post(PointerEvent{kind, SECOND_FINGER, other});
      driver.RunFrames();
    }
  };
  DoOneOf(random, {{8, [&] { driver.TapAt(point); }}, {1.5f, tapTwice}, {0.5f, tapWithAnother}});
}

const Control* Monkey::ChooseControl() {
  const std::vector<Control*> controls = WidgetQuery::Tappable();
  if (controls.empty()) return nullptr;
  // What it has seldom tried comes first, so that it gets into the corners.
  std::vector<float> weights;
  for (const Control* control : controls) {
    // The weight falls with the root of the tap count: a control of appeal 4 that was tapped 15
    // times weighs 4 / 4 = 1, as much as an ordinary one not yet tried. A path that is new to the
    // map starts at 0.
    weights.push_back(Appeal(*control) / std::sqrt(1.0f + tapCounts[control->GetObject().Path()]));
  }
  const Control* control = controls[PickWeighted(random, weights)];
  ++tapCounts[control->GetObject().Path()];
  Say("tap " + control->GetObject().Path());
  return control;
}

void Monkey::DragSomewhere() {
  constexpr int STEPS = 8;
  Say("drag");
  const Vec2 from = AnyPoint(), to = AnyPoint();
  Input::Post(PointerEvent{PointerEvent::Kind::Down, SECOND_FINGER, from});
  for (int step = 1; step <= STEPS; ++step) {
    driver.RunFrames();
    // Eight even moves with a frame before each: the second is a quarter of the way, and the
    // eighth is exactly at the end.
    Input::Post(PointerEvent{PointerEvent::Kind::Move, SECOND_FINGER, glm::mix(from, to, float(step) / STEPS)});
  }
  // One drag in five is cancelled instead of released. No frame follows here, since Act runs one
  // after the deed.
  Input::Post(
      PointerEvent{random.Chance(0.8f) ? PointerEvent::Kind::Up : PointerEvent::Kind::Cancel, SECOND_FINGER, to});
  Input::Post(WheelEvent{to, random.Range(-5, 5)});
}

void Monkey::HoldKeys() {
  Say("hold keys");
  const auto held = [this](float chance) { return random.Chance(chance) ? 1.0f : 0.0f; };
  // The keys are drawn independently, so throttle and brake may be held together. The steering is
  // -1, 0 or 1, each equally likely.
  Autopilot::PressKeys({.throttle = held(0.7f),
                        .brake = held(0.2f),
                        .steer = random.Index(3) - 1.0f,
                        .handbrake = held(0.15f),
                        .boost = held(0.3f)});
  driver.RunFor(random.Range(0.1f, 3));
  Autopilot::PressKeys({});
}

void Monkey::Swerve() {
  Say("swerve");
  Autopilot::PressKeys({.throttle = 1, .steer = random.Chance(0.5f) ? 1.0f : -1.0f});
  driver.RunFor(random.Range(0.2f, 1));
  // Straightens the wheel but keeps the throttle and adds boost, so the car rushes on in whatever
  // direction the turn has left it.
  Autopilot::PressKeys({.throttle = 1, .boost = 1});
  driver.RunFor(random.Range(1, 5));
  Autopilot::PressKeys({});
}

void Monkey::Dawdle() {
  Say("dawdle");
  const JumpGameManager* jump = JumpGameManager::Current();
  // Once a jump run has started, it stands still for its counter and one second more, 13 s for a
  // counter of 12, so that running out of time is played as well. The wait ends early if the state
  // leaves Play.
  const float seconds = jump && jump->isStart ? jump->counterTime + 1 : random.Range(0, 10);
  Autopilot::PressKeys({.handbrake = 1});
  (void)driver.RunUntil([] { return GameStateManager::CurrentState() != GameState::Play; }, seconds);
  Autopilot::PressKeys({});
}

void Monkey::Interrupt() {
  Say("to the background and back");
  driver.app->SetPaused(true);
  // Moves the clock while the app is paused, so that it comes back up to ten minutes later. No
  // frame runs in between.
  driver.app->facts.launchTime += std::chrono::seconds(random.Index(600));
  driver.app->SetPaused(false);
}

void Monkey::Resize() {
  const Int2 sizes[] = {{1280, 720}, {1024, 768}, {2520, 1080}, {1920, 1200}, {640, 360}, {900, 900}};
  // Sets the size for the running app and for later launches too, which are made from the driver's
  // facts.
  const Int2 size = driver.app->facts.screenSize = driver.facts.screenSize = random.Pick(sizes);
  Say(fmt::format("resize to {}x{}", size.x, size.y));
}

void Monkey::ChangeServices() {
  constexpr Answer TROUBLES[] = {Answer::Late, Answer::Never, Answer::Error, Answer::NoAd};
  // Half the time nothing fails. Otherwise one rate is drawn for all services, so that light
  // trouble and an almost complete failure both come up.
  const float trouble = random.Chance(0.5f) ? 0 : random.Value();
  Say(fmt::format("{:.0f}% of the services fail", trouble * 100));

  auto& ads = StandIn<LocalMobileAds>();
  auto& consent = StandIn<LocalConsent>();
  std::vector<Responder*> responders = {&ads.start,
                                        &consent.update,
                                        &consent.formLoad,
                                        &StandIn<LocalAudioAds>().start,
                                        &StandIn<LocalAudioAds>().load,
                                        &StandIn<LocalAnalytics>().dependencyCheck,
                                        &StandIn<LocalAttribution>().conversion,
                                        &StandIn<LocalRemoteConfig>().setDefaults,
                                        &StandIn<LocalRemoteConfig>().fetch,
                                        &StandIn<LocalInAppReview>().request,
                                        &StandIn<LocalInAppReview>().launch};
  // Goes through the formats by number, which relies on Native being the last and on there being
  // no gaps.
  for (int format = 0; format <= static_cast<int>(AdFormat::Native); ++format) {
    responders.push_back(&ads.Loads(static_cast<AdFormat>(format)));
  }
  for (Responder* responder : responders) {
    *responder = {random.Chance(trouble) ? random.Pick(TROUBLES) : Answer::AtOnce, random.Range(0, 20)};
  }
  // The wait for consent has no limit.
  for (Responder* responder : {&consent.update, &consent.formLoad}) {
    // An answer that never came would hold up the launch for good and look like a dead end of the
    // game.
    if (responder->answer == Answer::Never) responder->answer = Answer::Late;
  }
  // A trouble of 0.6 gives these three a chance of their own: 0.3 that ads fail to show, 0.6 that
  // loaded ones expire, and 0.2 of being offline.
  ads.failsToShow = random.Chance(trouble / 2);
  if (random.Chance(trouble)) ads.ExpireAds();
  driver.app->facts.isOnline = !random.Chance(trouble / 3);
}

void Monkey::ChangeConfiguration() {
  Say("change the configuration");
  // A reference, so the writes below reach the game's own configuration and not a copy.
  GameConfig& config = DataManager::GameConfig();
  for (bool* flag : {&config.adInterOnStart, &config.adInterOnComplete, &config.adUseBackup,
                     &config.adUseBackupRewardInter, &config.adUseBackupBannerInter, &config.adUseOpenBackup,
                     &config.adUseNative, &config.adUseInPlay, &config.forceInterToReward}) {
    *flag = random.Chance(0.5f);
  }
  config.timePlayToShowAd = random.Range(0, 90);
}

/// Stands for the hours of play that the garage's goods and the later levels would take.
void Monkey::ReceiveGift() {
  Say("receive a gift");
  UserDataManager& progress = *UserDataManager::Instance();
  if (random.Chance(0.5f)) return progress.UpdateUserCoin(random.Index(40000));
  // Any level of the catalogue may come up, however far ahead. It is only opened, not selected or
  // loaded.
  UnlockLevel(random.Pick(LevelId::AllThatCanBeWon()));
  progress.UpdateGameModeCurrentUnlockAmount(ModeData::ModeType::FreeCity, -1);
}

// Uses the size of the running app, so the points follow a Resize.
Vec2 Monkey::AnyPoint() { return Vec2{random.Value(), random.Value()} * Vec2(driver.app->facts.screenSize); }

}  // namespace sky
