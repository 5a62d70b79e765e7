/*
 * Turns each line of a script into a label and a function, then runs the functions in order
 * against a driver. Parse picks the step by its verb and captures the arguments by value, so
 * nothing of the line has to outlive the constructor.
 */
#include "playtest/driver/Script.h"

#include <fmt/format.h>

#include <istream>
#include <optional>
#include <ostream>
#include <tuple>

#include "platform/core/Format.h"
#include "platform/host/Offscreen.h"
#include "playtest/driver/LevelPlay.h"

namespace sky {
namespace {

constexpr double LONGEST_WAIT = 1e6;

std::optional<float> ParseSeconds(std::string_view text) {
  const std::optional<double> seconds = ParseNumber(text);
  if (!seconds || *seconds < 0 || *seconds > LONGEST_WAIT) return std::nullopt;
  return static_cast<float>(*seconds);
}

/// In any case of letters.
std::optional<Key> ParseKey(std::string_view text) {
  // Both "space" and "SPACE" become "Space" before the lookup.
  return text.empty() ? std::nullopt : ParseEnum<Key>(ToUpper(text.substr(0, 1)) + ToLower(text.substr(1)));
}

/// Splits at a blank, or after the end when there is none.
std::pair<std::string, std::string> SplitAt(std::string_view text, size_t blank) {
  // Without a blank, substr(0, npos) takes the whole text and the second part is empty.
  return {std::string(Trim(text.substr(0, blank))), std::string(blank == text.npos ? "" : Trim(text.substr(blank)))};
}

}  // namespace

Script::Script(std::istream& text) {
  std::string rawLine;
  for (int number = 1; std::getline(text, rawLine); ++number) {
    const std::string line(Trim(rawLine));
    if (line.empty() || line.starts_with('#')) continue;
    Step step{fmt::format("line {}, \"{}\"", number, line), Parse(line)};
    // Parse returns an empty function for an unknown verb or for arguments that do not fit it.
    if (!step.work) throw std::invalid_argument(step.label + ": not a step");
    steps.push_back(std::move(step));
  }
}

Script::Work Script::Parse(const std::string& line) {
  std::string verb, rest, head, last;
  std::tie(verb, rest) = SplitAt(line, line.find(' '));
  // Names may have blanks in them, so a further argument is taken from the end.
  std::tie(head, last) = SplitAt(rest, rest.rfind(' '));

  if (const auto seconds = ParseSeconds(rest); verb == "wait" && seconds) {
    return [=](Driver& driver, std::ostream&) { driver.RunFor(*seconds); };
  }
  if (verb == "tap" && !rest.empty()) {
    return [=](Driver& driver, std::ostream&) { driver.Tap(rest); };
  }
  if (const auto key = ParseKey(head); verb == "key" && key && (last == "down" || last == "up")) {
    return [=](Driver& driver, std::ostream&) { driver.SetKey(*key, last == "down"); };
  }
  // A last word that reads as seconds is the limit: "until Level 2 30" waits up to 30 s for "Level
  // 2", while "until Level 2" waits up to 2 s for "Level".
  if (const auto limit = ParseSeconds(last); verb == "until" && !rest.empty()) {
    return
        [=](Driver& driver, std::ostream&) { driver.Until(limit ? head : rest, limit.value_or(Driver::UNTIL_LIMIT)); };
  }
  if (const auto limit = ParseSeconds(rest); verb == "drive" && (limit || rest.empty())) {
    return [=](Driver& driver, std::ostream&) {
      // Asked when the step runs, because it depends on where the earlier steps have led.
      if (!PlayerVehicle::Active()) GetIntoCar(driver);
      driver.Drive(limit.value_or(Driver::DRIVE_LIMIT));
    };
  }
  if (verb == "menu" && rest.empty()) {
    return [](Driver& driver, std::ostream&) { driver.ReachMenu(); };
  }
  if (verb == "ui" && rest.empty()) {
    return [](Driver&, std::ostream& out) { out << Driver::DescribeScreen() << std::flush; };
  }
  if (verb == "shot" && !rest.empty()) {
    // Set while parsing, so that Play knows of pictures before its first step.
    takesPictures = true;
    return [=](Driver&, std::ostream&) { Driver::SavePicture(rest); };
  }
  return {};
}

void Script::Play(Driver& driver, std::ostream& out) const {
  // From the start, so that smoke and tyre marks are there when a picture is taken.
  if (takesPictures) Offscreen::Attach();
  for (const Step& step : steps) {
    try {
      step.work(driver, out);
    } catch (const std::exception& error) {
      // Any failure ends the script here; the label tells which line it was, and the driver's
      // message follows.
      throw MissedStep(fmt::format("{}: {}", step.label, error.what()));
    }
  }
}

}  // namespace sky
