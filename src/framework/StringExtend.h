#pragma once

#include <string>
#include <string_view>

#include "platform/core/Format.h"

namespace sky::StringExtend {

/// A display name as an id: "Watch Video-Ad" gives "watch_video_ad".
inline std::string RegexToId(std::string_view value) {
  return ReplaceAll(ReplaceAll(ReplaceAll(ToLower(value), " ", "_"), "-", "_"), "ı", "i");
}

}  // namespace sky::StringExtend
