/*
 * Builds the on-screen controls for play, on foot and at the wheel, and stores them in the
 * UIGamePlayManager it is given. BuildPlayControls makes the walking panel, then the car panel,
 * then the bar along the top, which comes last because its tester overlay takes the car panel.
 * Some groups made in one helper are found again by name in another, so those names have to match.
 * Both control panels start inactive, and the bar waits for the first Play. BuildPreviewPanels is
 * a separate step that needs display.playerCamera to be set.
 */
#include "content/screens/PlayDisplay.h"
#include "content/screens/TesterScreens.h"
#include "content/screens/kit/Kit.h"
#include "framework/GameStateManager.h"
#include "framework/UIAnim.h"
#include "gameplay/vehicles/DriveVehicle.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/services/AudioAds.h"
#include "ui/ScreenParts.h"
#include "ui/UIInstance.h"
#include "ui/hud/PlayControls.h"
#include "ui/hud/UIGamePlayManager.h"
#include "ui/popups/UIRepairCarController.h"

namespace sky {
namespace {

/// Names the key that works a control, on its lower edge.
template <class AnyControl>
AnyControl& WithKeyCap(AnyControl& control, const char* key, float width = 60) {
  // The cap straddles the lower edge: 40 high and centred 4 below it, it reaches 24 units below
  // the control and 16 into it. It only shows the key; the keys that work the control are set by
  // the caller, so change the two together.
  Widget& cap = Plate(control.GetObject(), "keyCap", CenteredAt(Anchor::BOTTOM, {0, -4}, Vec2(width, 40)),
                      Theme::INK.WithAlpha(0.8f), 12);
  Label(cap, "key", Literal(key), Filling(Insets::Sides(6, 0)), 24, Theme::MIST);
  return control;
}

// Hides the widget until the given state is reached; nothing here hides it again afterwards. The
// listener goes on the parent, because one on the widget would be inactive along with it. The
// widget must therefore have a parent.
void ShowOn(GameState state, Widget& widget) {
  widget.SetActive(false);
  auto& listener = widget.Parent()->Add<GameStateListener>();
  listener.state = state;
  listener.onStateChanged.Subscribe(&widget, [&widget] { widget.SetActive(true); });
}

void BuildSteering(CarControls& controls) {
  // BuildCarControls looks this group up by its name, as it does the one in BuildPedals, so the
  // strings have to match there.
  Widget& left = Group(controls.GetObject(), "leftControlRtf", At(Anchor::BOTTOM_LEFT, {}, Vec2(520, 420)));
  controls.btnLeft = WithKeyCap(
      PadButton(left, "btnLeft", Icon::ArrowLeft, At(Anchor::BOTTOM_LEFT, {56, 56}), {Key::Left, Key::A}), "A");
  controls.btnRight = WithKeyCap(
      PadButton(left, "btnRight", Icon::ArrowRight, At(Anchor::BOTTOM_LEFT, {276, 56}), {Key::Right, Key::D}), "D");
}

void BuildPedals(CarControls& controls) {
  Widget& right = Group(controls.GetObject(), "rightControlRtf", At(Anchor::BOTTOM_RIGHT, {}, Vec2(520, 470)));
  // Takes the distances of a button's centre from the bottom right corner, hence the minus on x.
  // The gas pedal is 190 wide with its centre 151 in, so its edge lies at 151 - 95 = 56, the
  // margin that btnLeft keeps on the other side.
  const auto at = [](float x, float y, float size) { return CenteredAt(Anchor::BOTTOM_RIGHT, {-x, y}, Vec2(size)); };
  controls.btnGas = WithKeyCap(PadButton(right, "btnGas", Icon::GasPedal, at(151, 151, 190), {Key::Up, Key::W}), "W");
  controls.btnBrake =
      WithKeyCap(PadButton(right, "btnBrake", Icon::BrakePedal, at(371, 151, 190), {Key::Down, Key::S}), "S");
  controls.btnHandbrake =
      WithKeyCap(PadButton(right, "btnHandbrake", Icon::Handbrake, at(371, 360, 140), {Key::Space}), "Space", 104);
  controls.btnNitro =
      WithKeyCap(PadButton(right, "btnNitro", Icon::Nitro, at(151, 360, 140), {Key::Shift}), "Shift", 92);
}

// Needs leftControlRtf and rightControlRtf to be set already, and the pedals to be built, as it
// looks up "btnNitro" among them.
void BuildGauges(UIGamePlayManager& display) {
  Widget& left = display.leftControlRtf->GetObject();
  Widget& dial =
      Plate(left, "speedometer", At(Anchor::BOTTOM_LEFT, {111, 280}, Vec2(300, 110)), Theme::INK.WithAlpha(0.55f), 55);
  display.carSpeedTxt =
      Label(dial, "carSpeedTxt", Literal("0"), At(Anchor::LEFT, {20, 2}, Vec2(170, 100)), 76, WHITE, Anchor::RIGHT);
  Label(dial, "unit", Literal("km/h"), At(Anchor::LEFT, {198, -14}, Vec2(84, 44)), 28, Theme::TEAL, Anchor::LEFT);

  // Has the same centre as btnNitro and is 176 wide against its 140, so (176 - 140) / 2 = 18 units
  // of ring show all round. Move the two together.
  const Place ring = CenteredAt(Anchor::BOTTOM_RIGHT, {-151, 360}, Vec2(176));
  display.nosImg = FillRing(display.rightControlRtf->GetObject(), "nosImg", ring, Color::Hex(0x4CC9FF));
  display.nosImg->SetFillAmount(0);
  display.nosImg->GetObject().Parent()->SetSiblingIndex(0);  // under the nitro button
  // A CanvasGroup acts on the button and its children, so the icon and the key cap can fade as
  // one.
  display.nosBtnGroup = display.rightControlRtf->GetObject().Find("btnNitro")->Add<CanvasGroup>();
}

void BuildRepair(UIGamePlayManager& display, Widget& tools) {
  Button& button =
      IconButton(tools, "btnRepair", Icon::Wrench, At(Anchor::TOP_LEFT, {176, -36}, Vec2(108)), Theme::SLATE);
  // The controller is looked up at the click, so UIInstance need not be ready while the display is
  // being built.
  button.onClick.Subscribe([] { UIInstance::instance->uiRepairCarController->ShowIfDamaged(); });
  button.GetObject().SetActive(false);  // until the car is damaged
  auto& effect = button.GetObject().Add<BtnRepairVfxController>();
  effect.imgRepair = IconOf(button);
  effect.imgRepairBG = Picture(*button.face, "imgRepairBG", Theme::RoundedRim(26, 4), Filling());
  display.btnRepairController = effect;

  // The controller sits on the outer group, which stays active, and only the sign inside is
  // switched off. On the sign itself it would go inactive with it.
  auto& warning = Group(tools, "repairWarningController").Add<RepairWarningController>();
  Widget& sign = Plate(warning.GetObject(), "container", At(Anchor::TOP_LEFT, {40, -180}, Vec2(380, 72)),
                       Theme::RED.WithAlpha(0.9f), 36);
  Picture(sign, "icon", Icon::Warning, At(Anchor::LEFT, {14, 0}, Vec2(60)));
  Label(sign, "text", "play.repair", Filling({84, 0, 24, 0}), 32);
  warning.container = sign;
  warning._canvasGroupController = sign.Add<CanvasGroupController>();
  warning._canvasGroupController->group = sign.Add<CanvasGroup>();
  sign.SetActive(false);
  display.repairWarningController = warning;
}

// The order matters: BuildDrivingControls creates the two groups, the lookups store them, and
// BuildGauges then works on what was stored.
void BuildCarControls(UIGamePlayManager& display) {
  Widget& panel = Group(display.GetObject(), "uiControlCar");
  display.uiControlCar = panel;
  BuildDrivingControls(panel);
  display.leftControlRtf = RectOf(*panel.Find("leftControlRtf"));
  display.rightControlRtf = RectOf(*panel.Find("rightControlRtf"));
  BuildGauges(display);

  Widget& tools = Group(panel, "tools", Across(Anchor::TOP, 0, 270));
  // The list receives this strip first and the top bar later, in BuildPlayControls, so both are in
  // it.
  display.topControlRtfs.push_back(RectOf(tools));
  BuildRepair(display, tools);
  // Continues one row with the pause and repair buttons: pause spans 40 to 148, repair 176 to 284,
  // and this one starts at 312, which leaves 28 units between neighbours. The pause button is in
  // another strip, so a new size has to be carried over by hand.
  display.getOutVehicle = WithKeyCap(
      IconButton(tools, "getOutVehicle", Icon::DoorOut, At(Anchor::TOP_LEFT, {312, -36}, Vec2(108)), Theme::SLATE),
      "E");
  display.getOutVehicle->keys = {Key::E};
  display.getOutVehicle->onClick.Subscribe([] { GameControl::instance->GetOutVehicle(); });
  panel.SetActive(false);
}

void BuildWalkControls(UIGamePlayManager& display) {
  Widget& panel = Group(display.GetObject(), "uiControlCharacter");
  display.uiControlCharacter = panel;
  panel.Add<WalkControls>().stick =
      WithKeyCap(Stick(panel, "stick", At(Anchor::BOTTOM_LEFT, {90, 80})), "W A S D", 140);
  Label(Plate(panel, "hint", At(Anchor::BOTTOM, {0, 50}, Vec2(720, 76)), Theme::INK.WithAlpha(0.55f), 38), "text",
        "play.walk", Filling(Insets::Sides(30, 0)), 36);

  // getInVehicle and tryCar share this place and would cover each other. Both start inactive; code
  // that shows one has to keep the other hidden.
  const Place doorPlace = At(Anchor::BOTTOM_RIGHT, {-90, 170}, Vec2(420, 140));
  display.getInVehicle = WithKeyCap(PrimaryButton(panel, "getInVehicle", "play.getIn", doorPlace, Icon::DoorIn), "E");
  display.getInVehicle->keys = {Key::E};
  display.getInVehicle->onClick.Subscribe([] { GameControl::instance->GetInVehicle(); });
  display.getInVehicle->GetObject().SetActive(false);

  display.tryCar = AdButton(panel, "tryCar", "play.tryCar", doorPlace);
  display.tryCar->GetObject().Add<BtnWatchAdsPlayCarController>().btn = display.tryCar;
  display.tryCar->GetObject().SetActive(false);
  panel.SetActive(false);
}

// Require fetches the UIAnim that Screen is expected to have put on its object. The three preview
// panels come from here, with navigation set to None.
UIAnim& LoosePanel(Widget& parent, std::string name) {
  auto& panel = Screen(parent, std::move(name)).Require<UIAnim>();
  panel.navigation = NavigationType::None;
  return panel;
}

}  // namespace

// Takes a bare panel and no UIGamePlayManager, so these controls also work outside the play
// display. CarControls is added first because both helpers fill in its buttons.
void BuildDrivingControls(Widget& panel) {
  auto& controls = panel.Add<CarControls>();
  BuildSteering(controls);
  BuildPedals(controls);
}

Widget& BuildPlayControls(UIGamePlayManager& display) {
  Widget& canvas = display.GetObject();
  // Searches upwards, so the display must already sit below a Canvas.
  display.UICanvas = canvas.GetInParents<Canvas>();
  display.iconAnchor = Group(canvas, "iconAnchor", At(Anchor::LEFT, {50, 60}, Vec2(150))).Add<AudioIconAnchor>();
  BuildWalkControls(display);
  BuildCarControls(display);

  // Deep enough to take the readouts under it along when it slides out.
  Widget& bar = Group(canvas, "topBar", Across(Anchor::TOP, 0, 260));
  display.topControlRtfs.push_back(RectOf(bar));
  display.btnPause = IconButton(bar, "btnPause", Icon::Pause, At(Anchor::TOP_LEFT, {40, -36}, Vec2(108)));
  display.btnPause->keys = {Key::Escape};
  // The bar's parent is the display's own object, so that is where the listener lands.
  ShowOn(GameState::Play, bar);
  AddTesterOverlay(bar, *display.uiControlCar);
  return bar;
}

void BuildPreviewPanels(UIGamePlayManager& display) {
  display.uiSkipPreview = LoosePanel(display.GetObject(), "uiSkipPreview");
  // The skip panel comes up by itself. The heading waits for it to hide, and the chooser is stored
  // in the display for other code to show.
  display.uiSkipPreview->playAnimAtStart = true;
  Button& skip = SecondaryButton(display.uiSkipPreview->GetObject(), "skipbtn", "play.skip",
                                 At(Anchor::BOTTOM_RIGHT, {-60, 60}, Vec2(320, 104)), Icon::Skip);
  // Escape is the pause key too, but the pause button sits in a bar that stays hidden until the
  // first Play.
  skip.keys = {Key::Enter, Key::Space, Key::Escape};
  skip.GetObject().Add<SkipPreviewButtonController>();

  // The chooser comes a while after the fly-over ends, as the camera finds the drivers; its title says at once what
  // is coming.
  UIAnim& heading = LoosePanel(display.GetObject(), "chooserHeading");
  ScreenTitle(heading.GetObject(), "play.chooseDriver");
  display.uiSkipPreview->OnAnimStatusChanged.Subscribe(&heading, [&heading](UIAnimStatus status) {
    if (status == UIAnimStatus::IsHiding) heading.Show();
  });

  UIAnim& anim = LoosePanel(display.GetObject(), "uiSelectCharacter");
  display.uiSelectCharacter = anim;
  Widget& panel = anim.GetObject();
  auto& chooser = panel.Add<UISelectCharacterController>();
  // playerCamera must have been found by now and must carry a PlayerCamera. NewDisplay stores it
  // before the modes call this function.
  chooser.playerCamera = display.playerCamera->Require<PlayerCamera>();
  chooser.backBtn = BackButton(panel, "backBtn");
  chooser.prevBtn = IconButton(panel, "prevBtn", Icon::ArrowLeft, At(Anchor::CENTER, {-420, 0}, Vec2(140)));
  chooser.nextBtn = IconButton(panel, "nextBtn", Icon::ArrowRight, At(Anchor::CENTER, {420, 0}, Vec2(140)));
  chooser.playBtn =
      PrimaryButton(panel, "playBtn", "play.go", At(Anchor::BOTTOM_RIGHT, {-60, 60}, Vec2(440, 140)), Icon::Play);
  chooser.prevBtn->keys = {Key::Left, Key::A};
  chooser.nextBtn->keys = {Key::Right, Key::D};
  chooser.playBtn->keys = {Key::Enter, Key::Space};

  // Reaching Play hides the chooser and its heading together, whatever led to it, so playBtn needs
  // no handler here to close them. This listener is separate from the one ShowOn adds for the bar.
  auto& listener = display.GetObject().Add<GameStateListener>();
  listener.state = GameState::Play;
  listener.onStateChanged.Subscribe(&anim, [&anim, &heading] {
    anim.Hide();
    heading.Hide();
  });
}

}  // namespace sky
