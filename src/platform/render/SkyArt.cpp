/*
 * Builds the sky's meshes and pictures by formula. `Dome`, `FloorDisc` and `Square` hand `Sheet` a
 * mapping from the unit square to space; the cloud pictures heap puffs on a `Relief`, soften it
 * and light it by its slope; `Waves` adds up sines. Random numbers come from constant seeds, so
 * adding or reordering a draw changes what is made after it. `CloudCards` computes its uv from the
 * strips that `CloudAtlas` paints, so the two must agree on `CLOUD_KINDS`.
 */
#include "platform/render/SkyArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/Random.h"

namespace sky::SkyArt {
namespace {

constexpr int CLOUD_KINDS = 4;
constexpr Int2 CLOUD_SIZE{320, 128};
constexpr int TILE_SIZE = 256;

/// A sheet of quads whose corners `place` gives, from (0, 0) to (1, 1).
Mesh Sheet(uint32_t columns, uint32_t rows, const std::function<Vec3(Vec2)>& place) {
  Mesh mesh;
  for (uint32_t row = 0; row <= rows; ++row) {
    for (uint32_t column = 0; column <= columns; ++column) {
      mesh.positions.push_back(place(Vec2(column, row) / Vec2(columns, rows)));
      // The last row and column only close quads begun before them. With 32 columns, row 1 and
      // column 0 give a `low` of 33 and a `high` of 66.
      if (row == rows || column == columns) continue;
      const uint32_t low = row * (columns + 1) + column;
      const uint32_t high = low + columns + 1;
      mesh.triangles.insert(mesh.triangles.end(), {low, high, low + 1, low + 1, high, high + 1});
    }
  }
  return mesh;
}

Vec3 Heading(float turns) { return {std::sin(2 * PI * turns), 0, std::cos(2 * PI * turns)}; }

/// Heights that wrap around at the edges.
class Relief {
 public:
  explicit Relief(Int2 reliefSize) : size(reliefSize), heights(size.x * size.y) {}

  float At(int x, int y) const { return heights[Index(x, y)]; }
  Vec2 Slope(int x, int y) const { return Vec2(At(x + 1, y) - At(x - 1, y), At(x, y + 1) - At(x, y - 1)) / 2.0f; }

  /// Merges in half a ball that stands on `base`.
  void AddPuff(Vec2 center, float radius, float base = 0) {
    const Int2 low = glm::floor(center - radius);
    const Int2 high = glm::ceil(center + radius);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 offset = Vec2(x, y) - center;
        const float squared = radius * radius - glm::dot(offset, offset);
        // The higher surface wins, so overlapping puffs merge instead of adding up.
        if (squared > 0) heights[Index(x, y)] = std::max(At(x, y), base + std::sqrt(squared));
      }
    }
  }

  // Averages along x and then along y. Each pass writes to a fresh array, so that it does not read
  // heights it has already softened.
  void Soften(int reach) {
    for (const Int2& step : {Int2(1, 0), Int2(0, 1)}) {
      std::vector<float> softened(heights.size());
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
          float sum = 0;
          for (int i = -reach; i <= reach; ++i) sum += At(x + step.x * i, y + step.y * i);
          softened[y * size.x + x] = sum / (2 * reach + 1);
        }
      }
      heights = std::move(softened);
    }
  }

 private:
  // Corrects by one count at most: of 256, -3 becomes 253, but -300 would stay negative. Puffs and
  // softening must therefore reach less than one size past an edge.
  static int Wrap(int value, int count) { return value < 0 ? value + count : value >= count ? value - count : value; }
  int Index(int x, int y) const { return Wrap(y, size.y) * size.x + Wrap(x, size.x); }

  Int2 size;
  std::vector<float> heights;
};

void PaintCloud(Texture& atlas, int kind) {
  constexpr float BASE = 26;  // the row of the flat underside
  Random random(kind * 7 + 3);
  Relief relief(CLOUD_SIZE);
  const float peak = random.Range(0.35f, 0.65f);
  for (int i = 0; i < 46; ++i) {
    const float along = random.Value();
    // Is 1 at the peak and falls evenly to 0 at both ends. With the peak at 0.5, a puff at 0.25
    // gets 0.5, hence a radius up to 22 and a lift up to 15.5.
    const float heap = 1 - std::abs(along - peak) / (along < peak ? peak : 1 - peak);
    const float radius = random.Range(0.55f, 1) * (11 + 22 * heap);
    const float lift = random.Value() * heap * heap * 62;
    relief.AddPuff({Lerp(22.0f, CLOUD_SIZE.x - 22.0f, along), BASE + 2 + lift}, radius);
  }
  relief.Soften(2);

  for (int y = 0; y < CLOUD_SIZE.y; ++y) {
    for (int x = 0; x < CLOUD_SIZE.x; ++x) {
      const Vec3 normal = glm::normalize(Vec3(-relief.Slope(x, y), 1));
      const float light = 0.3f + 0.42f * glm::dot(normal, Vec3(-0.35f, 0.8f, 0.35f)) + (y - BASE) / 70;
      // Thin edges fade out between heights 8 and 1.5. The second factor fades the puffs away from
      // row 28 down to row 12, which makes the underside flat.
      const float solid = glm::smoothstep(1.5f, 8.0f, relief.At(x, y)) * glm::smoothstep(BASE - 14, BASE + 2, y + 0.0f);
      atlas.Set(x, kind * CLOUD_SIZE.y + y, Color{light, 0, 0, solid});
    }
  }
}

Texture Tile() {
  Texture tile{Int2(TILE_SIZE)};
  tile.repeats = tile.hasMipmaps = true;
  return tile;
}

}  // namespace

Mesh Dome() {
  return Sheet(32, 16, [](Vec2 at) {
    // The power crowds the rings near the horizon: halfway up the sheet is about 28 degrees, not
    // 45.
    const float elevation = PI / 2 * std::pow(at.y, 1.7f);
    return Heading(at.x) * std::cos(elevation) + UP * std::sin(elevation);
  });
}

Mesh FloorDisc() {
  return Sheet(48, 20, [](Vec2 at) {
    // The centre needs its own case, since the power is 1 there and would leave a hole of radius
    // 40. The radius is about 745 halfway out and 60000 at the rim.
    return Heading(at.x) * (at.y == 0 ? 0 : 40 * std::pow(1500.0f, at.y * at.y * 0.4f + at.y * 0.6f));
  });
}

Mesh Square() {
  return Sheet(1, 1, [](Vec2 at) { return Vec3(at * 2.0f - 1.0f, 0); });
}

Mesh CloudCards(float cover) {
  struct Band {
    int count;              // at full cover
    float lowest, highest;  // degrees of elevation
    float width;            // radians
    float opacity;
  };
  constexpr Band BANDS[] = {{26, -0.6f, 1, 0.26f, 0.6f}, {18, 3, 9, 0.25f, 0.85f}, {12, 11, 27, 0.36f, 0.95f}};

  Mesh mesh;
  Random random(5);
  for (const Band& band : BANDS) {
    const int count = static_cast<int>(std::lround(band.count * cover));
    for (int i = 0; i < count; ++i) {
      // Each card has an equal slot of the circle and strays over up to 0.8 of it. A count of zero
      // never reaches this division.
      const Quat facing =
          FromEuler({-random.Range(band.lowest, band.highest), (i + random.Value() * 0.8f) * 360 / count, 0});
      const Vec2 size = Vec2(1, random.Range(0.3f, 0.42f)) * band.width * random.Range(0.65f, 1.35f);
      const int kind = random.Index(CLOUD_KINDS);
      const auto first = static_cast<uint32_t>(mesh.positions.size());
      for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.positions.push_back(facing * Vec3((corner - Vec2(0.5f, 0.1f)) * size, 1));
        // Kind 2 takes v from 0.52 to 0.7475, inside its strip of 0.5 to 0.75, so that its
        // neighbours do not show at the edges.
        mesh.uv0.emplace_back(corner.x, (kind + Lerp(0.08f, 0.99f, corner.y)) / CLOUD_KINDS);
        mesh.colors.push_back(WHITE.WithAlpha(band.opacity));
      }
      mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }
  return mesh;
}

Texture CloudAtlas() {
  Texture atlas(CLOUD_SIZE * Int2(1, CLOUD_KINDS));
  for (int kind = 0; kind < CLOUD_KINDS; ++kind) PaintCloud(atlas, kind);
  return atlas;
}

Texture CloudTops() {
  Random random(11);
  Relief relief{Int2(TILE_SIZE)};
  for (const auto& [count, radius] : {std::pair(34, 30.0f), std::pair(240, 13.0f), std::pair(700, 6.0f)}) {
    const Relief below = relief;
    for (int i = 0; i < count; ++i) {
      const Int2 center{random.Index(TILE_SIZE), random.Index(TILE_SIZE)};
      const float size = radius * random.Range(0.6f, 1.2f);
      // `below` was copied before this round, so puffs stand on the larger ones and not on others
      // of their own round. Over a height of 20, a puff of size 10 starts at 14.5.
      relief.AddPuff(center, size, std::max(below.At(center.x, center.y) - size * 0.55f, 0.0f));
    }
  }
  relief.Soften(1);

  Texture tile = Tile();
  for (int y = 0; y < TILE_SIZE; ++y) {
    for (int x = 0; x < TILE_SIZE; ++x) {
      const Vec3 normal = glm::normalize(Vec3(-relief.Slope(x, y), 1));
      tile.Set(x, y, Color{0.42f * glm::dot(normal, Vec3(-0.45f, 0.6f, 0.65f)) + relief.At(x, y) / 52, 0, 0, 1});
    }
  }
  return tile;
}

Texture Waves() {
  struct Swell {
    Vec2 frequency;  // whole waves across the tile, so that it repeats
    float phase;
  };
  Random random(2);
  std::vector<Swell> swells;
  for (int i = 0; i < 12; ++i) {
    const Vec3 way = Heading(random.Range(-0.17f, 0.17f)) * (3 + i * 2.2f);
    // A length of 14 at 0.1 turns is about (8.2, 11.3), which becomes 8 by 11 waves.
    swells.push_back({glm::round(Vec2(way.x, way.z)) * (2 * PI), random.Range(0, 2 * PI)});
  }

  Texture tile = Tile();
  tile.Fill([&](Vec2 uv) {
    float height = 0;
    for (const Swell& swell : swells) height += std::sin(glm::dot(swell.frequency, uv) + swell.phase);
    // A summed height of 4 gives a red of 0.8 and a green of about 0.2.
    return Color{0.5f + height * 0.075f, glm::smoothstep(3.0f, 6.5f, height), 0, 1};
  });
  return tile;
}

}  // namespace sky::SkyArt
