/*
 * Takes a panel through hidden, showing, shown and hiding, and works out where beyond the screen's
 * edges it comes from and goes to. `Show` and `Hide` set the status and start one tween, whose
 * callbacks do the rest: they move the child panels, set the final status and tell the caller.
 * Screens and popups are also entered in the manager's lists, where the next one to come in looks
 * for another still on its way. Edge positions need the UI root that the manager takes when it
 * wakes.
 */
#include "framework/UIAnim.h"

#include <algorithm>
#include <utility>

#include "platform/core/EnumName.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/Canvas.h"

namespace sky {
namespace {

/// Null for a panel that is neither a screen nor a popup.
std::vector<Ref<UIAnim>>* ListOf(NavigationType navigation) {
  if (navigation == NavigationType::Screen) return &*UIAnimManager::ScreenList;
  if (navigation == NavigationType::Popup) return &*UIAnimManager::PopupList;
  return nullptr;
}

}  // namespace

void UIAnim::SetStatus(UIAnimStatus status) {
  if (status == _status) return;
  _status = status;
  OnAnimStatusChanged.Raise(status);
}

void UIAnim::Show(Action actionOnShowStart, Action actionOnShowCompleted, Action actionOnHidden) {
  // A refused call runs none of its actions. If the log says `IsHide`, the cause was another panel
  // coming in, not this one's own status.
  if (_status != UIAnimStatus::IsHide || IsAnotherComingIn()) {
    Log::Warning(Name() + " Show " + EnumName(_status));
    return;
  }
  FindParts();
  hasBeenShown = true;
  SetStatus(UIAnimStatus::IsShowing);
  if (auto* list = ListOf(navigation)) {
    // Drops panels that have since been destroyed; the check after it keeps a panel shown twice
    // from being listed twice.
    std::erase_if(*list, [](const Ref<UIAnim>& panel) { return !panel; });
    if (std::ranges::count(*list, Ref<UIAnim>(this)) == 0) list->emplace_back(this);
  }

  // Until it is in, the screen that one of its buttons leads to would be refused.
  rectTransform->isLocked = true;
  // Before the panel becomes active, so that it does not appear at its old alpha, not even during
  // the delay.
  if (canvasGroup) canvasGroup->SetAlpha(0);
  SetActive(true);
  Tweens::Complete(*rectTransform);
  rectTransform->SetAnchoredPosition(UIAnimManager::GetPosBy(*rectTransform, positionStart));
  if (canvasGroup) Tweens::Complete(*canvasGroup);

  const Tween tween = canvasGroup ? Tweens::Fade(*canvasGroup, 1, timeAnimationIn)
                                  : Tweens::AnchorPos(*rectTransform, {0, 0}, timeAnimationIn);
  tween.SetDelay(timeDelayIn).SetEase(easeIn).SetUnscaled();
  tween.OnStart(WhileAlive([this, actionOnShowStart] {
    CallIfSet(actionOnShowStart);
    onShowStart.Raise();
  }));
  tween.OnComplete(WhileAlive([this, actionOnShowCompleted] {
    ShowChilds();
    rectTransform->isLocked = false;
    // Comes before the callbacks: while this panel still read `IsShowing`, a callback that shows
    // the next screen would be refused.
    SetStatus(UIAnimStatus::IsShow);
    CallIfSet(actionOnShowCompleted);
    onShowCompleted.Raise();
  }));
  // Replaces what an earlier `Show` left, even when the new action is empty.
  actionOnHideCompleted = std::move(actionOnHidden);
}

void UIAnim::Hide(Action onCompleted, bool force) {
  if (!force && _status != UIAnimStatus::IsShowing && _status != UIAnimStatus::IsShow) return;
  FindParts();
  SetStatus(UIAnimStatus::IsHiding);
  // For a panel hidden halfway in, this runs the end of its show, callbacks included, so listeners
  // hear `IsHiding`, `IsShow` and `IsHiding` again.
  CompleteAnimation();
  // Again, because the animation just completed has left its own end status.
  SetStatus(UIAnimStatus::IsHiding);
  rectTransform->isLocked = true;

  const Tween tween =
      canvasGroup
          ? Tweens::Fade(*canvasGroup, 0, timeAnimationOut)
          : Tweens::AnchorPos(*rectTransform, UIAnimManager::GetPosBy(*rectTransform, positionOut), timeAnimationOut);
  tween.SetDelay(timeDelayOut).SetEase(easeOut).SetUnscaled();
  // Children leave along with their parent, though they come in after it has arrived.
  tween.OnStart(WhileAlive([this] { HideChilds(); }));
  tween.OnComplete(WhileAlive([this, onCompleted] { FinishHide(onCompleted); }));
}

void UIAnim::CompleteAnimation() {
  if (canvasGroup) {
    Tweens::Complete(*canvasGroup);
  } else if (rectTransform) {
    Tweens::Complete(*rectTransform);
  }
}

void UIAnim::ShowChilds() {
  for (const Ref<UIAnim>& child : Followers()) {
    if (child) child->Show();
  }
}

void UIAnim::HideChilds() {
  for (const Ref<UIAnim>& child : Followers()) {
    if (child) child->Hide();
  }
}

// A panel that is inactive in its scene wakes inside its first `Show`, which neither hook may undo.
void UIAnim::Awake() {
  FindParts();
  if (!hasBeenShown) SetStatus(UIAnimStatus::IsHide);
}

void UIAnim::Start() {
  if (_status == UIAnimStatus::IsHide) playAnimAtStart ? Show() : SetActive(false);
}

void UIAnim::FindParts() {
  rectTransform = RectOf(*this);
  // One fade is enough to get a canvas group, and the group decides both directions: `FadeIn` with
  // `SlideOut` fades out as well.
  if (animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut) {
    canvasGroup = GetObject().GetOrAdd<CanvasGroup>();
  }
}

bool UIAnim::IsAnotherComingIn() const {
  // The asking panel does not find itself, because `Show` gets here with its status at `IsHide`.
  const auto* list = ListOf(navigation);
  const auto isComingIn = [](const Ref<UIAnim>& panel) { return panel && panel->_status == UIAnimStatus::IsShowing; };
  return list && std::ranges::any_of(*list, isComingIn);
}

void UIAnim::FinishHide(const Action& onCompleted) {
  // Taken out before anything is called, so a callback that shows the panel again can store a new
  // action without losing it or running it now.
  const Action once = std::exchange(actionOnHideCompleted, {});
  SetStatus(UIAnimStatus::IsHide);
  CallIfSet(once);
  onHideCompleted.Raise();
  CallIfSet(onCompleted);
  // A callback may have shown the panel again.
  if (_status == UIAnimStatus::IsHide) SetActive(false);
}

const std::vector<Ref<UIAnim>>& UIAnim::Followers() {
  // Searched for until something is found, then kept: panels added under this one later are not
  // picked up.
  if (listAnimation.empty()) {
    for (const GameObject* child : GetObject().Children()) {
      if (auto* panel = child->Get<UIAnim>(); panel && panel->playWithParent) listAnimation.emplace_back(panel);
    }
  }
  return listAnimation;
}

Vec2 UIAnimManager::GetPosBy(const RectTransform& rectTransform, MovePosition position) {
  if (!RootRectTransform && instance) instance->TakeRoot();
  if (position == MovePosition::ParentPosition)
    return RootRectTransform ? RootRectTransform->AnchoredPosition() : Vec2();
  if (!RootRectTransform) {
    Log::Error("[UIAnimaion] GetPosition: " + rectTransform.Name() + " There is no UI root\n" +
               rectTransform.Describe());
    return {};
  }
  // Half the root plus the panel's share up to its pivot. With centred anchors and pivot, a 400 by
  // 200 panel on a 1080 by 1920 root gets {740, 1060}, which puts it just outside the edge.
  const Vec2 reach = RootRectTransform->Size() * 0.5f + rectTransform.Size() * rectTransform.Pivot();
  const Vec2 start = *startAnchoredPosition2D;
  switch (position) {
    case MovePosition::TopScreenEdge:
      return {start.x, reach.y};
    case MovePosition::RightScreenEdge:
      return {reach.x, start.y};
    case MovePosition::BottomScreenEdge:
      return {start.x, -reach.y};
    case MovePosition::LeftScreenEdge:
      return {-reach.x, start.y};
    default:
      Log::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
      return {};
  }
}

void UIAnimManager::StartDoRoutine(Routine routine) {
  // Without a manager the routine is dropped.
  if (instance) instance->StartRoutine(std::move(routine));
}

void UIAnimManager::Awake() {
  if (instance) {
    Destroy(instance->GetObject());
    // `TakeRoot` fills only empty references, so the old root has to go first.
    RootTransform = nullptr;
    RootRectTransform = nullptr;
  }
  instance = this;
  TakeRoot();
}

void UIAnimManager::TakeRoot() {
  if (!RootTransform) RootTransform = GetTransform();
  if (!RootRectTransform) RootRectTransform = Get<RectTransform>();
  SafeAreaTransform = *RootTransform;  // the whole screen is safe area
}

}  // namespace sky
