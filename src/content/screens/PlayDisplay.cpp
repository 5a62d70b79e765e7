/*
 * Builds the heads-up display of the ramp, jump and special city modes. Each mode starts with
 * NewDisplay, which makes the canvas and finds the cameras, then calls BuildPlayControls for the
 * shared controls and hangs its own read-outs on the bar that returns. Ramp and jump end with
 * BuildPreviewPanels, which reads the camera stored at the start. Read-outs and alerts are created
 * at once, while toasts are handed over as templates to be built later.
 */
#include "content/screens/PlayDisplay.h"

#include "ads/AdsBannerArea.h"
#include "content/screens/CoinCounter.h"
#include "content/screens/kit/Kit.h"
#include "gameplay/missions/MissionProgressController.h"
#include "ui/hud/EventsShowerController.h"
#include "ui/hud/PlayControls.h"
#include "ui/hud/UIJumpGamePlayManager.h"
#include "ui/hud/UIRampGamePlayManager.h"
#include "ui/hud/UISPCityGamePlayManager.h"

namespace sky {
namespace {

using ESubMissionType = SubMissionGameData::ESubMissionType;

// Shared by the toasts and the stack that holds them, which is three toasts high: 3 * 104 = 312.
constexpr Vec2 TOAST_SIZE{400, 104};

/// A large read-out on a dark pill. The text's parent is the pill.
Text& Readout(Widget& parent, std::string name, Icon icon, Place place, std::string_view start) {
  // The plate's name is made here, before the last line moves name away. The icon ends at 18 + 72
  // = 90, and the text starts at 108.
  Widget& pill = Plate(parent, name + "Panel", place, Theme::INK.WithAlpha(0.6f), 50);
  Picture(pill, "Icon", icon, At(Anchor::LEFT, {18, 0}, Vec2(72)));
  return Label(pill, std::move(name), Literal(std::string(start)), Filling({108, 0, 24, 0}), 56, WHITE, Anchor::LEFT);
}

/// On the right, under the top bar. The top of the screen is kept clear for the start lights, which hang there in the
/// view of a car that waits at the start, wherever in the yard it stands.
Place TopReadout(float width) { return At(Anchor::TOP_RIGHT, {-40, -140}, Vec2(width, 100)); }

// Returns a recipe, not a toast: the lambda runs when the template is built, after this function
// has returned, so it captures by value. Of title only the pointer is copied, so pass a string
// literal or text that lives as long as the template.
template <class Toast>
Template ToastTemplate(ESubMissionType type, Icon icon, const char* title) {
  const auto build = [=](GameObject& object) {
    RectOf(object).Pin(Anchor::TOP_RIGHT, {}, TOAST_SIZE);
    // Leaves 10 units free at the bottom, so that stacked toasts do not touch, and 36 at the
    // right.
    Widget& plate = Plate(object, "plate", Filling({0, 10, 36, 0}), Theme::INK.WithAlpha(0.6f));
    Picture(plate, "icon", icon, At(Anchor::LEFT, {12, 0}, Vec2(70)));
    Label(plate, "title", title, At(Anchor::TOP_LEFT, {92, -4}, Vec2(250, 34)), 24, Theme::TEAL, Anchor::LEFT);
    auto& toast = object.Add<Toast>();
    toast.missionType = type;
    toast.contentTxt =
        Label(plate, "contentTxt", "", At(Anchor::BOTTOM_LEFT, {92, 4}, Vec2(250, 56)), 44, WHITE, Anchor::LEFT);
    // Decided at compile time: a Toast class with a rewardMoneyTxt member gets the coin read-out,
    // and one without it compiles without this block. Adding the member is enough to give a toast
    // its coins.
    if constexpr (requires { toast.rewardMoneyTxt; }) {
      // Lies outside the toast, from 230 to 10 units left of it. The lift of 5 centres it on the
      // plate: the plate's middle is 10 + 94 / 2 = 57 above the bottom, the toast's is 52.
      Widget& money = Group(object, "Money", At(Anchor::LEFT, {-230, 5}, Vec2(220, 70)));
      Picture(money, "Icon", Icon::Coin, CenteredAt(Anchor::RIGHT, {-30, 0}, Vec2(60)));
      toast.rewardMoneyTxt =
          Label(money, "rewardMoneyTxt", "", Filling({0, 0, 68, 0}), 44, Theme::AMBER, Anchor::RIGHT);
    }
  };
  // The name comes from the mission type alone, so the ramp and special city toasts for one type
  // share it.
  return {EnumName(type) + "Toast", build};
}

/// Wide enough that a toast which slides by its width, coins and all, has left the screen.
EventsShowerController& BuildToastStack(Widget& canvas) {
  // A toast with coins takes 400 + 230 = 630 of the 820 units. The stack begins 260 down, 20 below
  // a TopReadout, which ends at 140 + 100 = 240.
  Widget& area = Group(canvas, "eventsRtf", At(Anchor::TOP_RIGHT, {0, -260}, Vec2(820, 3 * TOAST_SIZE.y)));
  auto& stack = area.Add<EventsShowerController>();
  stack.container = RectOf(area);
  return stack;
}

void BuildSeasonToasts(EventsShowerController& stack) {
  using enum ESubMissionType;
  // The field, the toast class and the mission type have to agree on each line; the compiler does
  // not check that they do.
  stack.eventNitroMeterPrefab = ToastTemplate<EventNitroMeter>(NitroMeter, Icon::Bolt, "event.nitroMeter");
  stack.eventNitroPickerPrefab = ToastTemplate<EventNitroPicker>(NitroPickup, Icon::Nitro, "event.nitroPickup");
  stack.eventAirTimePrefab = ToastTemplate<EventAirTime>(AirTime, Icon::Wing, "event.airTime");
  stack.eventObstacleCrashPrefab = ToastTemplate<EventObstacleCrash>(ObstacleCrash, Icon::Crash, "event.obstacle");
  stack.eventDriftMeterPrefab = ToastTemplate<EventDriftMeter>(Drift, Icon::Drift, "event.drift");
}

// Expects a text whose parent is its pill, as Readout makes it. The counter goes on the pill, and
// the pill is what gets hidden, so icon and text appear together. Counter can be any component
// with progressText and missionType.
template <class Counter>
Widget& BuildMissionCounter(Text& text, MainMissionGameData::EMainMissionType type) {
  Widget& panel = *text.GetObject().Parent();
  auto& counter = panel.Add<Counter>();
  counter.progressText = text;
  counter.missionType = type;
  panel.SetActive(false);
  return panel;
}

void BuildRespawnCounter(Widget& bar) {
  Text& amount = IconPill(bar, "amountRespawnTxt", Icon::Heart, At(Anchor::TOP_RIGHT, {-40, -52}, Vec2(200, 76)));
  Widget& pill = *amount.GetObject().Parent();
  auto& counter = pill.Add<UIVehicleController>();
  counter.amountRespawnTxt = amount;
  // Relies on IconPill naming its picture "Icon".
  counter.respawnIcon = pill.Find("Icon");
}

void BuildAlerts(UIRampGamePlayManager& display) {
  Widget& banner = Plate(display.GetObject(), "checkPointImg", At(Anchor::LEFT, {0, 250}, Vec2(680, 116)),
                         Theme::TEAL.Shaded(0.75f), 58);
  Picture(banner, "icon", Icon::Flag, At(Anchor::LEFT, {34, 0}, Vec2(84)));
  Label(banner, "text", "play.checkpoint", Filling({130, 0, 40, 0}), 64);
  // The display gets the banner's rect, and the banner stays active here; only the wrong-way alert
  // below is switched off.
  display.checkPointImg = RectOf(banner);

  Widget& alert = Plate(display.GetObject(), "wrongWayAlertContainer", At(Anchor::CENTER, {0, 250}, Vec2(720, 130)),
                        Theme::RED.WithAlpha(0.85f), 40);
  display.warningIcon = Picture(alert, "warningIcon", Icon::UTurn, At(Anchor::LEFT, {28, 0}, Vec2(100)));
  display.wrongWayText = Label(alert, "wrongWayText", "play.wrongWay", Filling({140, 0, 30, 0}), 72);
  display.wrongWayAlertContainer = alert;
  alert.SetActive(false);
}

// The burst is made before the words, so the words are drawn over it. All grades take the same
// place and start hidden, so show one at a time.
RectTransform& GradePicture(Widget& canvas, std::string name, const char* words, Color color) {
  Widget& picture = Group(canvas, std::move(name), At(Anchor::TOP, {}, Vec2(1000, 460)));
  Sunburst(picture, CenteredAt(Anchor::CENTER, {0, -10}, Vec2(440)), color);
  Label(picture, "text", words, At(Anchor::CENTER, {0, -10}, Vec2(960, 200)), 140, color);
  picture.SetActive(false);
  return RectOf(picture);
}

template <class Display>
Display& NewDisplay(GameObject& root) {
  Widget& canvas = ScreenCanvas(root, "PlayCanvas");
  // Made before the area, so the rest of the display is drawn over it. Alpha 0 keeps it invisible
  // until something raises it.
  Image& fade = Picture(canvas, "respawnFade", nullptr, Filling(), Theme::NAVY.WithAlpha(0));
  Widget& area = Group(canvas, "UIGamePlayManager");
  area.Add<AdsBannerArea>();
  // The component sits on this group, so display.GetObject() in the builders means the group and
  // not the canvas.
  auto& display = area.Add<Display>();
  display.playerCamera = root.FindDeep("playerCamera");
  display.vehicleCamera = root.FindDeep("vehicleCamera");
  display.respawnFade = fade;
  return display;
}

}  // namespace

UIGamePlayManager& BuildRampDisplay(GameObject& root) {
  using enum MainMissionGameData::EMainMissionType;
  auto& display = NewDisplay<UIRampGamePlayManager>(root);
  Widget& bar = BuildPlayControls(display);
  BuildRespawnCounter(bar);
  // The time and point counters take the same corner and both start hidden. Each ends 240 below
  // the top, inside the bar's 260, so it leaves the screen with the bar.
  display.timeMissionProgress = BuildMissionCounter<MissionTimeProgressController>(
      Readout(bar, "timeMissionProgress", Icon::Clock, TopReadout(450), ""), Time);
  display.pointMissionProgress = BuildMissionCounter<MissionPointProgressController>(
      Readout(bar, "pointMissionProgress", Icon::Cone, TopReadout(230), "0"), Point);

  display.eventsShowerController = BuildToastStack(display.GetObject());
  display.eventsRtf = display.eventsShowerController->container;
  BuildSeasonToasts(*display.eventsShowerController);
  BuildAlerts(display);
  BuildPreviewPanels(display);
  return display;
}

UIGamePlayManager& BuildJumpDisplay(GameObject& root) {
  auto& display = NewDisplay<UIJumpGamePlayManager>(root);
  Widget& canvas = display.GetObject();
  // BuildPlayControls runs as an argument here; the bar it returns becomes the parent of the
  // timer.
  display.counterTimerTxt = Readout(BuildPlayControls(display), "counterTimerTxt", Icon::Clock, TopReadout(450), "");

  Widget& rewards = Group(canvas, "rewardsRtf", At(Anchor::TOP_LEFT, {0, -170}, Vec2(500, 220)));
  display.rewardsRtf = RectOf(rewards);
  display.distanceTxt = Readout(rewards, "distanceTxt", Icon::Ruler, At(Anchor::TOP_LEFT, {40, 0}, Vec2(440, 100)), "");
  display.timeOnAirTxt =
      Readout(rewards, "timeOnAirTxt", Icon::Wing, At(Anchor::TOP_LEFT, {40, -112}, Vec2(340, 100)), "");
  // These calls take no widget and can only reach what the display already holds, so keep them
  // after the read-outs are stored.
  display.ActiveCounterTimer(false);
  display.ActiveReward(false);

  display.failImg = GradePicture(canvas, "failImg", "jump.fail", Theme::RED);
  display.notBadImg = GradePicture(canvas, "notBadImg", "jump.notBad", WHITE);
  display.greatImg = GradePicture(canvas, "greatImg", "jump.great", Theme::TEAL);
  display.excellentImg = GradePicture(canvas, "excellentImg", "jump.excellent", Theme::AMBER);
  BuildPreviewPanels(display);
  return display;
}

UIGamePlayManager& BuildSpecialCityDisplay(GameObject& root) {
  using enum ESubMissionType;
  auto& display = NewDisplay<UISPCityGamePlayManager>(root);
  Text& coins = BuildCoinCounter(BuildPlayControls(display));
  // Climbs from the text to its parent and down to "Icon", so the coin counter has to keep that
  // structure.
  display.moneyUITransform = coins.GetObject().Parent()->Find("Icon")->GetTransform();
  display.iconMoneyPrefab = FlyingCoinTemplate();

  EventsShowerController& stack = BuildToastStack(display.GetObject());
  // Only air time and drift get a template in this mode; the stack's other prefab fields are not
  // set here.
  stack.eventAirTimePrefab = ToastTemplate<EventAirTimeSPCity>(AirTime, Icon::Wing, "event.airTime");
  stack.eventDriftMeterPrefab = ToastTemplate<EventDriftMeterSPCity>(Drift, Icon::Drift, "event.drift");
  display.eventsShowerController = stack;
  return display;
}

}  // namespace sky
