#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace sky {

enum class LogLevel {
  Info,
  Warning,
  Error,
  Exception,  ///< an error that was caught where it was expected
  Fault,      ///< an error that left a hook, a routine or a callback: a bug
};

/// The game's log. It goes to standard error unless a sink is set.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Returns the sink that was set before. An empty sink means standard error.
Sink SetSink(Sink sink);
/// What the log does without a sink.
void Print(LogLevel level, std::string_view line);
void Write(LogLevel level, std::string_view line);

inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }
inline void Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }
void Fault(std::string_view where, const std::exception& error);

}  // namespace Log

/// Runs game code for the engine: an error that leaves it is logged as a fault and the frame goes on.
template <class Work>
void RunGuarded(std::string_view where, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Fault(where, error);
  }
}

}  // namespace sky
