#include "platform/core/RunLocal.h"

#include <stdexcept>

namespace sky {

RunStore::RunStore() {
  if (current) throw std::logic_error("Only one App can run at a time");
  current = this;
}

RunStore::~RunStore() {
  // A destructor may bring another value back to life, so the list can grow while it is emptied.
  while (!creationOrder.empty()) {
    const std::shared_ptr<void> last = std::move(values[creationOrder.back()]);
    creationOrder.pop_back();
  }
  current = nullptr;
}

size_t RunStore::NewSlot() {
  static size_t count = 0;
  return count++;
}

void* RunStore::Put(size_t slot, std::shared_ptr<void> value) {
  if (!current) throw std::logic_error("A RunLocal was used while no App is running");
  if (slot >= current->values.size()) current->values.resize(slot + 1);
  current->values[slot] = std::move(value);
  current->creationOrder.push_back(slot);
  return current->values[slot].get();
}

}  // namespace sky
