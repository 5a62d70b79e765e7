/*
 * Parses fixed date formats by moving a cursor through the text, and formats the time left until a
 * moment.
 */
#include "framework/DateTimeConverter.h"

#include <cstdio>

#include "platform/core/Format.h"

namespace sky::DateTimeConverter {

using namespace std::chrono;

DateTime ToDateTime(const std::string& time) {
  constexpr sys_days FALLBACK = 1999y / January / 1;
  constexpr unsigned FIRST_YEAR = 1700, LAST_YEAR = 2250;  // about what a `DateTime` holds
  const std::string text(Trim(time));
  const char* rest = text.c_str();
  const auto read = [&rest](const char* format, auto&... numbers) {
    // `%n` is stored only after everything before it matched, so a partial match leaves 0 and the
    // cursor stays.
    int used = 0;
    std::sscanf(rest, format, &numbers..., &used);
    rest += used;
    return used > 0;
  };

  unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
  if (!read("%4u-%2u-%2u%n", y, m, d) && !read("%2u/%2u/%4u%n", m, d, y)) return FALLBACK;
  if (read("%*1[ T]%2u:%2u%n", hour, minute)) read(":%2u%n", second);
  // Leftover text, such as the last colon in "17:05:", rejects the whole input.
  if (*rest || y < FIRST_YEAR || y > LAST_YEAR || hour > 23 || minute > 59 || second > 59) return FALLBACK;
  const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
  return date.ok() ? sys_days(date) + hours(hour) + minutes(minute) + seconds(second) : DateTime(FALLBACK);
}

std::string ToCountDown(DateTime pointTime) {
  const DateTime now = App::Current().Now();
  if (pointTime <= now) return "";
  // With 0.4 seconds left this is 0, and a clock is still given instead of an empty text.
  const seconds left = floor<seconds>(pointTime - now);
  const std::string clock = MinutesSecondsText(static_cast<double>(left.count()));
  // At 25 hours the hour part is 25 % 24, shown as 01.
  return left < 1h ? clock : fmt::format("{:02}:{}", floor<hours>(left).count() % 24, clock);
}

}  // namespace sky::DateTimeConverter
