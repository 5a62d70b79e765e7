/*
 * Turns mission data into the sentences that screens display. The two line functions build a
 * string from one mission and touch no widget; the two write functions fill texts from them. Their
 * loops run over the texts, not the missions, so surplus lines are dropped.
 */
#include "ui/MissionLines.h"

#include "platform/core/Format.h"
#include "platform/widgets/Text.h"

namespace sky::MissionLines {
namespace {

// Pads but never cuts: with three digits, 50 becomes "050" and 1250 stays "1250".
std::string ZeroPadded(float value, int digits) { return fmt::format("{:0>{}}", FixedText(value, 0), digits); }

}  // namespace

std::string MainLine(const MainMissionGameData& mission, size_t index) {
  using enum MainMissionGameData::EMainMissionType;
  // An index past the thresholds gives an empty line, which WriteMain relies on when it has more
  // texts than thresholds.
  if (index >= mission.missionValue.size() || mission.missionType == None) return {};

  const float threshold = mission.missionValue[index];
  if (mission.missionType == Point) return "Finish level with " + ZeroPadded(threshold, 3) + " points";
  // Point missions have returned by now. Of three thresholds, indexes 0 and 1 name a time, and
  // index 2 asks just for finishing.
  const bool isLast = index + 1 == mission.missionValue.size();
  return isLast ? "Complete level" : "Finish level in " + MinutesSecondsText(threshold);
}

std::string SubLine(const SubMissionGameData& mission) {
  using enum SubMissionGameData::ESubMissionType;
  const float target = mission.missionValue;
  switch (mission.missionType) {
    case NitroMeter:
      return "Nitro meter: " + FixedText(target, 2) + "m";
    case NitroPickup:
      return "Nitro Pickp: " + ZeroPadded(target, 2) + " times";
    case AirTime:
      return "Air time: " + FixedText(target, 2) + "s";
    case RaceTime:
      return "Complete level in " + MinutesSecondsText(target);
    case ObstacleCrash:
      return "Obstacle Crash: " + ZeroPadded(target, 2) + " times";
    case PerfectLevel:
      return "Complete level without respawn";
    case None:
    case Drift:
      break;
  }
  return {};
}

void WriteMain(const MainMissionGameData& mission, std::span<const Ref<Text>> texts) {
  for (size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(MainLine(mission, i));
}

void WriteSub(std::span<const SubMissionGameData> missions, std::span<const Ref<Text>> texts) {
  for (size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(i < missions.size() ? SubLine(missions[i]) : "");
}

}  // namespace sky::MissionLines
