/*
 * Turns tagged text into placed glyphs. The text becomes letters with widths in type sizes, which
 * can be broken into lines again at each smaller scale without being measured anew. The
 * constructor shrinks until the lines fit and then places them, while `Measure` uses the same
 * steps at full size. `Layers` lists the passes in which the glyphs are drawn.
 */
#include "platform/widgets/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/core/Format.h"
#include "platform/widgets/Font.h"

namespace sky {
namespace {

constexpr float MIN_SCALE = 1.0f / 3;
constexpr float SHRINK_STEP = 0.95f;
/// Shares of the type size: from the baseline to the middle of a capital, and what rounding may add to a width.
constexpr float BASELINE_DROP = 0.37f;
constexpr float SLACK = 1e-3f;
constexpr float UNLIMITED = std::numeric_limits<float>::max();

constexpr std::u32string_view NEVER_STARTS_A_LINE =
    U"、。，．・：；？！ー）」』】…ぁぃぅぇぉっゃゅょァィゥェォッャュョ々!?:;,.)";
constexpr std::u32string_view NEVER_ENDS_A_LINE = U"（「『【(";

struct Letter {
  char32_t character;
  std::optional<Color> tagColor;
  float advance;  // like every width here, in type sizes
};

struct Line {
  size_t first, end;
  float width;
};

/// Calls `visit` with each stretch between tags, and its colour.
template <class Visitor>
void ForEachStretch(std::string_view text, Visitor visit) {
  constexpr std::string_view OPEN = "<color=", CLOSE = "</color>";
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    // Without a '>' the search gives `npos`, and adding 1 wraps it to 0.
    size_t length = text.find('>') + 1;
    const auto opened = length > 0 && text.starts_with(OPEN)
                            ? Color::Parse(text.substr(OPEN.size(), length - OPEN.size() - 1))
                            : std::nullopt;
    if (opened) {
      colors.push_back(opened);
    } else if (text.starts_with(CLOSE) && colors.size() > 1) {
      // Returns to the colour around the closed stretch. The bottom entry stays, so a stray
      // closing tag is shown as text.
      colors.pop_back();
    } else {
      // Searching from 1 takes at least one character, so a '<' that opens no tag is passed as
      // text and the loop moves on: "a<b" gives "a" and "<b".
      length = std::min(text.find('<', 1), text.size());
      visit(text.substr(0, length), colors.back());
    }
    text.remove_prefix(length);
  }
}

std::vector<Letter> LettersOf(std::string_view text, FontWeight weight) {
  std::vector<Letter> letters;
  ForEachStretch(text, [&](std::string_view stretch, std::optional<Color> color) {
    for (const char32_t character : DecodeUtf8(stretch)) {
      // Control characters get no width but stay in the list, since `BreakLines` needs the
      // newlines.
      letters.push_back({character, color, character < U' ' ? 0 : Font::Get(weight).Advance(character)});
    }
  });
  return letters;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  const auto isJapanese = [](char32_t character) { return character >= 0x3000; };
  // The bans come before the permission, so a closing mark stays with the character before it.
  // Spaces stay at the end of the line they follow.
  if (after == U' ' || NEVER_STARTS_A_LINE.find(after) != std::u32string_view::npos) return false;
  if (NEVER_ENDS_A_LINE.find(before) != std::u32string_view::npos) return false;
  return before == U' ' || isJapanese(before) || isJapanese(after);
}

/// A word wider than `limit` is cut only when `cutsWords` is set.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float limit, bool cutsWords) {
  std::vector<Line> lines;
  // Going on at `letters.size()` gives an empty text, or one that ends in a newline, its empty
  // line. `ExtentOf` relies on there being at least one line.
  for (size_t first = 0; first <= letters.size();) {
    Line line{first, first, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (; line.end < letters.size() && letters[line.end].character != U'\n'; ++line.end) {
      const Letter& letter = letters[line.end];
      // The copy ends before this letter, and its width leaves out trailing spaces.
      if (line.end > first && MayBreakBetween(letters[line.end - 1].character, letter.character)) atLastBreak = line;
      pen += letter.advance;
      if (letter.character == U' ') continue;
      // A line keeps at least one letter however narrow the limit, or the loop would never
      // advance. With a limit of 5 and letters of width 1, "aaa bbb" overflows at the second b and
      // goes back to the break after the space.
      if (pen > limit + SLACK && line.end > first && (atLastBreak || cutsWords)) {
        line = atLastBreak.value_or(line);
        break;
      }
      line.width = pen;
    }
    lines.push_back(line);
    // Skips the newline, or steps past the end to finish. After a wrap, the next line starts at
    // the very letter that did not fit.
    first = line.end + (line.end == letters.size() || letters[line.end].character == U'\n');
  }
  return lines;
}

/// In type sizes, with no spacing above the first line or below the last.
Vec2 ExtentOf(const std::vector<Line>& lines, const TextStyle& style) {
  return {std::ranges::max(lines, {}, &Line::width).width, 1 + (lines.size() - 1) * style.lineSpacing};
}

float RoomInside(float width, const TextStyle& style, float scale) {
  // The outline shrinks with the type, so the width is scaled up first: 200 at scale 0.5, with
  // outline 5 and size 40, holds (400 - 10) / 40 = 9.75 type sizes.
  return (width / scale - 2 * style.outlineWidth) / style.size;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 size) {
  const std::vector<Letter> letters = LettersOf(text, style.weight);
  std::vector<Line> lines;
  for (;; scale *= SHRINK_STEP) {
    // Looks one step ahead, so the scale never goes below `MIN_SCALE`: from 1 it ends at about
    // 0.341, as the next step would give 0.324.
    const bool isLastTry = !style.shrinksToFit || scale * SHRINK_STEP < MIN_SCALE;
    const Vec2 room(RoomInside(size.x, style, scale), size.y / (style.size * scale));
    // Words are cut only on the last try. Until then one that is too wide counts as overflowing,
    // so the type shrinks instead.
    lines = BreakLines(letters, style.wraps ? room.x : UNLIMITED, isLastTry);
    overflows = !letters.empty() && glm::any(glm::greaterThan(ExtentOf(lines, style), room + SLACK));
    if (!overflows || isLastTry) break;
  }

  const float typeSize = style.size * scale;
  const float inset = style.outlineWidth * scale;
  const float height = ExtentOf(lines, style).y * typeSize;
  // From the top of the block down to the middle of its first line, then to the baseline. One line
  // of 40 centred in 100 gives 30 + 40 - 34.8 = 35.2, which puts the middle of a capital at 50.
  float baseline = (size.y - height) * style.alignment.y + height - (0.5f + BASELINE_DROP) * typeSize;
  for (const Line& line : lines) {
    float pen = inset + (size.x - 2 * inset - line.width * typeSize) * style.alignment.x;
    for (size_t i = line.first; i < line.end; ++i) {
      // Spaces and control characters leave no glyph, but their advance still moves the pen.
      if (letters[i].character > U' ') glyphs.push_back({letters[i].character, letters[i].tagColor, {pen, baseline}});
      pen += letters[i].advance * typeSize;
    }
    baseline -= style.lineSpacing * typeSize;
  }
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
  const std::vector<Letter> letters = LettersOf(text, style.weight);
  const std::vector<Line> unwrapped = BreakLines(letters, UNLIMITED, false);
  const size_t lineCount =
      style.wraps ? BreakLines(letters, RoomInside(width, style, 1), true).size() : unwrapped.size();
  // The height gives the last line its full spacing too, unlike `ExtentOf`: three lines of 40 at
  // 1.2 ask for 144, though they fill 136.
  return {ExtentOf(unwrapped, style).x * style.size + 2 * style.outlineWidth,
          lineCount * style.lineSpacing * style.size};
}

std::string TextLayout::WithoutTags(std::string_view text) {
  std::string plain;
  ForEachStretch(text, [&plain](std::string_view stretch, std::optional<Color>) { plain += stretch; });
  return plain;
}

std::vector<TextLayout::Layer> TextLayout::Layers(const TextStyle& style, Color color) const {
  // What lies under the letters fades faster than they do, or a fading text would turn dark.
  const Color fade = WHITE.WithAlpha(color.a * color.a);
  const float grow = style.outlineWidth * scale;
  std::vector<Layer> layers;
  // Listed from back to front. The shadow grows with the outline, so that it matches the outlined
  // shape. At a text alpha of 0.5 both are multiplied by 0.25.
  if (style.shadowOffset != Vec2()) layers.push_back({style.shadowOffset * scale, grow, style.shadowColor * fade});
  if (grow > 0) layers.push_back({{}, grow, style.outlineColor * fade});
  layers.push_back({{}, 0, color, true});
  return layers;
}

Color TextLayout::Layer::ColorOf(const Glyph& glyph) const {
  // A tag replaces the text's colour but keeps its alpha, so tagged stretches fade along with the
  // rest.
  return takesTagColors && glyph.tagColor ? *glyph.tagColor * WHITE.WithAlpha(color.a) : color;
}

}  // namespace sky
