/*
 * Reads a track's JSON file into a TrackLayout. The pieces are laid one after another onto the
 * path, which grows at its end, and the items on a piece are read straight after it, when its
 * start and length are known. Numbers go through ReadWithin, which fails the entry when a value is
 * out of range. Sorting the items and setting the sky's floor come last, since both need the whole
 * track.
 */
#include "content/track/TrackLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "content/scenes/Skies.h"

namespace sky {
namespace {

// Metres.
constexpr struct {
  float width = 20;
  float slopeRadius = 180;  // a fast car leaves a crest that is tighter than about 130
  float lipRadius = 140;
  float lipLength = 16;
  float floorDepth = 110;  // below the lowest road
} DEFAULTS;

// The limit for radii as well as for the lengths of straights and gaps.
constexpr float MAX_LENGTH = 3000;
constexpr float MAX_SLOPE = 75;
/// Degrees from the way ahead. It keeps the sun on the faces of the characters in the start yard.
constexpr float MAX_SUN_HEADING = 68;

float ReadWidth(const JsonEntry& entry) { return ReadWithin(entry, "width", 4, 120, DEFAULTS.width); }

// Without a fallback the radius must be given, as for a turn; slopes and lips have a default.
float ReadRadius(const JsonEntry& piece, std::optional<float> fallback = {}) {
  return ReadWithin(piece, "radius", 20, MAX_LENGTH, fallback);
}

void LayPiece(TrackPath& path, const JsonEntry& piece) {
  // Set before the piece is laid, so that they hold for the piece itself. A piece without these
  // keys leaves the path's settings as they are.
  if (piece.Has("width")) path.SetWidth(ReadWidth(piece));
  if (piece.Has("rails")) path.SetRailHeight(piece.Get<bool>("rails") ? TrackPath::RAIL_HEIGHT : 0);

  // Tells whether the piece is of a kind and, if so, refuses keys that do not belong to it; a
  // piece with both "straight" and "turn" fails. The defaults are "on" because that key is allowed
  // anyway.
  const auto is = [&piece](std::string_view kind, std::string_view option = "on", std::string_view other = "on") {
    if (piece.Has(kind)) piece.AllowOnly({kind, option, other, "width", "rails", "speed", "nitro", "on"});
    return piece.Has(kind);
  };
  if (is("straight")) {
    path.Straight(ReadWithin(piece, "straight", 4, MAX_LENGTH));
  } else if (is("turn", "radius", "bank")) {
    const float degrees = ReadWithin(piece, "turn", -1080, 1080);
    if (degrees == 0) piece["turn"].Fail("a turn needs an angle");
    path.Turn(degrees, ReadRadius(piece), ReadWithin(piece, "bank", 0, 80, 0));
  } else if (is("gap", "drop", "slope")) {
    // Gaps must be tested before slopes: a gap may have a "slope" too, and would otherwise be
    // taken for a slope and fail on its "gap" key.
    path.Gap(ReadWithin(piece, "gap", 4, MAX_LENGTH), ReadWithin(piece, "drop", -100, 1000, 0),
             ReadWithin(piece, "slope", -MAX_SLOPE, MAX_SLOPE, 0));
  } else if (is("slope", "radius")) {
    path.Slope(ReadWithin(piece, "slope", -MAX_SLOPE, MAX_SLOPE), ReadRadius(piece, DEFAULTS.slopeRadius));
  } else if (is("lip", "radius")) {
    path.Slope(ReadWithin(piece, "lip", -MAX_SLOPE, MAX_SLOPE), ReadRadius(piece, DEFAULTS.lipRadius));
    // The straight carries on at the angle the bend has reached, so a car leaves the lip in a
    // settled direction.
    path.Straight(DEFAULTS.lipLength);
  } else if (is("loop", "skew")) {
    path.Loop(ReadWithin(piece, "loop", 15, 200), ReadWithin(piece, "skew", -80, 80));
  } else {
    piece.Fail("expected one of straight, turn, slope, lip, gap and loop");
  }
}

// Call it when the piece from `from` is laid and nothing after it, as the piece's length is taken
// from the end of the path.
TrackItem ReadItem(const JsonEntry& entry, const TrackPath& path, float from) {
  const float length = path.Length() - from;
  const float at = ReadWithin(entry, "at", -length, length, 0);
  // A negative "at" counts back from the end of the piece. For a piece of 100 m that starts at
  // 500, 30 gives 530 and -20 gives 580.
  const float distance = from + (at < 0 ? length + at : at);
  const float halfWidth = path.At(distance).halfWidth;
  return {entry.Get<TrackItem::Kind>("put"), distance, ReadWithin(entry, "x", -halfWidth, halfWidth, 0), entry};
}

// Colours that are not given keep the defaults of TrackPalette.
TrackPalette ReadPalette(const JsonEntry& entry) {
  entry.AllowOnly({"road", "marks", "stripe", "rail", "slab", "accent"});
  TrackPalette palette;
  entry.ReadIfPresent("road", palette.road);
  entry.ReadIfPresent("marks", palette.marks);
  entry.ReadIfPresent("stripe", palette.stripe);
  entry.ReadIfPresent("rail", palette.rail);
  entry.ReadIfPresent("slab", palette.slab);
  entry.ReadIfPresent("accent", palette.accent);
  return palette;
}

Sky ReadSky(const JsonEntry& entry) {
  try {
    Sky sky = Skies::Named(entry.As<std::string>());
    // DeltaAngle first brings the heading to the short way round: 300 becomes -60 and stays, where
    // clamping alone would give 68.
    sky.sunHeading = std::clamp(DeltaAngle(0, sky.sunHeading), -MAX_SUN_HEADING, MAX_SUN_HEADING);
    return sky;
  } catch (const std::invalid_argument& error) {
    // Turns an unknown name into a failure of this entry. Fail must not return, as there is no sky
    // to give back.
    entry.Fail(error.what());
  }
}

}  // namespace

float ReadWithin(const JsonEntry& entry, std::string_view key, float min, float max, std::optional<float> fallback) {
  // The fallback is not held to the limits. That is how a piece without "speed" gets 0, for no
  // limit, though a given speed must be from 20 to 500.
  if (fallback && !entry.Has(key)) return *fallback;
  const auto value = entry.Get<float>(key);
  if (value < min || value > max) entry[key].Fail(fmt::format("expected a number from {} to {}", min, max));
  return value;
}

void TrackLayout::ReadLook(const JsonEntry& file) {
  sky = ReadSky(file["sky"]);
  if (const auto colors = file.Find("palette")) palette = ReadPalette(*colors);
}

TrackLayout TrackLayout::Read(const JsonEntry& file) {
  TrackLayout layout{.path = TrackPath(ReadWidth(file))};
  layout.ReadLook(file);
  file.ReadIfPresent("scenery", layout.scenery);

  for (const JsonEntry& piece : file["pieces"].Items()) {
    // Taken before the piece is laid; afterwards the path's length is the end of the piece.
    const float from = layout.path.Length();
    LayPiece(layout.path, piece);
    layout.advice.push_back(
        {from, layout.path.Length(), ReadWithin(piece, "speed", 20, 500, 0), piece.Get("nitro", false)});
    for (const JsonEntry& item : piece.Items("on")) layout.items.push_back(ReadItem(item, layout.path, from));
  }
  if (layout.advice.empty()) file["pieces"].Fail("a track needs at least one piece");
  // Items of a piece may be listed in any order. A stable sort keeps the file's order for those at
  // the same distance.
  std::ranges::stable_sort(layout.items, {}, &TrackItem::distance);
  // Replaces the floor of the named sky. ReadLook alone leaves that as it is.
  layout.sky.floorHeight = layout.path.LowestHeight() - DEFAULTS.floorDepth;
  return layout;
}

std::vector<TrackItem> TrackLayout::ItemsOf(TrackItem::Kind kind) const {
  std::vector<TrackItem> found;
  std::ranges::copy_if(items, std::back_inserter(found), [kind](const TrackItem& item) { return item.kind == kind; });
  return found;
}

}  // namespace sky
