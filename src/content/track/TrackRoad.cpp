#include "content/track/TrackRoad.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "content/models/ModelKit.h"
#include "content/track/TrackModels.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Occlusion.h"
#include "platform/render/Renderer.h"

namespace sky {
namespace {

// Metres.
constexpr struct {
  float sideDepth = 1.6f;
  float kerbWidth = 1.3f;
  float laneWidth = 5.6f;
  float markWidth = 0.28f;
  float paintLift = 0.06f;
  float chevronRun = 84;  // before a lip
  float chevronSpacing = 14;
  float landingBand = 12;
  float targetGap = 2;         // between a landing's band and its target
  float targetShare = 0.6f;    // of the road's half width, that the target reaches to either side
  float targetStretch = 2.2f;  // along the road, so that it reads from a lip far above and behind it
  float detailDistance = 330;
  float pylonSpacing = 190;
  float signedRadius = 420;  // tighter curves get arrow boards
} ROAD;

// Samples.
constexpr int CHUNK = 72;
constexpr int STRIPE = 2;
constexpr int FAR_RING = 6;
constexpr int SIGN_SPACING = 12;
constexpr int FLAG_SPACING = 24;

/// A twisted road is cut into this many strips, so that its facets are too small to feel.
constexpr int TWIST_STRIPS = 8;

// The boxes that hide what lies behind the road keep within its slab, as it is drawn from near and from afar: from
// metres under its surface and in from its edges, along stretches where the surface strays from a straight line by at
// most so many metres.
constexpr struct {
  float top = 0.6f;
  float bottom = 1.1f;
  float inset = 0.5f;
  float rise = 0.15f;  ///< up or down
  float sway = 0.2f;   ///< to either side
  float bend = 0.1f;   ///< radians, so that its ends lean little against the road's
  float end = 0.1f;    ///< metres short of either end, where the road may end
  float roll = 0.1f;   ///< radians times half the road's width in metres
  int longest = 16;    ///< samples
} HIDER;

/// A run of road, by the indices of its first and last samples.
struct Stretch {
  int first;
  int last;
};

enum class Band { Keel, Side, RailOutside, RailTop, RailInside, Kerb, Lane, OtherLane, Mark };

/// A corner of the cross-section, and the band that runs from it to the next.
struct Corner {
  Vec2 place;
  Band band;
};

float KerbInside(const TrackSample& sample) {
  return sample.halfWidth - std::min(ROAD.kerbWidth, sample.halfWidth / 6);
}

/// How many lane marks fit on either side of the middle lane.
int MarksASide(const TrackSample& sample) { return static_cast<int>(KerbInside(sample) / ROAD.laneWidth + 0.5f); }

/// From the keel's left edge over the top to its right edge. Lanes for which there is no room have no width.
std::vector<Corner> CrossSection(const TrackSample& sample, int marksASide) {
  const float road = sample.halfWidth;
  const float edge = road + RAIL_THICKNESS;
  const float rail = std::max(sample.railHeight, 0.02f);
  const float kerb = KerbInside(sample);
  const auto lane = [](int fromMiddle) { return fromMiddle % 2 ? Band::OtherLane : Band::Lane; };
  std::vector<Corner> corners{{{-road * 0.55f, -SLAB_DEPTH}, Band::Keel},
                              {{-edge, -ROAD.sideDepth}, Band::Side},
                              {{-edge, 0}, Band::RailOutside},
                              {{-edge, rail}, Band::RailTop},
                              {{-road, rail}, Band::RailInside},
                              {{-road, 0}, Band::Kerb},
                              {{-kerb, 0}, lane(marksASide)}};
  for (int mark = marksASide - 1; mark >= 0; --mark) {
    const float x = (mark + 0.5f) * ROAD.laneWidth;
    corners.push_back({{-std::min(x + ROAD.markWidth, kerb), 0}, Band::Mark});
    corners.push_back({{-std::min(x, kerb), 0}, lane(mark)});
  }
  for (int i = static_cast<int>(corners.size()) - 1; i >= 0; --i) {
    corners.push_back({corners[i].place * Vec2(-1, 1), corners[std::max(i - 1, 0)].band});
  }
  return corners;
}

/// From afar the stripes blend, where they would only flicker.
Color BandColor(Band band, const TrackPalette& palette, int index, bool isNear) {
  const int stripe = index / STRIPE;
  const auto striped = [&](Color usual, Color other, int period) {
    return !isNear ? Lerp(usual, other, 0.8f / period) : stripe % period == 0 ? other : usual;
  };
  const auto tile = [&](int lane) {
    return palette.road.Shaded(!isNear ? 0.95f : (stripe / 3 + lane) % 2 ? 0.91f : 1);
  };
  switch (band) {
    case Band::Keel:
      return index / (2 * FAR_RING) % 2 ? palette.slab : Lerp(palette.slab, WHITE, 0.22f);
    case Band::Side:
      return palette.slab;
    case Band::RailOutside:
      return palette.rail;
    case Band::RailTop:
      return palette.marks;
    case Band::RailInside:
      return striped(palette.rail, Lerp(palette.rail, palette.marks, 0.55f), 6);
    case Band::Kerb:
      return striped(palette.stripe, palette.marks, 2);
    case Band::Mark:
      return stripe % 3 == 0 ? tile(0) : palette.marks;
    case Band::OtherLane:
      return tile(1);
    case Band::Lane:
      break;
  }
  return tile(0);
}

/// The turn from one sample to a later one, as radians about the first one's own axes.
Vec3 Bend(const TrackSample& from, const TrackSample& to) {
  const Quat turn = glm::conjugate(from.pose.rotation) * to.pose.rotation;
  return 2.0f * glm::abs(Vec3(turn.x, turn.y, turn.z));
}

/// Every `stride`th sample, and those in between where the road has bent by `maxBend` radians or changes its shape.
std::vector<int> RingIndices(std::span<const TrackSample> samples, Stretch stretch, int stride, float maxBend) {
  std::vector<int> indices{stretch.first};
  for (int i = stretch.first + 1; i <= stretch.last; ++i) {
    const TrackSample& previous = samples[indices.back()];
    const float change =
        std::abs(samples[i].halfWidth - previous.halfWidth) + std::abs(samples[i].railHeight - previous.railHeight);
    if (i == stretch.last || i % stride == 0 || change > 0.3f || glm::length(Bend(previous, samples[i])) > maxBend) {
      indices.push_back(i);
    }
  }
  return indices;
}

/// The rings of a stretch of slab, by the indices of their samples: near by, for its stripes, or plain from afar.
std::vector<int> SlabRings(std::span<const TrackSample> samples, Stretch stretch, bool isNear) {
  return RingIndices(samples, stretch, isNear ? STRIPE : FAR_RING * 2, isNear ? 0.03f : 0.1f);
}

bool StartsRoad(std::span<const TrackSample> samples, int index) { return index == 0 || !samples[index - 1].isRoad; }
bool EndsRoad(std::span<const TrackSample> samples, int index) {
  return index == std::ssize(samples) - 1 || !samples[index].isRoad;
}

void ModelSlabEnd(MeshBuilder& mesh, const TrackSample& sample, const TrackPalette& palette) {
  Outline outline;
  for (const Corner& corner : CrossSection(sample, 0)) {
    if (corner.place.y != 0 || std::abs(corner.place.x) == sample.halfWidth) outline.push_back(corner.place);
  }
  mesh.At(Placement(sample.pose), [&] { mesh.Paint(palette.accent).Extrude(outline, -0.05f, 0.05f); });
}

void ModelSlab(MeshBuilder& mesh, const TrackPath& path, const TrackPalette& palette, Stretch stretch, bool isNear) {
  const std::vector<TrackSample>& samples = path.Samples();
  const std::vector<int> indices = SlabRings(samples, stretch, isNear);
  const int marks = isNear ? std::max(MarksASide(samples[stretch.first]), MarksASide(samples[stretch.last])) : 0;
  std::vector<std::vector<Vec3>> rings;
  for (const int index : indices) {
    std::vector<Vec3>& ring = rings.emplace_back();
    for (const auto& [place, band] : CrossSection(samples[index], marks)) {
      ring.push_back(samples[index].Point(place.x, place.y));
    }
  }
  const std::vector<Corner> corners = CrossSection(samples[stretch.first], marks);
  const auto faceColor = [&](int ring, int point) {
    return BandColor(corners[point].band, palette, indices[ring], isNear);
  };
  mesh.Crease(20).Loft(rings, {.faceColor = faceColor}).Crease(MeshBuilder::CREASED);
  if (StartsRoad(samples, stretch.first)) ModelSlabEnd(mesh, samples[stretch.first], palette);
  if (EndsRoad(samples, stretch.last)) ModelSlabEnd(mesh, samples[stretch.last], palette);
}

/// Rings stretched along the road, from the outside in, that start at that distance.
void PaintTarget(MeshBuilder& mesh, const TrackPath& path, const TrackPalette& palette, float start) {
  constexpr int SEGMENTS = 32;
  const float radius = path.At(start).halfWidth * ROAD.targetShare;
  const float distance = start + radius * ROAD.targetStretch;
  const float rings[] = {1, 0.74f, 0.48f, 0.22f, 0};
  for (size_t ring = 0; ring + 1 < std::size(rings); ++ring) {
    mesh.Paint(ring % 2 ? palette.marks : palette.accent);
    const auto point = [&](float share, int segment) {
      const float angle = 2 * PI * static_cast<float>(segment) / SEGMENTS;
      const float reach = radius * share;
      return Vec2(reach * std::cos(angle), distance + reach * ROAD.targetStretch * std::sin(angle));
    };
    for (int segment = 0; segment < SEGMENTS; ++segment) {
      PaintOnRoad(mesh, path, point(rings[ring + 1], segment), point(rings[ring + 1], segment + 1),
                  point(rings[ring], segment + 1), point(rings[ring], segment));
    }
  }
}

/// Chevrons before each lip, and a band and a target on each landing, where they start between the two distances.
void PaintJumps(MeshBuilder& mesh, const TrackPath& path, const TrackPalette& palette, float from, float to) {
  for (const TrackGap& gap : path.Gaps()) {
    for (float at = gap.lip - ROAD.chevronRun; at < gap.lip - 10; at += ROAD.chevronSpacing) {
      if (at >= from && at < to && path.At(at).isRoad) PaintChevron(mesh.Paint(palette.accent), path, at);
    }
    if (gap.landing < from || gap.landing >= to) continue;
    constexpr int BARS = 9;
    const float bar = path.At(gap.landing).halfWidth * 2 / BARS;
    const float end = gap.landing + ROAD.landingBand;
    for (int i = 0; i < BARS; ++i) {
      const float x = (i - BARS / 2.0f) * bar;
      mesh.Paint(i % 2 ? palette.marks : palette.accent);
      PaintOnRoad(mesh, path, {x, gap.landing}, {x, end}, {x + bar, end}, {x + bar, gap.landing});
    }
    PaintTarget(mesh, path, palette, end + ROAD.targetGap);
  }
}

void ModelRoadside(MeshBuilder& mesh, const TrackPath& path, const TrackPalette& palette, Stretch stretch) {
  for (int i = stretch.first; i <= stretch.last; ++i) {
    const TrackSample& sample = path.Samples()[i];
    const auto onEdge = [&](float side, const MeshBuilder::Shapes& shapes) {
      const Vec3 foot = sample.Point(side * (sample.halfWidth + RAIL_THICKNESS / 2), sample.railHeight);
      mesh.At(Placement({foot, sample.pose.rotation}), [&] { mesh.At({}, {}, {side, 1, 1}, shapes); });
    };
    const bool isTip = i > 0 && (StartsRoad(path.Samples(), i) || EndsRoad(path.Samples(), i));
    if (isTip) {
      for (const float side : {-1.0f, 1.0f}) onEdge(side, [&] { ModelBeacon(mesh, palette); });
    } else if (i == stretch.last || sample.railHeight == 0) {
      continue;
    } else if (std::abs(sample.turn) * ROAD.signedRadius > 1) {
      if (i % SIGN_SPACING == 0) onEdge(-glm::sign(sample.turn), [&] { ModelArrowBoard(mesh, palette); });
    } else if (i % FLAG_SPACING == FLAG_SPACING / 2 && sample.Up().y > 0.8f) {
      const Color cloth = i / FLAG_SPACING % 2 ? palette.accent : palette.stripe;
      for (const float side : {-1.0f, 1.0f}) onEdge(side, [&] { ModelSailFlag(mesh, cloth, palette.marks); });
    }
  }
}

/// Draws a chunk of road in detail from near by and plainly from afar. Each mesh is made when it is first needed.
class RoadRenderer : public Renderer {
 public:
  RoadRenderer(std::shared_ptr<const TrackPath> wholePath, const TrackPalette& colors, Stretch chunk)
      : path(std::move(wholePath)), palette(colors), stretch(chunk) {
    material = FinishMaterial(Finish::Matte);
  }

  Shape ShapeFor(const Pose& eye) override {
    const Vec3 middle = path->Samples()[(stretch.first + stretch.last) / 2].pose.position;
    const bool isNear = glm::distance(eye.position, middle) < ROAD.detailDistance;
    std::shared_ptr<Mesh>& mesh = isNear ? nearMesh : farMesh;
    if (!mesh) mesh = Model(isNear);
    return {mesh.get(), GetTransform().Matrix()};
  }

 private:
  std::shared_ptr<Mesh> Model(bool isNear) const {
    MeshBuilder mesh;
    const float from = static_cast<float>(stretch.first) * TrackPath::STEP;
    const float to = static_cast<float>(stretch.last) * TrackPath::STEP;
    if (isNear) {
      ModelRoad(mesh, *path, palette, from, to);
    } else {
      ModelSlab(mesh, *path, palette, stretch, false);
    }
    return mesh.Build();
  }

  std::shared_ptr<const TrackPath> path;
  TrackPalette palette;
  Stretch stretch;
  std::shared_ptr<Mesh> nearMesh;
  std::shared_ptr<Mesh> farMesh;
};

void AddRoadCollider(GameObject& object, std::span<const TrackSample> samples, Stretch stretch) {
  bool isTwisted = false;
  for (int i = stretch.first; i < stretch.last; ++i) isTwisted |= Bend(samples[i], samples[i + 1]).z > 0.001f;
  const int strips = isTwisted ? TWIST_STRIPS : 1;

  std::vector<Vec3> vertices;
  std::vector<uint32_t> triangles;
  for (const int index : RingIndices(samples, stretch, FAR_RING * 2, 0.008f)) {
    const TrackSample& sample = samples[index];
    const float road = sample.halfWidth;
    const float edge = road + RAIL_THICKNESS;
    const auto start = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {sample.Point(-edge, -ROAD.sideDepth), sample.Point(-edge, sample.railHeight),
                                     sample.Point(-road, sample.railHeight)});
    for (int strip = 0; strip <= strips; ++strip) vertices.push_back(sample.Point(road * (2.0f * strip / strips - 1)));
    vertices.insert(vertices.end(), {sample.Point(road, sample.railHeight), sample.Point(edge, sample.railHeight),
                                     sample.Point(edge, -ROAD.sideDepth)});
    if (start == 0) continue;

    const auto count = static_cast<uint32_t>(vertices.size()) - start;
    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
      const bool hasArea = glm::length(glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a])) > 1e-3f;
      if (hasArea) triangles.insert(triangles.end(), {a, b, c});
    };
    for (uint32_t ahead = start; ahead + 1 < start + count; ++ahead) {
      addTriangle(ahead - count, ahead, ahead + 1);
      addTriangle(ahead - count, ahead + 1, ahead - count + 1);
    }
  }
  object.Add<MeshCollider>(std::move(vertices), std::move(triangles));
}

/// A box along the road between two samples, inside its slab as each of the lists of rings draws it, if there is one.
std::optional<Mat4> HiderBetween(std::span<const TrackSample> samples, std::span<const std::vector<int>> ringLists,
                                 int first, int last) {
  const TrackSample& from = samples[first];
  const TrackSample& to = samples[last];
  const Vec3 bend = Bend(from, to);
  if (std::max(bend.x, bend.y) > HIDER.bend) return std::nullopt;
  const Quat rotation = glm::slerp(from.pose.rotation, to.pose.rotation, 0.5f);
  const Vec3 along = glm::normalize(to.pose.position - from.pose.position);
  float halfWidth = std::numeric_limits<float>::max();
  const auto strays = [&](Vec3 surface) {
    const Vec3 offset = surface - from.pose.position;
    const Vec3 off = offset - along * glm::dot(offset, along);
    return std::abs(glm::dot(off, rotation * UP)) > HIDER.rise ||
           std::abs(glm::dot(off, rotation * RIGHT)) > HIDER.sway;
  };
  for (const std::vector<int>& rings : ringLists) {
    // The surface runs straight from one ring to the next.
    for (auto ring = std::ranges::upper_bound(rings, first) - 1; ring + 1 < rings.end() && *ring < last; ++ring) {
      const TrackSample& start = samples[*ring];
      const TrackSample& end = samples[*(ring + 1)];
      for (int i = std::max(*ring, first); i <= std::min(*(ring + 1), last); ++i) {
        const float share = static_cast<float>(i - *ring) / static_cast<float>(*(ring + 1) - *ring);
        const float roll = 2 * std::abs((glm::conjugate(rotation) * samples[i].pose.rotation).z);
        halfWidth = std::min({halfWidth, start.halfWidth, end.halfWidth});
        if (strays(glm::mix(start.pose.position, end.pose.position, share)) ||
            roll * samples[i].halfWidth > HIDER.roll) {
          return std::nullopt;
        }
      }
    }
  }
  if (halfWidth <= HIDER.inset) return std::nullopt;
  const Vec3 middle = (from.pose.position + to.pose.position) * 0.5f - rotation * UP * ((HIDER.top + HIDER.bottom) / 2);
  const Vec3 size(2 * (halfWidth - HIDER.inset), HIDER.bottom - HIDER.top,
                  glm::distance(from.pose.position, to.pose.position) - 2 * HIDER.end);
  return glm::scale(glm::translate(Mat4(1), middle) * glm::mat4_cast(rotation), size);
}

/// Boxes within the slab, each as long as it can be, which hide whatever lies wholly behind the road.
void AddRoadOccluder(GameObject& object, std::span<const TrackSample> samples, Stretch stretch) {
  const std::vector<int> ringLists[] = {SlabRings(samples, stretch, true), SlabRings(samples, stretch, false)};
  std::vector<Mat4> boxes;
  for (int first = stretch.first; first < stretch.last;) {
    std::optional<Mat4> box = HiderBetween(samples, ringLists, first, first + 1);
    int last = first + 1;
    while (box && last < stretch.last && last - first < HIDER.longest) {
      std::optional<Mat4> longer = HiderBetween(samples, ringLists, first, last + 1);
      if (!longer) break;
      box = longer;
      ++last;
    }
    if (box) boxes.push_back(*box);
    first = last;
  }
  if (!boxes.empty()) object.Add<Occluder>().boxes = std::move(boxes);
}

/// The runs of road between two samples, cut at every gap and at every multiple of `CHUNK`.
std::vector<Stretch> Chunks(std::span<const TrackSample> samples, Stretch within) {
  std::vector<Stretch> chunks;
  for (int i = within.first; i < within.last; ++i) {
    if (!samples[i].isRoad) continue;
    if (chunks.empty() || chunks.back().last != i || i % CHUNK == 0) chunks.push_back({i, i});
    ++chunks.back().last;
  }
  return chunks;
}

bool HasRoadBelow(const TrackPath& path, const TrackSample& above) {
  return std::ranges::any_of(path.Samples(), [&](const TrackSample& other) {
    const Vec3 offset = other.pose.position - above.pose.position;
    const float reach = other.halfWidth + 8;
    const float apart = glm::length(ProjectOnPlane(offset, UP));
    return apart < reach && offset.y < -8 && glm::dot(offset, above.Up()) < -8;
  });
}

}  // namespace

void PaintOnRoad(MeshBuilder& mesh, const TrackPath& path, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const auto point = [&path](Vec2 place) { return path.At(place.y).Point(place.x, ROAD.paintLift); };
  mesh.Quad(point(a), point(b), point(c), point(d));
}

void PaintChevron(MeshBuilder& mesh, const TrackPath& path, float distance) {
  const float reach = std::min(path.At(distance).halfWidth * 0.72f, 9.0f);
  const float tip = distance + 5;
  PaintOnRoad(mesh, path, {-reach, distance}, {-reach, distance + 4}, {0, tip + 4}, {0, tip});
  PaintOnRoad(mesh, path, {0, tip}, {0, tip + 4}, {reach, distance + 4}, {reach, distance});
}

void ModelRoad(MeshBuilder& mesh, const TrackPath& path, const TrackPalette& palette, float from, float to) {
  const auto indexAt = [](float distance) { return static_cast<int>(distance / TrackPath::STEP); };
  for (const Stretch chunk : Chunks(path.Samples(), {indexAt(from), indexAt(to)})) {
    ModelSlab(mesh, path, palette, chunk, true);
    ModelRoadside(mesh, path, palette, chunk);
  }
  PaintJumps(mesh, path, palette, from, to);
}

void AddTrackRoad(GameObject& parent, const TrackPath& path, const TrackPalette& palette) {
  const auto shared = std::make_shared<const TrackPath>(path);
  GameObject& road = parent.CreateChild("Road");
  for (const Stretch chunk : Chunks(path.Samples(), {0, static_cast<int>(path.Samples().size()) - 1})) {
    GameObject& object = road.CreateChild("Chunk");
    object.Add<RoadRenderer>(shared, palette, chunk);
    AddRoadCollider(object, path.Samples(), chunk);
    AddRoadOccluder(object, path.Samples(), chunk);
  }
}

void AddPylons(GameObject& parent, const TrackPath& path, const TrackPalette& palette, float floorHeight) {
  std::vector<float> distances;
  for (const TrackGap& gap : path.Gaps()) distances.insert(distances.end(), {gap.lip - 12, gap.landing + 12});
  for (float at = path.Length() - 12; at > ROAD.pylonSpacing / 2; at -= ROAD.pylonSpacing) {
    const auto isNear = [at](float other) { return std::abs(other - at) < ROAD.pylonSpacing / 2; };
    if (std::ranges::none_of(distances, isNear)) distances.push_back(at);
  }
  MeshBuilder mesh;
  for (const float distance : distances) {
    const TrackSample sample = path.At(distance);
    if (!sample.isRoad || sample.Up().y < 0.6f || HasRoadBelow(path, sample)) continue;
    const float arm = sample.halfWidth * 0.5f;
    ModelPylon(mesh, palette, sample.Point(-arm, -SLAB_DEPTH), sample.Point(arm, -SLAB_DEPTH), floorHeight);
  }
  AddStaticModel(parent, "Pylons", mesh).castsShadow = false;
}

}  // namespace sky
