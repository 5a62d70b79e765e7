/*
 * Walks every enabled canvas in sort order and turns its widgets into triangles in screen space.
 * DrawTree goes depth first, a parent before its children, and passes DrawState by value, so tint,
 * clip and press reach descendants but never siblings. Each graphic draws through a QuadWriter,
 * which applies that state and hands the shapes to the DrawList2D.
 */
#include "platform/widgets/CanvasDrawing.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Registry.h"
#include "platform/render/DrawList2D.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/WidgetQuery.h"

namespace sky {
namespace {

constexpr float PRESSED_SHADE = 0.9f;
constexpr Color SWITCHED_OFF_TINT{0.6f, 0.6f, 0.66f, 1};

/// What a widget inherits from those above it.
struct DrawState {
  float canvasScale;
  Rect clip;
  bool isMasked = false;
  Color tint;
  /// The look of a press, in screen space. It is only drawn, so it never fights a tween or moves a tap area.
  glm::mat3 press{1};
  const GameObject* face = nullptr;
  float faceDrop = 0;  // pixels
};

glm::mat3 ScaleAndMove(float scale, Vec2 offset) { return {Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(offset, 1)}; }

// Rectangles that don't meet give a size of 0, never a negative one.
Rect Intersection(Rect a, Rect b) {
  const Vec2 min = glm::max(a.position, b.position);
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

void ApplyLookOf(const Control& control, DrawState& state) {
  if (!control.IsInteractable() && control.TakesTaps()) state.tint = state.tint * SWITCHED_OFF_TINT;
  const float amount = control.PressAmount();
  if (amount == 0 || control.pressShrink == 0) return;
  const float shrink = control.pressShrink * amount;
  // Scales about the control's own screen point, which stays put. With a shrink of 0.04 and the
  // point at x 100, an x of 200 goes to 192 + 4 = 196.
  state.press *= ScaleAndMove(1 - shrink, WidgetQuery::ScreenPoint(control.GetObject()) * shrink);
  state.tint = state.tint.Shaded(Lerp(1.0f, PRESSED_SHADE, amount));
  state.face = control.face.Get();
  state.faceDrop = control.pressDepth * amount * state.canvasScale;
}

void DrawTree(const Widget& widget, const Canvas& canvas, DrawState state, DrawList2D& list) {
  // The face is met further down the walk than its control, and whatever lies under it sinks
  // along.
  if (&widget == state.face) state.press *= ScaleAndMove(1, {0, -state.faceDrop});

  Graphic* graphic = nullptr;
  const RectMask* mask = nullptr;
  for (const auto& owned : widget.Components()) {
    Component* component = owned.get();
    // A nested canvas ends the walk here, as DrawCanvases draws it by itself. The test comes
    // before the one for being enabled, so a disabled nested canvas hides its widgets instead of
    // lending them to this one.
    if (component != &canvas && dynamic_cast<Canvas*>(component)) return;
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* found = dynamic_cast<Graphic*>(component)) {
      graphic = found;
    } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
      state.tint.a *= group->Alpha();
    } else if (const auto* control = dynamic_cast<Control*>(component)) {
      ApplyLookOf(*control, state);
    } else if (!mask) {
      mask = dynamic_cast<RectMask*>(component);
    }
  }
  // Alpha only multiplies on the way down, so nothing below could show.
  if (state.tint.a <= 0) return;

  if (graphic && graphic->Alpha() > 0) {
    const Mat4& world = widget.GetTransform().Matrix();
    // Keeps the x and y axes and the position of the world matrix, and drops depth.
    const glm::mat3 toScreen{Vec3(Vec2(world[0]), 0), Vec3(Vec2(world[1]), 0), Vec3(Vec2(world[3]), 1)};
    // Without a mask the list needs no clip, but the writer still gets the screen's rectangle to
    // skip what lies outside.
    list.SetClip(state.isMasked ? std::optional(state.clip) : std::nullopt);
    QuadWriter writer(list, state.press * toScreen, state.tint, state.canvasScale, state.clip);
    graphic->Draw(writer);
  }
  // Set after the widget's own graphic is drawn, so a mask cuts only its children.
  if (mask) {
    state.clip = Intersection(state.clip, mask->GetRectTransform().ScreenBounds());
    state.isMasked = true;
  }
  for (const GameObject* child : widget.Children()) {
    if (child->IsActive()) DrawTree(*child, canvas, state, list);
  }
}

}  // namespace

QuadWriter::QuadWriter(DrawList2D& drawList, const glm::mat3& localToScreen, Color groupTint, float canvasScale,
                       Rect clipRect)
    : list(drawList), toScreen(localToScreen), tint(groupTint), pixelsPerUnit(canvasScale), clip(clipRect) {
  // Turning, a punch or a press moves the diagonal away from the canvas scale. At a scale of 1.5,
  // a press of 0.04 makes it 1.44, and snapping stops.
  isOnPixelGrid = std::abs(toScreen[0].x - pixelsPerUnit) + std::abs(toScreen[1].y - pixelsPerUnit) < 1e-5f;
}

// At 2 pixels per unit and no offset, 10.3 lands on 20.6, is rounded to 21 and comes back as 10.5.
Vec2 QuadWriter::Snap(Vec2 point) const {
  if (!isOnPixelGrid) return point;
  const Vec2 screen = ToScreen(point);
  return point + (glm::floor(screen + 0.5f) - screen) / pixelsPerUnit;
}

void QuadWriter::Add(Rect rect, const TextureRegion& region, Color color) {
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  constexpr std::array<Vec2, 4> CORNERS{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  std::array<Vertex2D, 4> quad;
  Vec2 min(1e9f), max(-1e9f);
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {ToScreen(rect.position + rect.size * CORNERS[i]), region.uv.position + region.uv.size * CORNERS[i],
               color * tint};
    min = glm::min(min, quad[i].position);
    max = glm::max(max, quad[i].position);
  }
  // Tests the bounding box of the four corners, which also holds for a turned quad. One that is
  // partly inside is added whole.
  const Vec2 seen = Intersection({min, max - min}, clip).size;
  if (seen.x > 0 && seen.y > 0) list.AddQuad(region.texture, quad);
}

void QuadWriter::AddFan(Rect rect, std::span<const Vec2> points, const TextureRegion& region, Color color) {
  std::vector<Vertex2D> corners;
  std::vector<uint32_t> triangles;
  for (const Vec2& point : points) {
    const auto index = static_cast<uint32_t>(corners.size());
    // Four points give the triangles 0, 1, 2 and 0, 2, 3; fewer than three give none. The outline
    // has to be visible in full from the first point, as a convex one is.
    if (index >= 2) triangles.insert(triangles.end(), {0, index - 1, index});
    corners.push_back(
        {ToScreen(rect.position + rect.size * point), region.uv.position + region.uv.size * point, color * tint});
  }
  list.AddTriangles(region.texture, corners, triangles);
}

void DrawCanvases(DrawList2D& list) {
  std::vector<Canvas*> canvases = Registry<Canvas>::All();
  // Stable, so that equals keep the registry's order. It sorts a copy and leaves the registry
  // alone.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
  const Rect screen{{}, App::Current().facts.screenSize};
  for (const Canvas* canvas : canvases) {
    const GameObject* parent = canvas->GetObject().Parent();
    // The walk starts at the canvas, so the groups above a nested one must be counted here. Masks
    // above it are not, which lifts it out of them.
    const Color tint = WHITE.WithAlpha(parent ? WidgetQuery::GroupAlpha(*parent) : 1);
    DrawTree(canvas->GetObject(), *canvas, {.canvasScale = canvas->ScaleFactor(), .clip = screen, .tint = tint}, list);
  }
  list.SetClip({});
}

}  // namespace sky
