/*
 * Fits root canvases to the screen and ties layout, input and drawing to the frame. The first
 * enabled canvas creates the WidgetSystem, whose subscriptions call RefreshAll before taps are
 * routed and again before drawing, so both work on current rectangles. The scale comes from the
 * CanvasScaler, if there is one.
 */
#include "platform/widgets/Canvas.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Registry.h"
#include "platform/render/DrawList2D.h"
#include "platform/widgets/CanvasDrawing.h"
#include "platform/widgets/InputRouter.h"
#include "platform/widgets/Layout.h"

namespace sky {
namespace {

/// Hooks the widgets into the frame, from the first canvas on.
struct WidgetSystem {
  WidgetSystem() {
    App::Current().On(Phase::Input).Subscribe([] {
      Canvas::RefreshAll();
      InputRouter::Current().RouteFrame();
    });
    App::Current().On(Phase::Layout).Subscribe(&Canvas::RefreshAll);
    DrawList2D::OnFill().Subscribe([](DrawList2D& list) {
      Canvas::RefreshAll();
      DrawCanvases(list);
    });
  }

  Int2 fittedSize;
};

RunLocal<WidgetSystem> widgetSystem;

// At least one pixel each way, so that no scale becomes 0 and is then divided by.
Vec2 ScreenSize() { return glm::max(App::Current().facts.screenSize, 1); }

}  // namespace

void Canvas::RefreshAll() {
  const Int2 size = App::Current().facts.screenSize;
  if (std::exchange(widgetSystem->fittedSize, size) != size) {
    // Loops over a copy, which stays valid if the registry changes meanwhile. Layout rules follow,
    // as they depend on the new sizes.
    for (Canvas* canvas : std::vector(Registry<Canvas>::All())) canvas->FitToScreen();
  }
  LayoutRule::ApplyAllDue();
}

bool Canvas::IsRoot() const {
  const GameObject* parent = GetObject().Parent();
  return !parent || !parent->GetInParents<Canvas>();
}

float Canvas::ScaleFactor() const {
  if (!IsRoot()) return GetObject().Parent()->GetInParents<Canvas>()->ScaleFactor();
  const CanvasScaler* scaler = Get<CanvasScaler>();
  return scaler ? scaler->Scale() : 1;
}

void Canvas::FitToScreen() {
  if (!IsRoot()) return;
  const float scale = ScaleFactor();
  GetTransform().SetLocalScale(Vec3(scale));
  // On a 1280 by 720 screen at a scale of 2/3, the rectangle is 1920 by 1080 units.
  GetRectTransform().Pin(Anchor::CENTER, {}, ScreenSize() / scale);
}

void Canvas::OnAdded() {
  WidgetComponent::OnAdded();
  FitToScreen();
}

void Canvas::OnEnable() {
  static_cast<void>(*widgetSystem);
  Registry<Canvas>::Add(this);
  FitToScreen();
}

void Canvas::OnDisable() { Registry<Canvas>::Remove(this); }

float CanvasScaler::MatchWidthOrHeight() const {
  const Vec2 scales = ScreenSize() / REFERENCE_SIZE;
  // The smaller scale wins: 2400 by 1080 gives 1.25 and 1, so the height is matched and the canvas
  // is 2400 units wide.
  return match.value_or(scales.x < scales.y ? 0 : 1);
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
  match = Clamp01(value);
  if (Canvas* canvas = Get<Canvas>()) canvas->FitToScreen();
}

float CanvasScaler::Scale() const {
  // A geometric blend, so that twice as wide and half as high is the same scale at a match of 0.5.
  const Vec2 scales = ScreenSize() / REFERENCE_SIZE;
  return std::pow(scales.x, 1 - MatchWidthOrHeight()) * std::pow(scales.y, MatchWidthOrHeight());
}

void CanvasScaler::OnAdded() {
  // The scaler may arrive after its canvas was fitted without one.
  if (Canvas* canvas = Get<Canvas>()) canvas->FitToScreen();
}

}  // namespace sky
