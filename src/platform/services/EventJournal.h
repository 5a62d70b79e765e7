#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/services/Analytics.h"

namespace sky {

struct SentEvent {
  std::string name;
  AnalyticsParameters parameters;

  /// Throws when the event has no such parameter.
  const AnalyticsValue& operator[](std::string_view key) const;
};

/// Where a stand-in puts what a real service would upload: a file of bounded size in the data folder, one
/// JSON object a line with "name" and "params". This run's latest events can also be read back.
class EventJournal {
 public:
  explicit EventJournal(std::string name) : fileName(std::move(name)) {}

  void Record(SentEvent event);

  /// Oldest first.
  const std::deque<SentEvent>& Events() const { return events; }
  int Count(std::string_view name) const;
  /// The newest event of that name. Throws when there is none.
  const SentEvent& Last(std::string_view name) const;

 private:
  std::string fileName;
  std::deque<SentEvent> events;
};

}  // namespace sky
