#pragma once

#include <functional>
#include <string_view>

#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"

/// What the music volume and the effect volume have in common.
namespace sky::VolumeSetting {

/// Answers whether the volume changed, in which case it has been saved under `key`.
inline bool Change(float& volume, float value, std::string_view key) {
  if (value == volume) return false;
  volume = value;
  SettingsStore::SetFloat(key, value);
  SettingsStore::Save();
  return true;
}

/// Shows `volume` on the slider or, failing that, on the toggle, and hands on the player's changes as volumes.
/// Answers whether there was either.
inline bool Bind(const Component& owner, Slider* slider, Toggle* toggle, float volume, float maxVolume,
                 const std::function<void(float)>& onChanged) {
  if (slider) {
    slider->maxValue = maxVolume;
    slider->SetValueWithoutNotify(volume);
    slider->onValueChanged.Subscribe(&owner, onChanged);
  } else if (toggle) {
    toggle->SetIsOnWithoutNotify(volume != 0);
    toggle->onValueChanged.Subscribe(&owner, [=](bool isOn) { onChanged(isOn ? maxVolume : 0); });
  }
  return slider || toggle;
}

}  // namespace sky::VolumeSetting
