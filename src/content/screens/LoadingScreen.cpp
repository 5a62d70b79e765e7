/*
 * Builds the loading panel on a canvas of its own and fills in the fields of `UILoading`: the
 * animation, the posters and their image, the progress fill, the status text and the tips. The
 * panel slides in from the right edge and out to the left one. Its parts are added from back to
 * front: poster, shade, then heading, bar and wheel. The caller gets the component back.
 */
#include "content/screens/LoadingScreen.h"

#include "ads/AdsManagerUI.h"
#include "content/screens/StuntPosters.h"
#include "content/screens/kit/Kit.h"
#include "framework/UIAnim.h"
#include "platform/localization/Localization.h"
#include "platform/tween/TweenAnimation.h"
#include "shell/UILoading.h"

namespace sky {
namespace {

constexpr int SORT_ORDER = 500;

/// Keeps turning while the game is paused.
void AddSpinningWheel(Widget& parent, Place place) {
  auto& spin = Picture(parent, "Wheel", Icon::Wheel, place).GetObject().Add<TweenAnimation>();
  spin.kind = TweenAnimation::Kind::LocalRotateBy;
  // A full turn with linear easing ends at the angle it began from, so the loops join without a
  // jerk.
  spin.endValue = {0, 0, -360};
  spin.ease = Ease::Linear;
  spin.loops = LOOP_FOREVER;
  spin.isUnscaled = true;
}

}  // namespace

UILoading& BuildLoadingScreen(GameObject& parent) {
  Widget& panel = Group(ScreenCanvas(parent, "LoadingCanvas", SORT_ORDER), "UILoading");
  panel.Add<RectMask>();
  panel.Add<Image>().takesTaps = true;
  auto& loading = panel.Add<UILoading>();
  loading.anim = panel.Add<UIAnim>();
  loading.anim->positionStart = MovePosition::RightScreenEdge;
  loading.anim->positionOut = MovePosition::LeftScreenEdge;
  panel.Add<AdsManagerMrecHelper>();

  loading.sprites = StuntPosters();
  Widget& picture = Group(panel, "imageBackground", {});
  loading.imageBackground = picture.Add<Image>();
  auto& fitter = picture.Add<AspectRatioFitter>();
  fitter.mode = AspectMode::EnvelopeParent;
  // Takes the ratio from the first poster, so `StuntPosters` must give at least one.
  fitter.SetAspectRatio(loading.sprites.front()->AspectRatio());
  Picture(panel, "Shade", Theme::Fade({0, -1}), Across(Anchor::BOTTOM, 0, 340), Theme::INK.WithAlpha(0.85f))
      .preserveAspect = false;

  Label(panel, "Heading", "loading.title", At(Anchor::BOTTOM, {-300, 184}, Vec2(700, 70)), 56, WHITE, Anchor::LEFT);
  loading.imageFill = FillBar(panel, "imageFill", At(Anchor::BOTTOM, {0, 130}, Vec2(1300, 48)), Theme::AMBER);
  AddSpinningWheel(panel, CenteredAt(Anchor::BOTTOM, {612, 222}, Vec2(68)));
  loading.status = Label(panel, "status", "", At(Anchor::BOTTOM, {0, 46}, Vec2(1700, 64)), 38);
  // Gathers keys, not texts, by prefix: a new `loading.tip.` key joins in without a change here.
  for (const std::string& key : Localization::Keys()) {
    if (key.starts_with("loading.tip.")) loading.tipTricks.push_back(key);
  }
  return loading;
}

}  // namespace sky
