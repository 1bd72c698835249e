#include <gtest/gtest.h>

#include <set>

#include "engine/text/face.h"
#include "engine/text/markup.h"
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
  for (const char* text : {"", "\n", "   ", "\xFF\xFE", "W", "WW WW\n\n分分"}) {
    for (const Overflow overflow : {Overflow::Spill, Overflow::Shrink, Overflow::Cut}) {
      for (const Vec2 box : {Vec2(0), Vec2(1), Vec2(500, 1)}) {
        const Vec2 size = Typeset(text, {.wraps = true, .overflow = overflow}, box).extent.Size();
        EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y)) << text;
      }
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
