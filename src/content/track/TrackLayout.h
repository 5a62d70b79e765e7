#pragma once

#include <vector>

#include "content/track/TrackPath.h"
#include "platform/core/Color.h"
#include "platform/render/Environment.h"
#include "platform/storage/JsonEntry.h"

// docs/tracks.md describes the layout files.
namespace sky {

struct TrackPalette {
  Color road = Color::Hex(0x39415A);
  Color marks = WHITE;  ///< lane marks, and every other stripe of the edges
  Color stripe = Color::Hex(0xF13838);
  Color rail = Color::Hex(0xFFB703);
  Color slab = Color::Hex(0x1E78F0);    ///< the sides, the underside and the gantries
  Color accent = Color::Hex(0xFFB703);  ///< chevrons, flags and hoops
};

/// Something that stands on the track. Whoever builds it reads the rest of its entry.
struct TrackItem {
  enum class Kind {
    Save,
    Finish,
    Coins,
    CoinArc,
    Nitro,
    Props,
    Obstacle,
    Mascot,
    Police,
    Arches,
    Hoop,
    Camera,
    View,
    Line,
  };

  Kind kind;
  float distance;  ///< along the track
  float x;         ///< metres to the right of the middle
  JsonEntry entry;
};

/// How a stretch of the track is best driven.
struct TrackAdvice {
  float from;
  float to;
  float speed;  ///< km/h not to be exceeded; 0 is no limit
  bool useNitro;
};

enum class SceneryKind { Islands, Skylines, Turbines, Peaks, Balloons, Airships, SkyGardens, Clouds };

struct TrackLayout {
  /// Reads the members "sky", "palette", "scenery", "width" and "pieces", and leaves any others to the caller.
  static TrackLayout Read(const JsonEntry& file);
  /// Reads only "sky" and "palette".
  void ReadLook(const JsonEntry& file);

  /// In driving order.
  std::vector<TrackItem> ItemsOf(TrackItem::Kind kind) const;

  TrackPath path;
  TrackPalette palette;
  Sky sky;  ///< with its floor well below the lowest road
  std::vector<SceneryKind> scenery;
  std::vector<TrackItem> items;  ///< in driving order
  std::vector<TrackAdvice> advice;
};

/// A number that must lie within the limits; without a fallback it must be there.
float ReadWithin(const JsonEntry& entry, std::string_view key, float min, float max,
                 std::optional<float> fallback = {});

}  // namespace sky
