/*
 * Adds paid toasts and coin rewards to the shared display. EventMoneyVfx finds a toast's icon and
 * turns its place into a start point, from which SpawnIconMoney has FlyingCoins send icons to the
 * coin counter. The reward popups belong to UIInstance and are only chosen and queried here.
 */
#include "ui/hud/UISPCityGamePlayManager.h"

#include "framework/UIAnim.h"
#include "platform/core/Random.h"
#include "platform/widgets/RectTransform.h"
#include "ui/FlyingCoins.h"
#include "ui/UIInstance.h"
#include "ui/hud/EventsShowerController.h"

namespace sky {
namespace {

constexpr int ICONS_PER_TOAST = 5;
constexpr float ICON_STAGGER = 0.1f;  // seconds

}  // namespace

void UISPCityGamePlayManager::ShowEvent(SubMissionGameData::ESubMissionType missionType, float value) {
  eventsShowerController->ShowContent(missionType, value);
}

void UISPCityGamePlayManager::EventMoneyVfx(SubMissionGameData::ESubMissionType type) {
  const GameObject* toast = eventsShowerController->GetEventGo(type);
  // The toast may have gone, or may have no money icon; no coins fly then.
  const GameObject* icon = toast ? toast->Find("Money/Icon") : nullptr;
  // The icon's position is converted from screen space, as SpawnIconMoney expects one local to
  // this display.
  if (icon) SpawnIconMoney({RectOf(*this).ScreenToLocal(icon->GetTransform().Position()), 0}, ICONS_PER_TOAST);
}

void UISPCityGamePlayManager::SpawnIconMoney(Vec3 startPosition, int amount) {
  FlyingCoins::Spawn(*this, iconMoneyPrefab, startPosition, moneyUITransform, amount, ICON_STAGGER);
}

std::array<Vec3, 3> UISPCityGamePlayManager::CalculatePath(Vec3 start, Vec3 end) {
  return FlyingCoins::Path(start, end);
}

void UISPCityGamePlayManager::ShowCoinRewardPopup(Action OnHideComplete) {
  const UIInstance& ui = *UIInstance::instance;
  (Random::Game().Chance(0.5f) ? ui.UIX2Coins : ui.UIX3Coins)->Show({}, {}, std::move(OnHideComplete));
}

bool UISPCityGamePlayManager::IsRewardPopupOpen() {
  const UIInstance& ui = *UIInstance::instance;
  // Anything but IsHide counts as open, and both popups are checked because the choice between
  // them was random.
  return ui.UIX2Coins->Status() != UIAnimStatus::IsHide || ui.UIX3Coins->Status() != UIAnimStatus::IsHide;
}

}  // namespace sky
