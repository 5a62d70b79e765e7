/*
 * Each frame compares the canvas rectangle with the last one seen, and a change to a usable size
 * sets off the rest. UpdateUIScreenRect derives the orientation and the ratio, then
 * CheckScaleRatio sets the scaler from a table row and raises one shape event, and onSizeChanged
 * comes last.
 */
#include "shell/ScreenUtils.h"

#include <algorithm>
#include <numeric>

#include "platform/core/App.h"
#include "platform/core/Format.h"
#include "platform/widgets/Canvas.h"

namespace sky {

void ScreenUtils::OnValidate() {
  if (deviceScreenRatioScales.empty()) {
    deviceScreenRatioScales = {{"", {12, 9}, 0}, {"", {15, 9}, 0.4f}, {"", {18, 9}, 0.6f}, {"", {21, 9}, 0.8f}};
  }
  for (auto& row : deviceScreenRatioScales) row.name = fmt::format("{}:{}", row.ratio.x, row.ratio.y);
}

void ScreenUtils::UpdateUIScreenRect() {
  const Int2 screen = App::Current().facts.screenSize;
  // A screen of 1920 by 1080 has the divisor 120 and reduces to 16:9. The lower bound of 1 avoids
  // dividing by zero when both sides are 0.
  const Vec2 reduced = screen / std::max(Factor(screen.x, screen.y), 1);
  const Vec2 size = uiRect.size;
  const bool isLandscape = size.x > size.y;
  currentOrientation = isLandscape ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
  screenRatio = isLandscape ? size.x / size.y : size.y / size.x;
  uiScreenRect = UIScreenRect{size, uiRect.position, isLandscape ? reduced : Vec2(reduced.y, reduced.x)};
  CheckScaleRatio();
  onSizeChanged.Raise(size);
}

void ScreenUtils::CheckScaleRatio() {
  if (!deviceScreenRatioScales.empty()) {
    const DeviceScreenRatioScale& row = ChooseRow();
    if (canvasScaler) canvasScaler->SetMatchWidthOrHeight(row.scale);
    Log::Info("Screen " + EnumName(*currentOrientation) + " scaleRatio " + NumberText(row.RatioScale()) +
              " screenRatio " + NumberText(screenRatio));
  }
  // The first limit that holds wins, so the order must stay ascending: 16:9 is about 1.78, which
  // raises is159 with 1.
  if (screenRatio <= 1.44f) return is129.Raise(1.12f);
  if (screenRatio <= 1.79f) return is159.Raise(1);
  if (screenRatio <= 2.07f) return is189.Raise(0.95f);
  is219.Raise(0.9f);
}

int ScreenUtils::Factor(int a, int b) { return std::gcd(a, b); }

void ScreenUtils::Awake() {
  if (!uiRectTransform) uiRectTransform = GetObject().GetInChildren<RectTransform>();
  if (!canvasScaler) canvasScaler = Get<CanvasScaler>();
}

void ScreenUtils::LateUpdate() {
  const auto isSame = [](Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; };
  const Rect now = uiRectTransform->GetRect();
  if (isSame(now.size, uiRect.size) && isSame(now.position, uiRect.position)) return;
  uiRect = now;
  // An empty rectangle is remembered but not used, since the ratio divides by a side.
  if (now.size.x > 0 && now.size.y > 0) UpdateUIScreenRect();
}

const ScreenUtils::DeviceScreenRatioScale& ScreenUtils::ChooseRow() const {
  // The chosen row rescales the rectangle; without slack, rounding could flip a screen between two rows for ever.
  constexpr float SLACK = 1e-5f;
  const auto& rows = deviceScreenRatioScales;
  const auto wideEnough =
      std::ranges::find_if(rows, [this](const auto& row) { return row.RatioScale() + SLACK >= screenRatio; });
  const Int2 screen = App::Current().facts.screenSize;
  // Portrait takes the row before the first wide enough one. With the usual rows a ratio of 1.78
  // first fits 18:9, so portrait gets 15:9 with 0.4 and landscape 18:9 with 0.6.
  if (screen.x < screen.y) return wideEnough == rows.begin() ? rows.back() : wideEnough[-1];
  return wideEnough == rows.end() ? rows.back() : *wideEnough;
}

}  // namespace sky
