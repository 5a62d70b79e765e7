/*
 * Runs the older menu on integers in the settings store: the selected level, and one flag for each
 * level that tells whether it is open. The menu's `Start` seeds the flags, each level button reads
 * its own, and a win sets the next one.
 */
#include "ui/tester/LegacyMenu.h"

#include <string>

#include "platform/core/Scenes.h"
#include "platform/storage/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "ui/popups/UIRate.h"

namespace sky {
namespace {

constexpr char SELECTED_LEVEL_KEY[] = "SelectedLevel";

std::string OpenKey(int64_t level) { return "LevelOpen" + std::to_string(level); }

}  // namespace

void UIManager::WinContinue() {
  // The sum is made in 64 bits, so the largest `int` does not overflow. With level 4 selected,
  // "LevelOpen5" is set.
  SettingsStore::SetInt(OpenKey(SettingsStore::GetInt(SELECTED_LEVEL_KEY) + int64_t{1}), 1);
  Scenes::Load(0);
}

void MainMenu::LevelSelect(int i) {
  SettingsStore::SetInt(SELECTED_LEVEL_KEY, i);
  UIManager::Instance->panels.at(UIManager::CHOSEN_PANEL)->SetActive(true);
  UIManager::Instance->panels.at(UIManager::LEVELS_PANEL)->SetActive(false);
}

void MainMenu::LoadScene(int i) { Scenes::Load(i); }

void MainMenu::Rate() { OpenStorePage(); }

void MainMenu::Start() {
  SettingsStore::SetInt(OpenKey(0), 1);
  for (int level = 1; level < LEVEL_COUNT; ++level) {
    // Only a missing flag is written, or each start would lock the levels already won.
    if (!SettingsStore::HasKey(OpenKey(level))) SettingsStore::SetInt(OpenKey(level), 0);
  }
}

void LevelSelectButton::Start() {
  levelIndex = GetObject().SiblingIndex();
  const bool isOpen = SettingsStore::GetInt(OpenKey(levelIndex)) != 0;
  lockImage->SetActive(!isOpen);
  Require<Button>().SetInteractable(isOpen);
}

}  // namespace sky
