#include "ui/hud/UISPCityGamePlayManager.h"

#include "framework/UIAnim.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIInstance.h"
#include "ui/hud/EventsShowerController.h"

namespace sky {
namespace {

constexpr int ICONS_PER_TOAST = 5;
constexpr float ICON_STAGGER = 0.1f;  // seconds
constexpr float ICON_FLIGHT = 1;
constexpr float ICON_ARC_DEPTH = 100;

}  // namespace

void UISPCityGamePlayManager::ShowEvent(SubMissionGameData::ESubMissionType missionType, float value) {
  eventsShowerController->ShowContent(missionType, value);
}

void UISPCityGamePlayManager::EventMoneyVfx(SubMissionGameData::ESubMissionType type) {
  const GameObject* toast = eventsShowerController->GetEventGo(type);
  const GameObject* icon = toast ? toast->Find("Money/Icon") : nullptr;
  if (icon) SpawnIconMoney({RectOf(*this).ScreenToLocal(icon->GetTransform().Position()), 0}, ICONS_PER_TOAST);
}

void UISPCityGamePlayManager::SpawnIconMoney(Vec3 startPosition, int amount) {
  for (int i = 0; i < amount; ++i) {
    GameObject& icon = Instantiate(iconMoneyPrefab, &GetObject());
    icon.GetTransform().SetLocalPosition(startPosition);
    DelayUnscaled(i * ICON_STAGGER, [this, &icon] { Fly(icon); });
  }
}

void UISPCityGamePlayManager::Fly(GameObject& icon) {
  const auto path = CalculatePath(icon.GetTransform().Position(), moneyUITransform->Position());
  Tweens::Path(icon.GetTransform(), {path.begin() + 1, path.end()}, ICON_FLIGHT)
      .SetEase(Ease::Linear)
      .OnComplete([&icon] { Destroy(icon); });
}

std::array<Vec3, 3> UISPCityGamePlayManager::CalculatePath(Vec3 start, Vec3 end) {
  const float x = Random::Game().Range(start.x, end.x);
  const float y = Random::Game().Range(start.y, end.y);
  return {start, Vec3(x, y, ICON_ARC_DEPTH), end};
}

void UISPCityGamePlayManager::ShowCoinRewardPopup(Action OnHideComplete) {
  const UIInstance& ui = *UIInstance::instance;
  (Random::Game().Chance(0.5f) ? ui.UIX2Coins : ui.UIX3Coins)->Show({}, {}, std::move(OnHideComplete));
}

bool UISPCityGamePlayManager::IsRewardPopupOpen() {
  const UIInstance& ui = *UIInstance::instance;
  return ui.UIX2Coins->Status() != UIAnimStatus::IsHide || ui.UIX3Coins->Status() != UIAnimStatus::IsHide;
}

}  // namespace sky
