/*
 * Turns a text into placed glyphs in two stages. The constructor drops control characters, splits
 * the letters at line breaks and shapes each paragraph once; Set then breaks the paragraphs into
 * lines, shrinks or cuts them as the style asks, and works out positions. Widths and sizes in the
 * lines stay unscaled: a single factor, scale_, carries all shrinking and is applied when they are
 * compared with the room or placed. In wrapping text the breaks depend on that factor, so the
 * lines must be broken again whenever it changes.
 */
#include "engine/text/typesetter.h"

#include <limits>
#include <span>

#include "engine/text/face.h"
#include "engine/text/markup.h"
#include "engine/text/shaping.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// In ems. Capitals stand in the middle of their line, and Persian needs more room above and below.
constexpr float kLineHeight = 1.2f;
constexpr float kPersianLineHeight = 1.5f;
// The baseline lies half of this below a line's middle: 36 units for size 100.
constexpr float kCapitalHeight = 0.72f;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Lets rounding errors pass, so that a line exactly as wide as its room is not broken or shrunk.
constexpr float kTolerance = 1.001f;
constexpr float kLeastShrink = 0.05f;
// Nine halvings narrow the range from 0.05 to 1 down to about 0.002.
constexpr int kShrinkSteps = 9;

bool IsPersian(char32_t code) { return (code >= 0x600 && code <= 0x6FF) || (code >= 0xFB50 && code <= 0xFEFC); }
bool IsIdeograph(char32_t code) { return code >= 0x3400 && code <= 0x9FFF; }

// A glyph with its letter and its width.
struct Sort {
  char32_t code = 0;  // of the first letter of its cluster
  const Glyph* glyph = nullptr;
  float size = 0;
  float advance = 0;
  Vec2 offset{0};
  std::optional<Color> color;
  int level = 0;
  // Counted after control characters are dropped and with line breaks included, so it is no byte
  // offset.
  std::size_t letter = 0;     // in the whole text
  bool startsCluster = true;  // a line may break only before such a glyph
};

struct Paragraph {
  std::vector<Sort> sorts;  // in reading order
  int level = 0;
};

struct Line {
  std::vector<Sort> sorts;
  float size = 0;  // the largest
  int level = 0;   // of its paragraph

  float Width() const {
    float width = 0;
    for (const Sort& sort : sorts) width += sort.advance;
    return width;
  }
};

class Typesetter {
 public:
  // A side that is not positive becomes unlimited room, while box_ keeps the given value for
  // alignment. The style is held by reference and must outlive this object.
  Typesetter(std::string_view text, const TextStyle& style, Vec2 box)
      : style_(style), box_(box), room_(box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited) {
    std::vector<Letter> letters;
    for (Letter& letter : ReadLetters(text, style.tags)) {
      if (letter.code == '\t') letter.code = ' ';
      // Tabs are control characters too, so they have to become spaces before this test.
      if (IsControlCharacter(letter.code) && letter.code != '\n') continue;
      // One Persian letter anywhere widens the line spacing of the whole text.
      if (IsPersian(letter.code)) lineHeight_ = kPersianLineHeight;
      letters.push_back(letter);
    }
    const std::span<const Letter> all = letters;
    // Empty text still gives one empty paragraph, and "a\n" gives two. Together with
    // BreakParagraph this keeps lines_ from being empty, which BlockSize, Cut and Align rely on.
    for (std::size_t start = 0;;) {
      const auto end =
          static_cast<std::size_t>(std::ranges::find(all.subspan(start), U'\n', &Letter::code) - all.begin());
      Append(all.subspan(start, end - start), start);
      if (end == all.size()) return;
      start = end + 1;
    }
  }

  SetText Set() {
    BreakLines();
    if (style_.overflow == Overflow::Shrink && !Fits()) Shrink();
    if (style_.overflow == Overflow::Cut) Cut();
    return Align();
  }

 private:
  void Append(std::span<const Letter> letters, std::size_t first) {
    const ShapedParagraph shaped = Shape(letters, style_.font.Faces(), style_.bold);
    Paragraph& paragraph = paragraphs_.emplace_back(Paragraph{.level = shaped.level});
    for (const ShapedGlyph& glyph : shaped.glyphs) {
      const Letter& letter = letters[glyph.letter];
      const float size = letter.size.value_or(style_.size);
      // Glyphs from the same letter form one cluster: letters 4, 4, 5 give true, false, true.
      const bool startsCluster = paragraph.sorts.empty() || paragraph.sorts.back().letter != first + glyph.letter;
      paragraph.sorts.push_back({letter.code, glyph.glyph, size, glyph.advance * size, glyph.offset * size,
                                 letter.color, glyph.level, first + glyph.letter, startsCluster});
    }
  }

  void BreakLines() {
    lines_.clear();
    splitsWord_ = false;
    for (const Paragraph& paragraph : paragraphs_) BreakParagraph(paragraph);
  }

  // Lines break in reading order, so that a paragraph's first words are on its first line whichever way it reads.
  void BreakParagraph(const Paragraph& paragraph) {
    std::span<const Sort> rest = paragraph.sorts;
    // The body runs at least once, so an empty paragraph makes a blank line, as high as the
    // style's size.
    do {
      const std::size_t length = style_.wraps ? LengthThatFits(rest) : rest.size();
      Line line{{rest.begin(), rest.begin() + length}, length == 0 ? style_.size : 0, paragraph.level};
      for (const Sort& sort : line.sorts) line.size = std::max(line.size, sort.size);
      while (style_.wraps && !line.sorts.empty() && line.sorts.back().code == ' ') line.sorts.pop_back();
      lines_.push_back(std::move(line));
      // Skips the whole measured length, including the spaces just dropped, so that they do not
      // open the next line.
      rest = rest.subspan(length);
    } while (!rest.empty());
  }

  // A line ends after a space or before an ideograph; a word longer than the line is split.
  std::size_t LengthThatFits(std::span<const Sort> sorts) {
    // 0 means that no break was found. With room for 10 and glyphs 4 wide, "ab cd" overflows at c
    // with a total of 16 and breaks at 3, after the space.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < sorts.size(); ++i) {
      width += sorts[i].advance;
      // The first glyph is accepted however wide it is, so each line takes at least one and
      // BreakParagraph advances. A space never overflows by itself; it hangs over the edge.
      if (i == 0 || sorts[i].code == ' ') continue;
      if (sorts[i].startsCluster && (sorts[i - 1].code == ' ' || IsIdeograph(sorts[i].code))) lastBreak = i;
      if (width * scale_ <= room_.x * kTolerance) continue;
      splitsWord_ |= lastBreak == 0;
      if (lastBreak > 0) return lastBreak;
      // Goes back to the start of a cluster, but not to 0, which would leave the line empty.
      std::size_t split = i;
      while (split > 1 && !sorts[split].startsCluster) --split;
      return split;
    }
    return sorts.size();
  }

  // From the middle of one line to the middle of the next.
  float Step(const Line& upper, const Line& lower) const { return (upper.size + lower.size) / 2 * lineHeight_; }

  // Before any shrinking, with the outer lines that many ems high.
  Vec2 BlockSize(float outerLineHeight) const {
    // Half of each outer line plus the steps between middles. Two lines of size 40 at a line
    // height of 1.2 need 40 + 48 = 88 when the outer height is 1.
    Vec2 size{0, (lines_.front().size + lines_.back().size) / 2 * outerLineHeight};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      size.x = std::max(size.x, lines_[i].Width());
      if (i > 0) size.y += Step(lines_[i - 1], lines_[i]);
    }
    return size;
  }

  // The air above and below the block may stick out of the box.
  Vec2 RoomNeeded() const { return BlockSize(1) * scale_; }

  bool Fits() const {
    const Vec2 needed = RoomNeeded();
    // A split word counts as not fitting, so wrapped text shrinks further to keep its words whole.
    return !splitsWord_ && needed.x <= room_.x * kTolerance && needed.y <= room_.y * kTolerance;
  }

  void Shrink() {
    if (!style_.wraps) {
      // Without wrapping the breaks do not depend on the scale, so one ratio is enough: room 100
      // by 50 for a block of 200 by 60 gives 0.5.
      const Vec2 share = room_ / RoomNeeded();
      scale_ = std::min(share.x, share.y);
      return;
    }
    // Bisection: 1 is known to be too big, since Set calls this only when the text does not fit.
    // If no tried scale fits, the least one is used anyway.
    float fitting = kLeastShrink;
    float tooBig = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
      scale_ = (fitting + tooBig) / 2;
      BreakLines();
      (Fits() ? fitting : tooBig) = scale_;
    }
    // The last scale tried may have been too big, so the lines are broken once more at the best
    // one.
    scale_ = fitting;
    BreakLines();
  }

  void Cut() {
    // The first line stays even if it is too high. With lines of size 40, steps of 48 and room for
    // 100, the second needs 88 and stays, the third needs 136 and goes.
    std::size_t kept = 1;
    for (float middles = 0; kept < lines_.size(); ++kept) {
      middles += Step(lines_[kept - 1], lines_[kept]);
      if (middles + (lines_[0].size + lines_[kept].size) / 2 > room_.y * kTolerance) break;
    }
    const bool losesLines = kept < lines_.size();
    lines_.resize(kept);
    for (Line& line : lines_) {
      if (line.Width() > room_.x * kTolerance || (losesLines && &line == &lines_.back())) EndInEllipsis(line);
    }
  }

  void EndInEllipsis(Line& line) const {
    const Glyph* dots = style_.font.Faces().Find(U'…', false);
    if (!dots) return;
    // It takes the paragraph's level, so it is shown at the line's far end even after a word that
    // reads the other way.
    const Sort ellipsis{
        .code = U'…', .glyph = dots, .size = line.size, .advance = dots->advance * line.size, .level = line.level};
    float width = line.Width() + ellipsis.advance;
    for (; width > room_.x && !line.sorts.empty(); line.sorts.pop_back()) width -= line.sorts.back().advance;
    line.sorts.push_back(ellipsis);
  }

  SetText Align() const {
    // Left, center and right become 0, 0.5 and 1. The vertical share is turned round because y
    // points up, so top becomes 1.
    const Vec2 share{static_cast<float>(style_.align) / 2, 1 - static_cast<float>(style_.verticalAlign) / 2};
    const Vec2 size = BlockSize(kLineHeight) * scale_;
    const Vec2 corner = (box_ - size) * share;
    SetText set{.extent = {corner, corner + size}};

    float middle = set.extent.max.y - lines_.front().size * scale_ * kLineHeight / 2;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const Line& line = lines_[i];
      if (i > 0) middle -= Step(lines_[i - 1], line) * scale_;
      // Each line is aligned by its own width, not by that of the block.
      Vec2 pen{(box_.x - line.Width() * scale_) * share.x, middle - line.size * scale_ * kCapitalHeight / 2};
      const std::size_t lastLetter = line.sorts.empty() ? 0 : std::ranges::max(line.sorts, {}, &Sort::letter).letter;
      set.end = {{pen.x, middle}, line.level % 2 == 1};
      std::optional<float> end;
      for (const std::size_t place : VisualOrder(Levels(line))) {
        const Sort& sort = line.sorts[place];
        if (!sort.glyph->IsBlank()) {
          set.glyphs.push_back({sort.glyph, pen + sort.offset * scale_, sort.size * scale_, sort.color});
        }
        // The text ends on the side of its last letter where the next one would follow.
        if (sort.letter == lastLetter) {
          set.end.rightToLeft = sort.level % 2 == 1;
          const float edge = set.end.rightToLeft ? pen.x : pen.x + sort.advance * scale_;
          // A cluster can have several glyphs, so the outermost edge counts.
          end = !end ? edge : set.end.rightToLeft ? std::min(*end, edge) : std::max(*end, edge);
        }
        pen.x += sort.advance * scale_;
      }
      if (end) set.end.position.x = *end;
    }
    return set;
  }

  // Spaces that end a line take its paragraph's direction, so that they stay at its far end.
  static std::vector<int> Levels(const Line& line) {
    std::vector<int> levels;
    for (const Sort& sort : line.sorts) levels.push_back(sort.level);
    for (std::size_t i = levels.size(); i-- > 0 && line.sorts[i].code == ' ';) levels[i] = line.level;
    return levels;
  }

  const TextStyle& style_;
  Vec2 box_;
  Vec2 room_;
  std::vector<Paragraph> paragraphs_;
  std::vector<Line> lines_;
  float lineHeight_ = kLineHeight;
  float scale_ = 1;
  bool splitsWord_ = false;
};

}  // namespace

SetText Typeset(std::string_view text, const TextStyle& style, Vec2 box) {
  // Written this way round, the test also turns away a size that is not a number.
  if (!(style.size > 0)) return {};
  return Typesetter(text, style, box).Set();
}

}  // namespace engine
