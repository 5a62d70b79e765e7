#pragma once

#include <memory>

namespace sky {

class Texture;

/// A car in mid-jump before a loop: the picture of the Skyvault season. It is rendered when it is first drawn.
std::shared_ptr<Texture> TrackPostcard();

}  // namespace sky
