/*
 * Shows a short stack of toasts, one per mission type, that add up values as they arrive.
 * ShowContent finds or creates the toast and passes the value on; each toast times its own idle
 * period and then leaves through the container, which drops it from the list. A toast that is
 * leaving is no longer found, so a new event of its type starts a fresh one from the prefab.
 */
#include "ui/hud/EventsShowerController.h"

#include "gameplay/modes/SPCityGameManager.h"
#include "platform/core/Format.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/Text.h"

namespace sky {
namespace {

constexpr size_t MOST_TOASTS = 3;
// Seconds of game time.
constexpr float SLIDE = 0.5f;
constexpr float IDLE = 3;
constexpr float FADE = 1;

Tween SlideTo(Component& toast, float x, float y) {
  // Ends a slide still under way, so that two do not pull the toast to different places.
  Tweens::Kill(toast.GetTransform());
  return Tweens::LocalMove(toast.GetTransform(), {x, y, 0}, SLIDE);
}

}  // namespace

void EventsShowerController::ShowContent(ESubMissionType missionType, float value) {
  EventContentController* toast = Find(missionType);
  if (!toast) toast = Create(missionType);
  if (toast) toast->UpdateValue(value);
}

GameObject* EventsShowerController::GetEventGo(ESubMissionType type) const {
  const EventContentController* toast = Find(type);
  return toast ? &toast->GetObject() : nullptr;
}

void EventsShowerController::DeactiveEvent(EventContentController& eventGO) {
  SlideTo(eventGO, container->Size().x, eventGO.GetTransform().LocalPosition().y).SetEase(Ease::Linear);
  // Must follow SlideTo, which kills the tweens on this transform and would end the scaling too.
  Tweens::Scale(eventGO.GetTransform(), Vec3(2, 2, 0), SLIDE);
  std::erase(eventGOs, &eventGO);
}

EventContentController* EventsShowerController::Find(ESubMissionType type) const {
  for (const Ref<EventContentController>& toast : eventGOs) {
    if (toast->missionType == type) return toast.Get();
  }
  return nullptr;
}

EventContentController* EventsShowerController::Create(ESubMissionType type) {
  const Template* prefab = PrefabOf(type);
  // Types without a toast and prefabs that were not set both end here, and ShowContent then drops
  // the value.
  if (!prefab || !*prefab) return nullptr;

  auto& toast = Instantiate(*prefab, &container->GetObject()).Require<EventContentController>();
  toast.Init(*this);
  // Starts one container width to the right and slides in to 0.
  toast.GetTransform().SetLocalPosition({container->Size().x, 0, 0});
  SlideTo(toast, 0, 0).SetEase(Ease::Linear);

  // The front is the oldest. Deactive removes it from eventGOs, so this cannot move into the loop
  // below, where it would upset the iteration.
  if (eventGOs.size() == MOST_TOASTS) eventGOs.front()->Deactive();
  for (const Ref<EventContentController>& older : eventGOs) {
    // Counted from the resting place and not the current position, which may be mid-slide. A toast
    // 40 high that rests at 0 goes to -40, then to -80 at the next arrival.
    older->restingY -= RectOf(*older).Size().y;
    SlideTo(*older, 0, older->restingY);
  }
  eventGOs.push_back(toast);
  return &toast;
}

const Template* EventsShowerController::PrefabOf(ESubMissionType type) const {
  switch (type) {
    case ESubMissionType::NitroMeter:
      return &eventNitroMeterPrefab;
    case ESubMissionType::NitroPickup:
      return &eventNitroPickerPrefab;
    case ESubMissionType::AirTime:
      return &eventAirTimePrefab;
    case ESubMissionType::ObstacleCrash:
      return &eventObstacleCrashPrefab;
    case ESubMissionType::Drift:
      return &eventDriftMeterPrefab;
    default:
      return nullptr;
  }
}

void EventContentController::UpdateValue(float value) {
  // Each new value restarts the 3 seconds of idling.
  timeDeactive = 0;
  isActive = true;
  currentValue += value;
  contentTxt->SetText(Content());
}

void EventContentController::Update() {
  timeDeactive += Time::Delta();
  // The flag keeps a toast that is already fading from being dismissed again.
  if (isActive && timeDeactive >= IDLE) Deactive();
}

void EventContentController::Deactive() {
  isActive = false;
  // The fade takes 1 second and the slide out 0.5, so the object is destroyed after it has slid
  // away.
  Tweens::Fade(*contentTxt, 0, FADE).OnComplete([this] { Destroy(GetObject()); });
  GameManager::Instance->HideEvent(missionType, currentValue);
  container->DeactiveEvent(*this);
}

// The cast drops the fraction: 3.9 reads x3.
std::string EventContentController::Content() const { return "x" + std::to_string(static_cast<int>(currentValue)); }

std::string EventNitroMeter::Content() const { return "x" + FixedText(currentValue, 2) + "m"; }

std::string EventAirTime::Content() const { return FixedText(currentValue, 2) + "s"; }

std::string EventDriftMeter::Content() const { return FixedText(currentValue, 2) + "m"; }

std::string EventRaceTime::Content() const { return "x" + MinutesSecondsText(currentValue) + "s"; }

template <class Toast>
void PayingToast<Toast>::UpdateValue(float value) {
  // Comes first because it adds to currentValue, from which the coins for the whole total are
  // worked out.
  Toast::UpdateValue(value);
  rewardMoneyTxt->SetText("+" + std::to_string(SPCityGameManager::CoinsFor(this->missionType, this->currentValue)));
}

// The template's body is in this source file, so the versions used elsewhere are instantiated
// here.
template class PayingToast<EventAirTime>;
template class PayingToast<EventDriftMeter>;

}  // namespace sky
