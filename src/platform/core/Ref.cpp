#include "platform/core/Ref.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace sky {

void ThrowEmptyRef(const char* signature, bool wasSet) {
  // The compiler's signature is the only name to be had for a type that may be incomplete.
  std::string_view type = signature;
  if (const size_t start = type.find("T = "); start != type.npos) type = type.substr(start + 4);
  type = type.substr(0, type.find(']'));
  throw std::logic_error(fmt::format("Followed a Ref<{}> that {}", type, wasSet ? "was destroyed" : "is not set"));
}

}  // namespace sky
