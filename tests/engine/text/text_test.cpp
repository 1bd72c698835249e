#include <gtest/gtest.h>

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/text/face.h"
#include "engine/text/markup.h"
#include "engine/text/shaping.h"
#include "engine/text/typesetter.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

TextStyle Plain() { return TextStyle{.size = 100, .overflow = Overflow::Spill}; }

Rect InkOf(const SetText& set) {
  Rect ink{Vec2(1e9f), Vec2(-1e9f)};
  for (const SetGlyph& placed : set.glyphs) {
    ink.min = glm::min(ink.min, placed.pen + placed.glyph->ink.min * placed.size);
    ink.max = glm::max(ink.max, placed.pen + placed.glyph->ink.max * placed.size);
  }
  return ink;
}

float WidthOf(std::string_view text) { return Typeset(text, Plain(), {}).extent.Size().x; }

std::size_t LinesOf(const SetText& set) {
  std::set<float> baselines;
  for (const SetGlyph& placed : set.glyphs) baselines.insert(placed.pen.y);
  return baselines.size();
}

TEST(Utf8, KeepsGoodCharactersAndReplacesBadBytes) {
  EXPECT_EQ(DecodeUtf8("aé分😀"), U"aé分😀");
  EXPECT_EQ(EncodeUtf8(U"aé分😀"), "aé分😀");
  EXPECT_EQ(DecodeUtf8("\x80z"), U"\uFFFDz");
  EXPECT_EQ(DecodeUtf8("z\xE5\x88"), U"z\uFFFD\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80\xFF"), U"\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Markup, TagsNestAndMalformedOnesStayAsText) {
  const auto letters = ReadLetters("<color=red>a<b><color=#00FF00><size=9>b</size></color></b>c</color>d", true);
  ASSERT_EQ(letters.size(), 4u);
  EXPECT_TRUE(letters[1].bold && letters[1].size == 9 && letters[1].color == Color::Hex(0x00FF00));
  EXPECT_TRUE(!letters[2].bold && !letters[2].size && letters[2].color == Color::Hex(0xFF0000));
  EXPECT_FALSE(letters[3].color);

  for (const char* text : {"<", "a<b", "<>", "<size=nan>", "<size=-1>", "<size=1e30>", "<color=#12>", "1 < 2 > 0"}) {
    EXPECT_EQ(WithoutTags(text), text);
  }
  EXPECT_EQ(WithoutTags("</b></color>x<b>"), "x");
  EXPECT_EQ(ReadLetters("<b>", false).size(), 3u);
}

TEST(Fonts, EveryFontHasLatinPersianAndChinese) {
  for (const Font& font : {Font(), Font::Title(), Font::Load("Font/RockoUltraFLF"), Font::Load("Font/SARBAZ")}) {
    const Glyph* standIn = font.Faces().Find('?', false);
    for (const char32_t code : std::u32string_view(U"A7…\uFEB3\uFB90\uFBFC\u06F5分")) {
      EXPECT_NE(font.Faces().Find(code, false), standIn) << static_cast<int>(code);
    }
    EXPECT_EQ(font.Faces().Find(U'😀', false), standIn);
  }
  EXPECT_NE(Font::Load("Font/SARBAZ"), Font());
}

TEST(Typesetting, KernsPairs) { EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1); }

TEST(Typesetting, CentresCapitalsAndDigits) {
  for (const char* text : {"HH", "808", "H\nH"}) {
    const Vec2 middle = InkOf(Typeset(text, Plain(), {400, 300})).Center();
    EXPECT_NEAR(middle.x, 200, 2) << text;
    EXPECT_NEAR(middle.y, 150, 1.5f) << text;
  }
}

TEST(Typesetting, KeepsLongTextInsideItsBox) {
  constexpr Vec2 kBox{420, 230};
  struct Case {
    bool wraps;
    Overflow overflow;
    std::size_t leastLines;
    bool shrinks;
  };
  for (const Case& test : {Case{false, Overflow::Shrink, 1, true}, Case{true, Overflow::Shrink, 3, true},
                           Case{false, Overflow::Cut, 1, false}, Case{true, Overflow::Cut, 2, false}}) {
    const TextStyle style{.size = 100, .wraps = test.wraps, .overflow = test.overflow};
    const SetText set = Typeset("TAP THE SCREEN TO DROP THE NEXT SLAB ON THE TOWER", style, kBox);
    const Rect ink = InkOf(set);
    EXPECT_TRUE((Rect{{}, kBox}.Contains(ink.min) && Rect{{}, kBox}.Contains(ink.max)));
    EXPECT_GT(ink.Size().x, kBox.x * 0.7f);
    EXPECT_GE(LinesOf(set), test.leastLines);
    EXPECT_EQ(set.glyphs[0].size < 100, test.shrinks);
  }
}

TEST(Typesetting, SurvivesOddTextsAndBoxes) {
  // Marks and joiners with nothing to hold on to, explicit directions left open, brackets that do not pair.
  for (const char* text : {"", "\n", "   ", "\xFF\xFE", "W", "WW WW\n\n分分", "\u064E", "\u200D\u200C", "\u202Eab",
                           "\u2067علی 1\n\u2069", "((لا]", "a\u064Eب😀"}) {
    for (const Overflow overflow : {Overflow::Spill, Overflow::Shrink, Overflow::Cut}) {
      for (const Vec2 box : {Vec2(0), Vec2(1), Vec2(500, 1)}) {
        const Vec2 size = Typeset(text, {.wraps = true, .overflow = overflow}, box).extent.Size();
        EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y)) << text;
      }
    }
  }
}

// A glyph as HarfBuzz's own hb-shape prints it for the same font: its number, then its advance and offset in font
// units.
struct Shown {
  std::uint32_t index;
  int advance;
  int x = 0;
  int y = 0;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
  *out << fmt::format("{}+{}@{},{}", shown.index, shown.advance, shown.x, shown.y);
}

// From left to right.
std::vector<Shown> ShapedForTheEye(std::string_view text, const Font& font) {
  const ShapedParagraph shaped = Shape(ReadLetters(text, false), font.Faces(), false);
  std::vector<int> levels;
  for (const ShapedGlyph& glyph : shaped.glyphs) levels.push_back(glyph.level);
  std::vector<Shown> shown;
  for (const std::size_t place : VisualOrder(levels)) {
    const ShapedGlyph& glyph = shaped.glyphs[place];
    const float units = glyph.glyph->face->UnitsPerEm();
    shown.push_back({glyph.glyph->index, RoundToInt(glyph.advance * units), RoundToInt(glyph.offset.x * units),
                     RoundToInt(glyph.offset.y * units)});
  }
  return shown;
}

TEST(Shaping, GivesWhatHarfBuzzGivesForTheSameFont) {
  const Font persian = Font::Load("Font/SARBAZ");
  struct Case {
    const char* text;
    Font font;
    std::vector<Shown> shown;
  };
  const Case cases[] = {
      // Joined forms, right to left.
      {"سلام", persian, {{769, 548}, {705, 681}, {1077, 950}}},
      {"علی", persian, {{1494, 800}, {670, 344}, {10, 557}}},
      // Lam and alef become one glyph.
      {"لا", persian, {{704, 632}}},
      // A mark sits on its letter.
      {"مَرحله", persian, {{480, 556}, {670, 344}, {417, 589}, {979, 450}, {291, 0, 182, -41}, {771, 582}}},
      // The non-joiner parts two words and shows nothing (hb-shape leaves it as an empty space, 3+0).
      {"بی‌پایان",
       persian,
       {{831, 741}, {47, 318}, {1495, 359}, {47, 318}, {918, 359}, {1494, 800}, {102, 317}}},
      // Latin, kerned by the font's own pairs.
      {"AVATAR", Font(), {{1, 524}, {115, 523}, {1, 504}, {99, 456}, {1, 562}, {89, 559}}},
  };
  for (const Case& test : cases) EXPECT_EQ(ShapedForTheEye(test.text, test.font), test.shown) << test.text;
}

TEST(Shaping, TheVisualOrderReversesEachStretchFromTheHighestLevelDown) {
  using Order = std::vector<std::size_t>;
  EXPECT_EQ(VisualOrder(std::vector{0, 0, 0}), (Order{0, 1, 2}));
  EXPECT_EQ(VisualOrder(std::vector{1, 1, 1}), (Order{2, 1, 0}));
  // Digits inside right-to-left text keep their own order.
  EXPECT_EQ(VisualOrder(std::vector{1, 1, 2, 2, 1}), (Order{4, 2, 3, 1, 0}));
  EXPECT_EQ(VisualOrder(std::vector{0, 1, 1, 0, 2, 2}), (Order{0, 2, 1, 3, 4, 5}));
  EXPECT_TRUE(VisualOrder(std::vector<int>{}).empty());
}

// The glyphs of each line, from left to right.
using Lines = std::vector<std::vector<std::uint32_t>>;

Lines LinesFromLeft(const SetText& set) {
  std::map<float, std::map<float, std::uint32_t>, std::greater<>> byLine;
  for (const SetGlyph& placed : set.glyphs) byLine[placed.pen.y][placed.pen.x] = placed.glyph->index;
  Lines lines;
  for (const auto& [baseline, glyphs] : byLine) {
    lines.emplace_back();
    for (const auto& [x, glyph] : glyphs) lines.back().push_back(glyph);
  }
  return lines;
}

TEST(Typesetting, OrdersEachLineForTheEyeAndWrapsInReadingOrder) {
  const TextStyle persian{.font = Font::Load("Font/SARBAZ"), .size = 100, .overflow = Overflow::Spill};
  const auto width = [&](std::string_view text) { return Typeset(text, persian, {}).extent.Size().x; };
  // Each word laid out alone, the words of each line named from left to right.
  const auto expected = [&](const std::vector<std::vector<std::string_view>>& lines) {
    Lines glyphs;
    for (const auto& words : lines) {
      glyphs.emplace_back();
      for (const std::string_view word : words) {
        for (const auto& line : LinesFromLeft(Typeset(word, persian, {}))) {
          glyphs.back().insert(glyphs.back().end(), line.begin(), line.end());
        }
      }
    }
    return glyphs;
  };
  struct Case {
    std::string text;
    float boxWidth;  // 0 does not wrap
    std::vector<std::vector<std::string_view>> lines;
  };
  const Case cases[] = {
      {"علی رضا", 0, {{"رضا", "علی"}}},
      // A wrapped paragraph that reads right to left has its first words on its first line.
      {"یک دو سه چهار پنج", width("یک دو سه") * 1.05f, {{"سه", "دو", "یک"}, {"پنج", "چهار"}}},
      {"یک\nدو سه", 0, {{"یک"}, {"سه", "دو"}}},
      // Numbers, placeholders and Latin words keep their own order.
      {"امتیاز 120 از 300", 0, {{"300", "از", "120", "امتیاز"}}},
      {fmt::format(fmt::runtime("مرحله: {} / {}"), 5, 200), 0, {{"200", "/", "5", "مرحله:"}}},
      {"بازی Wing Hoop را ببر", 0, {{"ببر", "را", "Wing", "Hoop", "بازی"}}},
      {"Best: 12 رضا", 0, {{"Best:", "12", "رضا"}}},
      // Tags change the look, not the order or the joining.
      {"<color=red>امتیاز</color> <b>12</b>", 0, {{"12", "امتیاز"}}},
      {"ام<color=#00FF00>تی</color>از", 0, {{"امتیاز"}}},
  };
  for (const Case& test : cases) {
    TextStyle style = persian;
    style.wraps = test.boxWidth > 0;
    EXPECT_EQ(LinesFromLeft(Typeset(test.text, style, {test.boxWidth, 0})), expected(test.lines)) << test.text;
  }

  // Inside a word, the colour of a tag stays on its own letters.
  const SetText tagged = Typeset("ام<color=#00FF00>تی</color>از", persian, {});
  EXPECT_EQ(std::ranges::count(tagged.glyphs, std::optional(Color::Hex(0x00FF00)), &SetGlyph::color), 2);
}

TEST(Typesetting, TheEndIsWhereTheNextLetterWouldGo) {
  const TextStyle style{.font = Font::Load("Font/SARBAZ"), .size = 100, .overflow = Overflow::Spill};
  constexpr Vec2 kBox{1000, 200};
  for (const std::string_view text : {"علی", "علی رضا", "Ali", "Ali رضا", "علی Ali", "علی 12", ""}) {
    const SetText set = Typeset(text, style, kBox);
    // Past the last letter typed: its left edge if it reads right to left, else its right edge.
    const std::u32string letters = DecodeUtf8(text);
    const bool persianLast = !letters.empty() && letters.back() >= 0x600 && letters.back() <= 0x6FF;
    const bool persianFirst = !letters.empty() && letters.front() >= 0x600 && letters.front() <= 0x6FF;
    EXPECT_EQ(set.end.rightToLeft, persianLast) << text;
    EXPECT_NEAR(set.end.position.y, set.extent.Center().y, 1) << text;
    if (text.empty()) {
      EXPECT_FLOAT_EQ(set.end.position.x, kBox.x / 2);
    } else if (persianFirst == persianLast) {
      // The last letter is at the far end of a line of one direction.
      EXPECT_NEAR(set.end.position.x, persianLast ? set.extent.min.x : set.extent.max.x, 0.5f) << text;
    } else {
      // It is inside: next to the word of the other direction.
      EXPECT_GT(set.end.position.x, set.extent.min.x + 50) << text;
      EXPECT_LT(set.end.position.x, set.extent.max.x - 50) << text;
    }
  }
}

TEST(Glyphs, AnOutlineThickensThePictureAndLeavesItsBorderClear) {
  const Glyph& glyph = *Font::Title().Faces().Find('H', false);
  const Coverage plain = GlyphPicture{glyph, 48, 0}.Render();
  const Coverage outlined = GlyphPicture{glyph, 48, 16}.Render();
  EXPECT_GT(std::ranges::count(plain.pixels, 255), 200);
  EXPECT_GT(std::ranges::count(outlined.pixels, 255), std::ranges::count(plain.pixels, 255) * 2);
  for (int y = 0; y < outlined.height; ++y) EXPECT_EQ(outlined.pixels[y * outlined.width], 0);
}

}  // namespace
}  // namespace engine
