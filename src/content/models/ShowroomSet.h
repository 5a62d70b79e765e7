#pragma once

namespace sky {

class GameObject;

/// A roof-top garage in the sky, round about a turntable at the origin. It is at its best seen from +Z.
void BuildShowroomSet(GameObject& parent);

/// The part that turns: 7.4 m across, with its top at the origin.
void BuildTurntable(GameObject& parent);

}  // namespace sky
