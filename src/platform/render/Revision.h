#pragma once

#include <cstdint>
#include <memory>

namespace sky {

/// Tells the graphics device whether its copy of a mesh or a picture is still good, and still wanted.
/// A copy of the owner is a different thing to the device.
class Revision {
 public:
  Revision() = default;
  Revision(const Revision&) {}
  Revision& operator=(const Revision&) {
    Advance();
    return *this;
  }

  void Advance() { ++*number; }
  /// The pointer identifies the owner and expires with it.
  const std::shared_ptr<uint32_t>& Number() const { return number; }

 private:
  std::shared_ptr<uint32_t> number = std::make_shared<uint32_t>(1);
};

}  // namespace sky
