/*
 * Keeps each event in two places: a JSON line appended to a file, and a deque that the lookups
 * search. Only the deque is trimmed here, so a count covers at most the latest 5000 events.
 */
#include "platform/services/EventJournal.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/storage/Files.h"

namespace sky {
namespace {

constexpr size_t EVENTS_KEPT_IN_MEMORY = 5000;

}  // namespace

const AnalyticsValue& SentEvent::operator[](std::string_view key) const {
  for (const auto& [parameter, value] : parameters) {
    if (parameter == key) return value;
  }
  throw std::out_of_range("The event " + name + " has no parameter " + std::string(key));
}

void EventJournal::Record(SentEvent event) {
  auto params = nlohmann::json::object();
  for (const auto& parameter : event.parameters) {
    std::visit([&](const auto& value) { params[parameter.first] = value; }, parameter.second);
  }
  // The line is written first, because the move into the deque below empties the event.
  Files::AppendJsonLine(fileName, {{"name", event.name}, {"params", std::move(params)}});

  events.push_back(std::move(event));
  // The 5001st event pushes out the oldest.
  if (events.size() > EVENTS_KEPT_IN_MEMORY) events.pop_front();
}

int EventJournal::Count(std::string_view name) const {
  return static_cast<int>(std::ranges::count(events, name, &SentEvent::name));
}

const SentEvent& EventJournal::Last(std::string_view name) const {
  // Searching from the back makes the newest match the first one found.
  const auto found = std::ranges::find(events.rbegin(), events.rend(), name, &SentEvent::name);
  if (found == events.rend()) throw std::out_of_range("No event " + std::string(name) + " was sent");
  return *found;
}

}  // namespace sky
