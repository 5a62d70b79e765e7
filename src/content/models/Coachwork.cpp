/*
 * Generates a car's meshes and its physical measurements from a CarDesign, whose cross-sections
 * along z are interpolated wherever a width or height is needed. The constructor lofts body and
 * cabin into the shell, copies that into the paint mesh, adds interior and exhausts, and finally
 * lets the design's own callback call the detailing methods. Stickers and lamps are projected onto
 * the shell, so it has to be complete before dressing starts. Traffic cars take the same path with
 * fewer vertices, tinted windows and no interior.
 */
#include "content/models/Coachwork.h"

#include <algorithm>

namespace sky {
namespace {

using namespace Swatch;
using Ring = std::vector<Vec3>;

// How far nose and tail extend beyond the outermost sections. The hull, the body, the number plate
// and the bumpers all use it, so they move together.
constexpr float END_BULGE = 0.1f;
constexpr float CROWN = 0.06f;  // how much higher the middle of the bonnet is than its edges
// Space between the tyre and the edge of the wheel arch.
constexpr float ARCH_GAP = 0.075f;
// Decals of a higher layer are lifted further, so that overlapping ones don't flicker: layer 2
// lies at 0.008, layer 3 at 0.012.
constexpr float LAYER_LIFT = 0.004f;
constexpr Color UNDERSIDE = Color::Hex(0x1A1A1E);
constexpr Color LOAD_BED = Color::Hex(0x4A4A52);
constexpr Color CLEAR_GLASS = Color::Hex(0x0E2740, 0.5f);
// Traffic cars have neither lining nor seats, so their windows don't use the half-transparent
// tint.
constexpr Color DARK_GLASS = Color::Hex(0x2C4A6B);

/// Completes a ring from its right half, whose two ends lie on the centre line.
Ring BothHalves(Ring ring) {
  // Walks back from the last point but one to the second, so that the two points on the centre
  // line aren't doubled. Ten points become 18. The ring needs at least two points, or the unsigned
  // index wraps around.
  for (size_t i = ring.size() - 2; i > 0; --i) ring.push_back(ring[i] * Vec3(-1, 1, 1));
  return ring;
}

// A shape on the centre line would land on top of its own mirror image, so it is drawn once.
void AddOnBothSidesIf(bool isOffCentre, MeshBuilder& part, const MeshBuilder::Shapes& shapes) {
  if (isOffCentre) {
    part.Mirrored(shapes);
  } else {
    shapes();
  }
}

/// The face of the right half that a face of a whole ring is, or mirrors.
int RightHalfFace(int face, size_t ringSize) { return std::min(face, static_cast<int>(ringSize) - 1 - face); }

}  // namespace

BodySection CarDesign::SectionAt(float z) const {
  // The search leaves out the first and last sections, so `next` has a neighbour before it and is
  // never past the end. For sections at -2, 0 and 2, a z of -3 picks the first pair and a z of 2
  // the last. This needs at least two sections, sorted by rising z.
  const auto next = std::ranges::upper_bound(sections.begin() + 1, sections.end() - 1, z, {}, &BodySection::z);
  const BodySection &a = next[-1], &b = *next;
  const float t = InverseLerp(a.z, b.z, z);
  return {z, Lerp(a.halfWidth, b.halfWidth, t), Lerp(a.bottom, b.bottom, t), Lerp(a.top, b.top, t),
          Lerp(a.hollow, b.hollow, t)};
}

// Derives the collision hull and the attachment points from the same numbers as the visible body,
// without building a mesh. The hull is a loose set of points, always added as left and right
// pairs.
CarDimensions CarDesign::Measure() const {
  constexpr float MIN_CLEARANCE = 0.3f, END_CLEARANCE = 0.5f, OPEN_HEADROOM = 0.85f;
  CarDimensions size{.wheelRadius = wheelRadius, .wheelWidth = wheelWidth, .seat = seat, .paint = paint};
  // The outer face of the tyres, which is the hull's widest extent at the axles.
  const float halfWidth = halfTrack + wheelWidth / 2;
  const auto addPair = [&size](float x, float y, float z) {
    size.hullPoints.insert(size.hullPoints.end(), {{-x, y, z}, {x, y, z}});
  };
  for (float axle : {rearAxle, frontAxle}) {
    const BodySection section = SectionAt(axle);
    // The lowest points are drawn in by 0.15 and never lie below 0.3, so the hull is narrower
    // underneath than at the height of 0.5.
    addPair(halfWidth - 0.15f, std::max(section.bottom, MIN_CLEARANCE), axle);
    addPair(halfWidth, END_CLEARANCE, axle);
    addPair(halfWidth - 0.05f, std::max(section.top, 2 * wheelRadius), axle);
  }
  for (const BodySection& end : {sections.front(), sections.back()}) {
    // copysign pushes each end outwards, which works as long as the tail has a negative z and the
    // nose a positive one.
    const float z = end.z + std::copysign(END_BULGE, end.z);
    addPair(halfWidth - 0.2f, std::max(end.bottom, END_CLEARANCE), z);
    // The extra 0.1 keeps the upper pair above the lower one even where the body's end is very
    // low.
    addPair(halfWidth - 0.2f, std::max(end.top, END_CLEARANCE + 0.1f), z);
  }
  if (cabin) {
    for (float z : {cabin->roofRear, cabin->roofFront}) addPair(cabin->roofHalfWidth, cabin->roof, z);
  } else {
    // An open car has no roof, so the points go above the seat to enclose the driver.
    for (float z : {seat.z - 0.4f, seat.z + 0.3f}) addPair(0.4f, seat.y + OPEN_HEADROOM, z);
  }
  // Has to follow the last addPair, since centre and size are taken from all the points.
  Bounds bounds;
  for (Vec3 point : size.hullPoints) bounds.Include(point);
  size.hullCenter = bounds.Center();
  size.hullSize = bounds.Size();
  // Fixes the order as front left, front right, rear left, rear right. BuildCarRig counts on 2 and
  // 3 being the rear wheels.
  for (int i = 0; i < 4; ++i)
    size.wheels[i] = {i % 2 ? halfTrack : -halfTrack, wheelRadius, i < 2 ? frontAxle : rearAxle};
  // A spot on the ground, 0.75 beyond the left tyres and level with the seat.
  size.door = {-halfWidth - 0.75f, 0, seat.z};
  size.engine = {0, SectionAt(engineZ).top + CROWN, engineZ};
  for (Vec3 mouth : exhausts) {
    size.exhausts.push_back(mouth);
    // A design lists an off-centre exhaust once, for one side. The mirrored one is added here just
    // as BuildExhausts draws it, so flames and pipes match.
    if (mouth.x != 0) size.exhausts.push_back(mouth * Vec3(-1, 1, 1));
  }
  return size;
}

// The order matters: the cabin reads the body's sections and joins the shell, the paint mesh
// receives the finished shell, and the design's callback comes last because its decals are
// projected onto that shell. Whatever is added to the paint mesh afterwards can't catch decals.
Coachwork::Coachwork(const CarDesign& carDesign, Detail level) : design(carDesign), detail(level) {
  BuildBody();
  if (design.cabin) BuildCabin(*design.cabin);
  paint.Append(shell);
  if (!IsTraffic()) BuildInterior();
  BuildExhausts();
  design.dress(*this);
}

float Coachwork::ArchRadius() const { return design.wheelRadius + ARCH_GAP; }

// Chooses where along z the body gets a ring: at the design's sections, around the wheel arches,
// and in between where a panel would be too long.
std::vector<float> Coachwork::Stations() const {
  std::vector<float> stations;
  for (const BodySection& section : design.sections) stations.push_back(section.z);
  const int archSteps = IsTraffic() ? 4 : 6;
  for (float axle : {design.rearAxle, design.frontAxle}) {
    if (!design.hasArches) break;
    // Equal steps of angle, not of length, put the stations closest together at the ends of the
    // arch, where its outline is steepest.
    for (int i = 0; i <= archSteps; ++i) stations.push_back(axle + ArchRadius() * std::cos(PI * i / archSteps));
  }
  std::ranges::sort(stations);
  // A long door needs vertices of its own for a dent to show.
  const float longestPanel = IsTraffic() ? 100 : 0.5f;
  // The list grows during the loop. A gap of 1.2 needs three parts, so a station goes in at 0.4;
  // the next pass sees the remaining 0.8, halves it, and the result is even thirds.
  for (size_t i = 1; i < stations.size(); ++i) {
    const float gap = stations[i] - stations[i - 1];
    if (gap > longestPanel)
      stations.insert(stations.begin() + i, stations[i - 1] + gap / std::ceil(gap / longestPanel));
  }
  return stations;
}

// Computes the body's outline at one z, from the middle of the deck down the right side to the
// middle of the floor, and mirrors it. The number and order of the points are fixed, because
// BuildBody lofts the rings point by point and colours faces by index.
std::vector<Vec3> Coachwork::BodyRing(float z) const {
  const auto [at, w, bottom, top, hollow] = design.SectionAt(z);
  float sill = bottom, edge = top;
  for (float axle : {design.rearAxle, design.frontAxle}) {
    if (!design.hasArches) break;
    const float along = std::abs(z - axle), radius = ArchRadius();
    // The circle of the arch around the hub. For a wheel radius of 0.35 the arch radius is 0.425,
    // so the sill rises to 0.775 above the axle and 0.651 at 0.3 from it. The small margin keeps a
    // station exactly on the arch's end at the normal sill despite rounding.
    if (along < radius - 0.001f) sill = design.wheelRadius + std::sqrt(radius * radius - along * along);
    edge = std::max(edge, design.wheelRadius + radius + 0.11f - 0.62f * along * along);  // swells over the wheel
  }
  // The insets below suit a body at least 0.7 in half width and 0.5 deep; smaller ones get them in
  // proportion, so the points don't cross.
  const float scale = std::min(1.0f, w / 0.7f), depth = std::min(1.0f, (top - bottom) / 0.5f);
  const float rim = w - 0.2f * scale, well = w - 0.42f * scale;
  const float deck = top + CROWN - hollow;
  // Keeps the top of the wheel well under the deck, which matters where a load bed lowers the
  // deck.
  const float wellTop = std::min(sill, deck - 0.04f);
  return BothHalves({
      {0, deck, z},
      {hollow > 0 ? rim - 0.03f : w * 0.5f, deck - 0.012f, z},
      {rim, edge + 0.015f, z},
      {w - 0.075f * scale, edge - 0.035f * depth, z},
      {w - 0.012f, std::max(edge - 0.14f * depth, sill + 0.03f), z},
      {w + 0.01f, std::max(Lerp(bottom, top, 0.45f), sill + 0.015f), z},
      {w - 0.04f, sill, z},
      {well, wellTop, z},
      {well, bottom, z},
      {0, bottom, z},
  });
}

void Coachwork::BuildBody() {
  // Faces are counted from the middle of the deck outwards. Face 2 is the first beyond the deck,
  // and face 6 starts at the sill. Both depend on the list of points in BodyRing.
  constexpr int FIRST_RIM_FACE = 2, FIRST_UNDERSIDE_FACE = 6;
  std::vector<Ring> rings;
  for (float z : Stations()) rings.push_back(BodyRing(z));
  // Each end closes in ever smaller rings, which round it off and give a head-on dent vertices to move.
  const auto closingRing = [](Ring ring, const BodySection& end, float inset, float bulge) {
    const Vec2 middle(0, (end.bottom + end.top + CROWN) / 2), half(end.halfWidth, middle.y - end.bottom);
    // Clamping at zero lets a huge inset collapse the ring into a single point instead of turning
    // it inside out.
    const Vec2 scale = glm::max(Vec2(0), 1.0f - Vec2(inset * 1.7f, inset) / half);
    for (Vec3& point : ring) point = {middle + (Vec2(point) - middle) * scale, end.z + std::copysign(bulge, end.z)};
    return ring;
  };
  // Copied before the loop, because each pass puts new rings at both ends and every closing ring
  // must start from the original outline.
  const Ring tail = rings.front(), nose = rings.back();
  // Inset and share of END_BULGE. The last entry, with its inset of 10, shrinks to a point at the
  // full bulge and so closes the body.
  const Vec2 closings[] = {{0.04f, 0.6f}, {0.14f, 0.92f}, {10, 1}};
  for (Vec2 step : closings) {
    rings.insert(rings.begin(), closingRing(tail, design.sections.front(), step.x, step.y * END_BULGE));
    rings.push_back(closingRing(nose, design.sections.back(), step.x, step.y * END_BULGE));
  }
  const int endRings = std::ssize(closings);
  shell.Crease(68).Loft(
      rings, {.faceColor = [&](int ring, int point) {
        // The strips made by the closing rings have no section of their own and stay white.
        if (ring < endRings || ring >= std::ssize(rings) - 1 - endRings) return WHITE;
        const int face = RightHalfFace(point, tail.size());
        // Sampled halfway between two rings, so a strip that borders a load bed is judged by its
        // own middle and not by one of its edges.
        const bool isHollow = design.SectionAt((rings[ring][0].z + rings[ring + 1][0].z) / 2).hollow > 0;
        return face >= FIRST_UNDERSIDE_FACE ? UNDERSIDE : isHollow && face < FIRST_RIM_FACE ? LOAD_BED : WHITE;
      }});
}

void Coachwork::BuildCabin(const CabinShape& cabin) {
  // Level rings, from the middle of the rear window round the right side to the middle of the windscreen.
  const auto ringAt = [&](float rise, float lift, float inset) {
    // Bends the sides outwards: nothing at the base and the roof edge, 0.05 halfway up. A positive
    // inset draws the ring in, a negative one pushes it out.
    const float swell = 0.05f * std::sin(PI * rise) - inset;
    const float rear = Lerp(cabin.rear, cabin.roofRear, rise) - swell;
    const float front = Lerp(cabin.front, cabin.roofFront, rise) + swell;
    // The rear pillar's front edge stays at least 0.12 ahead of the rear window, beyond the ring's
    // fixed point at 0.11.
    const float blind = std::max(rear + 0.12f, Lerp(cabin.rear, cabin.roofRear, 0.4f + 0.6f * rise) + cabin.rearPillar);
    // Limits the middle pillar so that its two edges, 0.035 to either side, can't pass the rear
    // pillar or the windscreen's corner. Otherwise the ring would fold back on itself.
    const float pillar = glm::clamp(cabin.pillar, blind + 0.04f, front - 0.26f);
    const auto point = [&](float share, float narrowing, float z) {
      const BodySection below = design.SectionAt(z);
      const float w = Lerp(below.halfWidth - 0.13f, cabin.roofHalfWidth, rise) + swell * 0.5f - inset * 0.5f;
      // Follows the body at the base, so the cabin fits a sloping deck, and levels out to the roof
      // as `rise` goes to 1.
      return Vec3(w * share - narrowing, Lerp(below.top + CROWN + 0.012f, cabin.roof - 0.09f, rise) + lift, z);
    };
    return BothHalves({point(0, 0, rear), point(1, 0.15f, rear + 0.03f), point(1, 0.02f, rear + 0.11f),
                       point(1, 0, blind), point(1, 0, pillar - 0.035f), point(1, 0, pillar + 0.035f),
                       point(1, 0, front - 0.21f), point(1, 0.07f, front - 0.12f), point(0.5f, 0, front - 0.03f),
                       point(0, 0, front)});
  };

  // The first ring is a skirt, wider and 0.13 lower than the base, which sinks into the body and
  // leaves no gap. The next three span the windows, and the last two round off the roof.
  std::vector<Ring> rings{ringAt(0, -0.13f, -0.04f), ringAt(0, 0, 0),         ringAt(0.5f, 0, 0),
                          ringAt(1, 0, 0),           ringAt(1, 0.05f, 0.06f), ringAt(1, 0.08f, 0.22f)};
  const Vec3 summit(0, cabin.roof + 0.005f, (cabin.roofRear + cabin.roofFront) / 2);
  // A ring with all its points at the summit closes the roof. It needs as many points as the
  // others to be lofted with them.
  rings.emplace_back(rings[0].size(), summit);

  const size_t ringSize = rings[0].size();
  // Only the strips between base and roof edge hold windows. The table lists the faces of the
  // right half from rear to front: rear window, rear pillar in two parts, side windows around the
  // middle pillar, front pillar, and two for the windscreen.
  const auto isWindow = [ringSize](int ring, int point) {
    constexpr bool GLAZED[] = {true, false, false, true, false, true, false, true, true};
    return (ring == 1 || ring == 2) && GLAZED[RightHalfFace(point, ringSize)];
  };
  constexpr int MIDDLE_PILLAR = 4;
  // Shell and glass are lofted from the same rings with opposite masks, so each pane fills exactly
  // the opening left for it.
  shell.Crease(60).Loft(rings, {.faceColor = [&](int ring, int point) {
                          const bool isPillar =
                              (ring == 1 || ring == 2) && RightHalfFace(point, ringSize) == MIDDLE_PILLAR;
                          return isWindow(ring, point) ? CLEAR : isPillar ? UNDERSIDE : WHITE;
                        }});
  const Color tint = IsTraffic() ? DARK_GLASS : CLEAR_GLASS;
  glass.Loft(rings, {.faceColor = [&](int ring, int point) { return isWindow(ring, point) ? tint : CLEAR; }});
  // In the lining below, strip 1 runs straight from the roof edge to the base, so the same window
  // test keeps its openings in line with the glass.
  if (IsTraffic()) return;

  // The lining runs from the top down, so that it faces inwards.
  trim.Loft({Ring(ringSize, summit - UP * 0.04f), rings[3], rings[1]},
            {.faceColor = [&](int ring, int point) { return isWindow(ring, point) ? CLEAR : GRAPHITE; }});
  // Flattening the base ring onto the centre line gives the loft a sheet that covers the cabin's
  // opening at the height of the window sills.
  Ring centreLine = rings[1];
  for (Vec3& point : centreLine) point.x = 0;
  trim.Paint(RUBBER).Loft({rings[1], centreLine});
}

void Coachwork::BuildInterior() {
  const Vec3 seat = design.seat;
  const auto addSeat = [&] {
    trim.At(seat + Vec3(0, 0, -0.2f), {-8, 0, 0}, [&] {
      trim.Paint(GRAPHITE).Box({0, 0.2f, 0}, {0.42f, 0.46f, 0.1f}, 0.04f);
    });
  };
  // An off-centre driver's seat gets a matching passenger seat; a central one stays single. The
  // steering wheel below is never mirrored.
  AddOnBothSidesIf(seat.x != 0, trim, addSeat);
  trim.At(seat + Vec3(0, 0.33f, 0.36f), {-65, 0, 0}, [&] {
    trim.Paint(INK).Torus({}, 0.14f, 0.022f, 10, 3).Box({}, {0.27f, 0.02f, 0.05f});
  });
}

void Coachwork::BuildExhausts() {
  for (Vec3 mouth : design.exhausts) {
    const auto addPipe = [&] {
      trim.At(mouth, {-90, 0, 0}, [&] {
        // Turned by -90 degrees, the pipe's axis points backwards. It starts 0.35 inside the body,
        // and its last, dark surface lies 0.02 behind the rim, which makes the mouth look hollow.
        trim.Lathe({{0.065f, -0.35f}, {0.075f, 0}, {0.055f, 0}, {0, -0.02f}}, 8, {CHROME, CHROME, INK});
      });
    };
    AddOnBothSidesIf(mouth.x != 0, trim, addPipe);
  }
}

void Coachwork::Project(MeshBuilder& part, Side side, const Outline& outline, int layer) {
  // Each plane starts just short of the faces it is meant for, so that nothing lands inside a wheel arch.
  const auto plane = [](Vec3 x, Vec3 y, Vec3 z, float distance) {
    // The columns are the outline's x and y axes, the direction the decal faces, and an origin
    // moved along that direction.
    return Mat4(Vec4(x, 0), Vec4(y, 0), Vec4(z, 0), Vec4(z * distance, 1));
  };
  // The order must match the Side enum, whose value is the index. On the flank an outline's x runs
  // along the car; on top its y does. The last plane starts just above the roof edge at roof -
  // 0.09, so only the roof catches its decals.
  const Mat4 planes[] = {
      plane(RIGHT, UP, FORWARD, design.frontAxle),
      plane(RIGHT, UP, -FORWARD, -design.rearAxle),
      plane(FORWARD, UP, RIGHT, design.hasArches ? design.halfTrack - 0.18f : 0),
      plane(RIGHT, FORWARD, UP, 0),
      plane(RIGHT, FORWARD, UP, design.cabin ? design.cabin->roof - 0.088f : 0),
  };
  const auto project = [&] {
    part.At(planes[static_cast<int>(side)], [&] { part.Decal(shell, outline, LAYER_LIFT * layer); });
  };
  // An outline wholly to the right of the centre is mirrored, one that touches or crosses it is
  // drawn once. A flank is always mirrored, as x there is a position along the car.
  const bool isOffCentre = side == Side::Flank || std::ranges::all_of(outline, [](Vec2 p) { return p.x > 0; });
  AddOnBothSidesIf(isOffCentre, part, project);
}

void Coachwork::Sticker(Side side, const Outline& outline, Color color, int layer) {
  Project(trim.Paint(color), side, outline, layer);
}

void Coachwork::Lamp(Side side, const Outline& outline, Color color, int layer) {
  Project(lamps.Paint(color), side, outline, layer);
}

// The dark disc is 0.025 larger than the lamp, which leaves a rim showing around it.
void Coachwork::RoundLamp(Side side, Vec2 center, float radius, Color color) {
  Sticker(side, OvalOutline(center, Vec2(radius + 0.025f), 10), INK, 2);
  Lamp(side, OvalOutline(center, Vec2(radius), 10), color);
}

void Coachwork::Grille(Side side, Vec2 center, Vec2 size, int bars, Color barColor) {
  Sticker(side, RectOutline(center, size, std::min(0.04f, size.y / 3)), INK, 2);
  for (int i = 1; i <= bars; ++i) {
    // Spaces the bars evenly without touching the edges: three bars in a height of 0.2 lie at
    // -0.05, 0 and 0.05 from the middle.
    const float y = center.y + size.y * (float(i) / (bars + 1) - 0.5f);
    Sticker(side, RectOutline({center.x, y}, {size.x - 0.08f, 0.018f}), barColor, 3);
  }
}

void Coachwork::NumberPlate(float height) {
  const Vec3 center(0, height, design.sections.front().z - END_BULGE - 0.005f);
  // The ivory plate is smaller but 0.01 deeper than the dark one, so it shows inside a frame.
  trim.Paint(INK).Box(center, {0.46f, 0.16f, 0.04f}).Paint(IVORY).Box(center, {0.42f, 0.125f, 0.05f});
  if (IsTraffic()) return;
  for (float x : {-0.14f, -0.075f, -0.01f, 0.085f, 0.15f}) {
    // The marks lie 0.004 behind the ivory plate's face, which is 0.025 from the centre.
    const Vec3 mark = center + Vec3(x, 0, -0.029f), up(0, 0.035f, 0), right(0.02f, 0, 0);
    trim.Paint(NAVY).Quad(mark - right - up, mark - right + up, mark + right + up, mark + right - up);
  }
}

void Coachwork::Stripe(float x, float width, Color color) {
  // The length of 20 simply outruns the car; the decal covers only what the shell has below it. A
  // stripe at x = 0.3 with a width of 0.2 is doubled on the other side, one at x = 0 is not.
  Sticker(Side::Top, RectOutline({x, 0}, {width, 20}), color);
}

void Coachwork::Door(float rear, float front) {
  // Both seams and the handle use the section at the rear edge, so the door's height stays
  // constant even if the body changes towards the front.
  const BodySection section = design.SectionAt(rear);
  const float low = section.bottom + 0.1f, high = section.top - 0.03f;
  for (float z : {rear, front}) {
    Sticker(Side::Flank, RectOutline({z, (low + high) / 2}, {0.014f, high - low}), INK, 2);
  }
  trim.Paint(CHROME).Mirrored([&] {
    trim.Box({section.halfWidth, section.top - 0.17f, rear + 0.17f}, {0.04f, 0.035f, 0.16f});
  });
}

void Coachwork::Roundel(Vec2 center, float radius, Color starColor) {
  Sticker(Side::Flank, OvalOutline(center, Vec2(radius), 14), IVORY, 3);
  const Outline star = StarOutline(center, radius * 0.8f, radius * 0.34f);
  // Cuts the star into one kite per tip, each made of the centre, the inner point before, the tip
  // and the inner point after. Tips have even indices, and the modulo lets the first tip reach
  // back to the last point.
  for (size_t tip = 0; tip < star.size(); tip += 2) {
    Sticker(Side::Flank, {center, star[(tip + star.size() - 1) % star.size()], star[tip], star[tip + 1]}, starColor, 4);
  }
}

void Coachwork::Bumper(Side side, float height, float thickness, Color color) {
  const bool isFront = side == Side::Front;
  const BodySection end = isFront ? design.sections.back() : design.sections.front();
  const float outwards = isFront ? 1 : -1, cornerZ = end.z - outwards * 0.22f;
  // Sinks the tube slightly into the body, in proportion to its thickness, so that no gap opens
  // behind it.
  const float sink = thickness * 0.15f, w = end.halfWidth - sink, tip = end.z + outwards * (END_BULGE - sink);
  const Ring right{{w * 0.6f, 0, tip},
                   {w - 0.06f, 0, tip - outwards * 0.04f},
                   {w + 0.02f, 0, end.z - outwards * 0.04f},
                   {design.SectionAt(cornerZ).halfWidth - sink * 2, 0, cornerZ}};
  Ring path;
  for (Vec3 point : right) {
    path.push_back(point);
    // Growing the path at both ends turns the right half, listed from the middle outwards, into
    // one line from the left corner to the right.
    path.insert(path.begin(), point * Vec3(-1, 1, 1));
  }
  trim.Paint(color).Crease(70).At({0, height, 0}, {}, [&] { trim.Tube(path, thickness / 2); });
  // Puts the crease angle back, since later shapes in the trim mesh would otherwise be smoothed
  // like the bumper.
  trim.Crease(MeshBuilder::CREASED);
}

void Coachwork::ArchFlares(MeshBuilder& part, Color color, float reach) {
  constexpr int STEPS = 11;
  constexpr float OVERRUN = 0.18f;  // radians below the hub
  for (float axle : {design.rearAxle, design.frontAxle}) {
    std::vector<Ring> rings;
    for (int i = 0; i <= STEPS; ++i) {
      const float angle = Lerp(-OVERRUN, PI + OVERRUN, float(i) / STEPS);
      const float w = design.SectionAt(axle).halfWidth;
      const auto point = [&](float x, float radius) {
        return Vec3(w + x, design.wheelRadius + radius * std::sin(angle), axle - radius * std::cos(angle));
      };
      // Just inside the edge of the arch, so the flare covers it and still clears the tyre by
      // 0.05.
      const float inner = ArchRadius() - 0.025f;
      rings.push_back(
          {point(-0.08f, inner + 0.11f), point(reach, inner + 0.06f), point(reach, inner), point(-0.08f, inner)});
    }
    part.Paint(color).Mirrored([&] { part.Loft(rings, {.closed = false}); });
  }
}

// Needs a design with a cabin, whose front edge sets the position.
void Coachwork::Mirrors() {
  const BodySection at = design.SectionAt(design.cabin->front - 0.33f);
  const Vec3 center(at.halfWidth + 0.04f, at.top + 0.14f, at.z);
  paint.Paint(WHITE).Mirrored([&] { paint.Box(center, {0.2f, 0.12f, 0.09f}, 0.03f); });
  trim.Mirrored([&] {
    trim.Paint(INK).Beam(center, center - Vec3(0.19f, 0.13f, 0), {0.04f, 0.04f});
    // The glass ends 0.048 behind the centre and the housing 0.045, so it shows on the rear face.
    trim.Paint(0xBFE0F5).Box(center - Vec3(0, 0, 0.043f), {0.14f, 0.065f, 0.01f});
  });
}

void Coachwork::Wing(Vec3 center, float span, float chord, Color color, Color plateColor) {
  // The posts lean forwards on their way down, so the body's height is taken 0.15 ahead of the
  // wing, near their feet, and they sink in by 0.02.
  const float half = chord / 2, foot = design.SectionAt(center.z + 0.15f).top - 0.02f;
  // Keeps the posts on the body where the wing is much wider than the tail.
  const float postX = std::min(span * 0.28f, design.SectionAt(center.z).halfWidth * 0.6f);
  // Seen from the side, with X pointing forwards.
  trim.At(center, {0, -90, 0}, [&] {
    trim.Paint(color).Extrude(
        {{half, -0.02f}, {half * 0.6f, 0.02f}, {-half * 0.3f, 0.035f}, {-half, 0.08f}, {-half, 0.05f}, {0, -0.035f}},
        -span / 2, span / 2);
    for (float side : {-1.0f, 1.0f}) {
      const float drop = foot - center.y;
      trim.Paint(plateColor)
          .Extrude({{half, -0.09f}, {half * 0.7f, 0.05f}, {-half - 0.05f, 0.14f}, {-half, -0.09f}}, side * span / 2,
                   side * (span / 2 + 0.03f));
      trim.Paint(INK).Extrude({{0.06f, 0}, {-0.06f, 0}, {0.08f, drop}, {0.26f, drop}}, side * postX,
                              side * (postX + 0.035f));
    }
  });
}

void Coachwork::Diffuser(float halfWidth) {
  const BodySection tail = design.sections.front();
  const Vec3 center(0, tail.bottom + 0.04f, tail.z + 0.04f);
  trim.Paint(INK).Box(center, {2 * halfWidth, 0.16f, 0.3f}, 0.03f);
  // The fins reach 0.045 below the box and slightly behind it, which is the part of them that
  // shows.
  for (float share : {-0.45f, -0.15f, 0.15f, 0.45f}) {
    trim.Paint(GRAPHITE).Box(center + Vec3(share * halfWidth, -0.04f, -0.03f), {0.025f, 0.17f, 0.3f});
  }
}

// Always drawn as a pair, so the centre given is that of the right lamp.
void Coachwork::SpotLamp(Vec3 center, float radius) {
  trim.Paint(INK).Mirrored([&] { trim.Cone(center - FORWARD * radius, center, radius * 0.6f, radius, 8); });
  lamps.Paint(0xFFF2B8).Mirrored([&] { lamps.Cone(center, center + FORWARD * 0.025f, radius * 0.82f, 0, 8); });
}

// Three arms join each hub to the body: two low ones spread 0.28 forwards and back, and one to the
// upper edge. They start 0.1 inside the middle of the tyre's track.
void Coachwork::Wishbones() {
  for (float axle : {design.rearAxle, design.frontAxle}) {
    const Vec3 hub(design.halfTrack - 0.1f, design.wheelRadius, axle);
    const BodySection body = design.SectionAt(axle);
    trim.Paint(GRAPHITE).Mirrored([&] {
      for (float along : {-0.28f, 0.28f}) {
        trim.Beam(hub, {body.halfWidth - 0.12f, body.bottom + 0.12f, axle + along}, {0.06f, 0.04f});
      }
      trim.Beam(hub, {body.halfWidth - 0.12f, body.top - 0.08f, axle}, {0.04f, 0.04f});
    });
  }
}

}  // namespace sky
