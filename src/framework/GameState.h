/*
 * Lists the states that the game can be in.
 */
#pragma once

#include "platform/core/EnumName.h"

namespace sky {

enum class GameState {
  None,
  Main,
  Load,
  Init,
  Ready,
  Play,
  Pause,
  ReviceContinue,
  ReviceCheckPoint,
  WaitGameOver,
  GameOver,
  WaitComplete,
  Complete,
  Restart,
  Next,
  Shop,
  Tutorial,
  Other = 999,
};

// `Other` lies far beyond the run from 0 to 16, so its value is declared separately.
template <>
inline constexpr int FAR_ENUM_VALUE<GameState> = static_cast<int>(GameState::Other);

}  // namespace sky
