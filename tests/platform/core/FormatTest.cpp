/*
 * Checks the text helpers in both directions with tables of inputs: numbers, times, enum names,
 * UTF-8 and colours as they are written, then the texts that parsing must accept or refuse.
 */
#include "platform/core/Format.h"

#include <gtest/gtest.h>

#include "framework/GameState.h"
#include "platform/core/Color.h"

namespace sky {
namespace {

TEST(Format, WritesNumbersTimesAndNames) {
  // Some cases pin edges: 59.9996 s is rounded to milliseconds before it is split, so it carries
  // into a full minute, and 3661 s drops its whole hour and leaves 01:01.
  const std::pair<std::string, const char*> cases[] = {
      {NumberText(8.6f), "8.6"},
      {NumberText(15.0f), "15"},
      {FixedText(2.5, 0), "3"},
      {FixedText(-0.001, 2), "0.00"},
      {StopwatchText(65.25), "01:05:250"},
      {StopwatchText(59.9996), "01:00:000"},
      {MinutesSecondsText(3661), "01:01"},
      {EnumName(GameState::ReviceContinue), "ReviceContinue"},
      {EnumName(GameState::Other), "Other"},
      {EnumName(static_cast<GameState>(17)), "17"},
      {FirstCharacters("aé日本", 3), "aé日"},
      {ToLower("ÉA_b"), "éa_b"},
      {Color::Parse("#f13838")->ToHexRgba(), "F13838FF"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, ParsesOnlyWholeTexts) {
  EXPECT_EQ(ParseInteger(" +12 "), 12);
  EXPECT_EQ(ParseNumber("-1.5e2"), -150);
  // Both parsers must refuse these, even 1e999, which is well formed but overflows.
  for (const char* text : {"", "1x", "1,5", "+-1", "nan", "1e999"}) {
    EXPECT_FALSE(ParseInteger(text)) << text;
    EXPECT_FALSE(ParseNumber(text)) << text;
  }
  for (const char* text : {"", "f13838", "#f1383", "#f1383g"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

}  // namespace
}  // namespace sky
