/*
 * Sends each line to the sink, or to standard error with a prefix for its level if none is set.
 */
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <utility>

namespace sky::Log {
namespace {

Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

void Print(LogLevel level, std::string_view line) {
  // Indexed by LogLevel, so the order must follow the enum.
  constexpr const char* PREFIXES[] = {"", "warning: ", "error: ", "exception: ", "FAULT: "};
  // A string_view need not end in a zero, so its length is passed.
  std::fprintf(stderr, "%s%.*s\n", PREFIXES[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

void Write(LogLevel level, std::string_view line) {
  if (currentSink) {
    currentSink(level, line);
  } else {
    Print(level, line);
  }
}

void Fault(std::string_view where, const std::exception& error) {
  Write(LogLevel::Fault, fmt::format("{}: {}", where, error.what()));
}

}  // namespace sky::Log
