/*
 * Works out whether a control may answer input and how pressed it looks, and ties its enabled time
 * to the registry and the router. `InputRouter` writes the press count and release time that
 * `PressAmount` reads.
 */
#include "platform/widgets/Control.h"

#include "platform/core/Registry.h"
#include "platform/widgets/AnswersUnseen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/InputRouter.h"

namespace sky {
namespace {

constexpr float RELEASE_SECONDS = 0.12f;

}  // namespace

bool Control::CanRespond() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const GameObject* object = &GetObject(); object; object = object->Parent()) {
    const RectTransform* rect = object->Get<RectTransform>();
    const CanvasGroup* group = object->Get<CanvasGroup>();
    if (rect && rect->isLocked) return false;
    if (!group || !group->IsEnabled()) continue;
    if (!group->interactable || (group->Alpha() == 0 && !object->Get<AnswersUnseen>())) return false;
  }
  return true;
}

float Control::PressAmount() const {
  // Falls from 1 to 0 after the release: 0.03 s later it is 1 - 0.03 / 0.12 = 0.75.
  return IsPressed() ? 1 : Clamp01(1 - static_cast<float>(Time::UnscaledNow() - releaseTime) / RELEASE_SECONDS);
}

void Control::OnEnable() { Registry<Control>::Add(this); }

void Control::OnDisable() {
  Registry<Control>::Remove(this);
  InputRouter::Current().LetGo(*this);
}

}  // namespace sky
