#pragma once

#include <string>
#include <vector>

#include "gameplay/catalogue/Catalogue.h"
#include "platform/core/Component.h"

namespace sky {

class EventContentController;
class RectTransform;
class Text;

/// The stack of event toasts, newest on top and at most three.
class EventsShowerController : public Component {
 public:
  using ESubMissionType = SubMissionGameData::ESubMissionType;

  /// The top toast stands on its pivot, and toasts slide by its width.
  Ref<RectTransform> container;
  Template eventNitroMeterPrefab;
  Template eventNitroPickerPrefab;
  Template eventAirTimePrefab;
  Template eventObstacleCrashPrefab;
  Template eventRaceTimePrefab;      ///< never shown
  Template eventPerfectLevelPrefab;  ///< never shown
  Template eventDriftMeterPrefab;

  /// Adds the amount to the toast of that type, which is made when there is none.
  void ShowContent(ESubMissionType missionType, float value);
  GameObject* GetEventGo(ESubMissionType type) const;
  void DeactiveEvent(EventContentController& eventGO);

 private:
  EventContentController* Find(ESubMissionType type) const;
  EventContentController* Create(ESubMissionType type);
  const Template* PrefabOf(ESubMissionType type) const;

  std::vector<Ref<EventContentController>> eventGOs;  // oldest first
};

/// A toast: it shows a running total, and flies out once nothing has been added for a while.
class EventContentController : public Component {
 public:
  SubMissionGameData::ESubMissionType missionType = SubMissionGameData::ESubMissionType::None;
  Ref<Text> contentTxt;

  void Init(EventsShowerController& owner) { container = owner; }
  virtual void UpdateValue(float value);
  /// Reports the total to the mode's manager and flies out.
  void Deactive();

 protected:
  /// How the total reads.
  virtual std::string Content() const;

  float currentValue = 0;

 private:
  friend class EventsShowerController;

  void Update() override;

  Ref<EventsShowerController> container;
  float timeDeactive = 0;
  float restingY = 0;  // where it is heading, which a slide that is still under way has not reached
  bool isActive = false;
};

// These three show a count.
class EventNitroPicker : public EventContentController {};
class EventObstacleCrash : public EventContentController {};
class EventPerfectLevel : public EventContentController {};

class EventNitroMeter : public EventContentController {
  std::string Content() const override;
};

class EventAirTime : public EventContentController {
  std::string Content() const override;
};

class EventDriftMeter : public EventContentController {
  std::string Content() const override;
};

class EventRaceTime : public EventContentController {
  std::string Content() const override;
};

/// A special-city toast also shows the coins that it will pay.
template <class Toast>
class PayingToast : public Toast {
 public:
  Ref<Text> rewardMoneyTxt;

  void UpdateValue(float value) override;
};

using EventAirTimeSPCity = PayingToast<EventAirTime>;
using EventDriftMeterSPCity = PayingToast<EventDriftMeter>;

}  // namespace sky
