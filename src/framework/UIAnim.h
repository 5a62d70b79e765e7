#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace sky {

class CanvasGroup;
class RectTransform;

enum class UIAnimStatus { IsHide, IsShowing, IsHiding, IsShow };
enum class AnimType { None, SlideIn, SlideOut, FadeIn, FadeOut };
enum class MovePosition { ParentPosition, TopScreenEdge, RightScreenEdge, BottomScreenEdge, LeftScreenEdge };
enum class NavigationType { None, Screen, Popup };

/// A panel that slides or fades in and out on unscaled time, and is inactive while hidden.
/// A sliding panel comes to rest at anchored position (0, 0). A fading one stays at `positionStart`, which should
/// therefore be `ParentPosition`. On its way in or out a panel takes no tap.
class UIAnim : public Component {
 public:
  using OnStatusChangedDelegate = Event<UIAnimStatus>;

  /// Two screens, or two popups, never come in at the same time: the second is refused.
  NavigationType navigation = NavigationType::None;
  bool playWithParent = true;
  bool playAnimAtStart = false;
  OnStatusChangedDelegate OnAnimStatusChanged;

  AnimType animationIn = AnimType::SlideIn;
  Ease easeIn = Ease::OutCubic;
  MovePosition positionStart = MovePosition::BottomScreenEdge;
  float timeAnimationIn = 0.25f;  ///< seconds, like the other times
  float timeDelayIn = 0;
  Event<> onShowStart;
  Event<> onShowCompleted;

  AnimType animationOut = AnimType::SlideOut;
  Ease easeOut = Ease::InCubic;
  MovePosition positionOut = MovePosition::BottomScreenEdge;
  float timeAnimationOut = 0.175f;
  float timeDelayOut = 0;
  Event<> onHideCompleted;

  Ref<RectTransform> rectTransform;
  /// With one, the panel fades instead of sliding.
  Ref<CanvasGroup> canvasGroup;

  UIAnimStatus Status() const { return _status; }
  void SetStatus(UIAnimStatus status);
  bool IsAnimation() const { return _status == UIAnimStatus::IsShowing || _status == UIAnimStatus::IsHiding; }

  /// Only from `IsHide`. `actionOnHideCompleted` runs once, at the end of the next hide.
  void Show(Action actionOnShowStart = {}, Action actionOnShowCompleted = {}, Action actionOnHideCompleted = {});
  /// Unless forced, a panel that is hidden or hiding does nothing and never calls `onCompleted`.
  void Hide(Action onCompleted = {}, bool force = false);
  void SetShow() { Show(); }
  void SetHide(bool force = false) { Hide({}, force); }
  void SetActive(bool active) { GetObject().SetActive(active); }
  /// Jumps to the end of the show or hide that is under way.
  void CompleteAnimation();

  void ShowChilds();
  void HideChilds();

 private:
  void Awake() override;
  void Start() override;

  void FindParts();
  bool IsAnotherComingIn() const;
  void FinishHide(const Action& onCompleted);
  const std::vector<Ref<UIAnim>>& Followers();

  UIAnimStatus _status = UIAnimStatus::IsHide;
  Action actionOnHideCompleted;
  std::vector<Ref<UIAnim>> listAnimation;
  bool hasBeenShown = false;
};

/// Sits on the UI root, whose size tells the panels where the screen's edges are. The newest one wins, and
/// destroys the object of the one before it.
class UIAnimManager : public Component {
 public:
  static inline RunRef<UIAnimManager> instance;
  static inline RunRef<Transform> RootTransform;
  static inline RunRef<RectTransform> RootRectTransform;
  static inline RunRef<Transform> SafeAreaTransform;
  /// Every screen, and every popup, that has ever been shown.
  static inline RunLocal<std::vector<Ref<UIAnim>>> ScreenList;
  static inline RunLocal<std::vector<Ref<UIAnim>>> PopupList;
  static inline RunLocal<Vec2> startAnchoredPosition2D;

  /// The anchored position that puts the rectangle at that place.
  static Vec2 GetPosBy(const RectTransform& rectTransform, MovePosition position);
  static void StartDoRoutine(Routine routine);

 private:
  void Awake() override;

  void TakeRoot();
};

}  // namespace sky
