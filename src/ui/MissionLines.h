#pragma once

#include <span>
#include <string>

#include "gameplay/catalogue/Catalogue.h"
#include "platform/core/Ref.h"

namespace sky {

class Text;

/// The one wording of missions, for the level detail, pause and result screens.
namespace MissionLines {

/// The line of one threshold; index 0 is the three-star one. Empty for a mission of no type.
std::string MainLine(const MainMissionGameData& mission, size_t index);
/// Empty for the types that have no line.
std::string SubLine(const SubMissionGameData& mission);

// One line to a text, in order. Texts that are left over are emptied.
void WriteMain(const MainMissionGameData& mission, std::span<const Ref<Text>> texts);
void WriteSub(std::span<const SubMissionGameData> missions, std::span<const Ref<Text>> texts);

}  // namespace MissionLines
}  // namespace sky
