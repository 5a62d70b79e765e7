/*
 * Holds a switch that is stored in the settings and announced through an event, along with a panel
 * of toggles and a gift button. The stored value is read on first use and then cached for the run,
 * so asking for it needs no instance. Writes go to the cache and the store before listeners are
 * told, so a listener that asks again gets the new value.
 */
#include "shell/DebugMode.h"

#include "framework/ColorExtend.h"
#include "framework/Saturate.h"
#include "framework/Singleton.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "shell/DataManager.h"

namespace sky {
namespace {

constexpr char SWITCH_KEY[] = "DebugModeIsOn";
constexpr int TAPS_TO_SWITCH_ON = 10;
constexpr int NITRO_GIFT = 99;
constexpr float OPEN_PANEL_ALPHA = 0.1f;

}  // namespace

bool DebugMode::IsOn() {
  if (*isOn == NOT_READ) isOn = SettingsStore::GetInt(SWITCH_KEY, 0);
  return *isOn == 1;
}

void DebugMode::SetIsOn(bool value) {
  // Without this, the old count would stay at the threshold, and a single further tap would turn
  // the switch on again.
  if (!value && instance) instance->count = 0;
  isOn = value ? 1 : 0;
  SettingsStore::SetInt(SWITCH_KEY, *isOn);
  SettingsStore::Save();
  Log::Info(std::string("Debug mode is ") + (value ? "ON" : "OFF"));
  OnChanged->Raise(value);
}

void DebugMode::SetCount(int value) {
  if (!instance) return;
  instance->count = value;
  // Counts past the threshold write and announce the switch again, even when it is already on.
  if (value >= TAPS_TO_SWITCH_ON) SetIsOn(true);
}

bool DebugMode::IsAutoPlay() { return instance && instance->autoPlayToggle && instance->autoPlayToggle->IsOn(); }

bool DebugMode::IsSlowMotion() { return instance && instance->slowMotionToggle && instance->slowMotionToggle->IsOn(); }

void DebugMode::ShowHideButtons(const std::string& buttonName, bool active) {
  // The panel must be the first child of this object.
  const GameObject& panel = *GetObject().Children().at(0);
  ColorExtend::SetAlpha(panel.Require<Image>(), active ? OPEN_PANEL_ALPHA : 0);
  for (GameObject* child : panel.Children()) {
    // The named child keeps its state. Start passes the name of the show/hide toggle, which must
    // stay visible to bring the others back.
    if (child->name != buttonName) child->SetActive(active);
  }
}

void DebugMode::Awake() { BecomeLastingInstance(instance, *this); }

void DebugMode::Start() {
  OnChanged->Raise(IsOn());
  if (slowMotionToggle) {
    slowMotionToggle->onValueChanged.Subscribe(this, [this](bool isSlow) { Time::SetScale(isSlow ? slowMotion : 1); });
  }
  if (showHideToggle) {
    showHideToggle->onValueChanged.Subscribe(this,
                                             [this](bool shows) { ShowHideButtons(showHideToggle->Name(), shows); });
  }
  if (Nitro99)
    Nitro99->onClick.Subscribe(this, [] {
      int& nitro = DataManager::UserData().nitro;
      // The sum stops at the top of the integer range, so repeated gifts cannot wrap it to a
      // negative number.
      nitro = SaturatingAdd(nitro, NITRO_GIFT);
    });
}

void DebugModeListenner::Awake() {
  DebugMode::OnChanged->Subscribe(this, [this](bool isOn) { (isOn ? debugIsOn : debugIsOff).Raise(); });
}

}  // namespace sky
