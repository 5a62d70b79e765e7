/*
 * Builds the version label and the debug panel. The panel starts hidden, and a listener on the
 * canvas shows or hides it when debug mode changes. The off button just changes the mode; the
 * panel then closes through the listener.
 */
#include "content/screens/DebugPanel.h"

#include "shell/DebugMode.h"
#include "shell/VersionInfo.h"
#include "ui/hud/UIGamePlayManager.h"

namespace sky {
namespace {

// Over the launch splash at 200 and under the ad toast at 900.
constexpr int SORT_ORDER = 400;

Toggle& SwitchRow(Widget& panel, const std::string& name, Words words, float y) {
  Widget& row = Group(panel, name + "Row", Across(Anchor::TOP, y, 72, 20));
  Label(row, "Label", std::move(words), At(Anchor::LEFT, {150, 0}, Vec2(250, 60)), 34, WHITE, Anchor::LEFT);
  return Switch(row, name, At(Anchor::LEFT));
}

}  // namespace

VersionInfo& BuildVersionLabel(Widget& parent, Place place) {
  if (!place.sizeDelta) place.sizeDelta = Vec2(460, 56);
  Widget& label = Label(parent, "VersionInfo", "", place, 26, Theme::MIST).GetObject();
  label.Add<Button>();
  return label.Add<VersionInfo>();
}

DebugMode& BuildDebugPanel(GameObject& parent) {
  Widget& canvas = ScreenCanvas(parent, "DebugMode", SORT_ORDER);
  auto& debug = canvas.Add<DebugMode>();
  Widget& panel = Plate(canvas, "Panel", At(Anchor::TOP, {380, -10}, Vec2(440, 516)), Theme::INK);
  panel.SetActive(false);

  debug.showHideToggle = Switch(panel, "showHideToggle", At(Anchor::TOP_LEFT, {20, -20}));
  debug.slowMotionToggle = SwitchRow(panel, "slowMotionToggle", "debug.slow", -108);
  // The buttons stand 104 apart, 92 of height and a gap of 12. The last one ends at 406 + 92 =
  // 498, inside the panel's 516, so another button needs a higher panel.
  debug.Nitro99 = SecondaryButton(panel, "Nitro99", "debug.nitro", Across(Anchor::TOP, -198, 92, 20));
  SecondaryButton(panel, "detachWheelButton", "debug.wheel", Across(Anchor::TOP, -302, 92, 20))
      .onClick.Subscribe(&UIGamePlayManager::Test);
  DangerButton(panel, "debugOffButton", "debug.off", Across(Anchor::TOP, -406, 92, 20)).onClick.Subscribe([] {
    DebugMode::SetIsOn(false);
  });
  debug.ShowHideButtons(debug.showHideToggle->Name(), false);

  // Sits on the canvas, which stays active. On the panel it would be switched off together with it
  // and could miss the call to show it again.
  auto& listener = canvas.Add<DebugModeListenner>();
  listener.debugIsOn.Subscribe(&panel, [&panel] { panel.SetActive(true); });
  listener.debugIsOff.Subscribe(&panel, [&panel] { panel.SetActive(false); });
  return debug;
}

}  // namespace sky
