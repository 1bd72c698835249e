/*
 * Packs bitmaps into one square texture and finds them again by key. On a miss the bitmap is
 * rendered, given a place on a shelf, uploaded with a border and recorded with its uv and inked
 * areas. Art takes the same path, with a size level mixed into its key. Once no shelf has room,
 * misses come back clear until Empty starts the texture afresh. FitTarget has to run first,
 * because the side starts at 0 and nothing fits into that.
 */
#include "engine/render/detail/atlas.h"

#include "engine/render/detail/svg.h"

namespace engine {
namespace {

constexpr int kUsualSide = 2048;
constexpr int kWidestUsualTarget = 760;
constexpr int kPadding = 2;
constexpr int kShelfStep = 4;
constexpr float kShelfSlack = 1.4f;
constexpr std::uint64_t kWhiteKey = 0;

// Art is rasterised at sizes a level apart, and may be drawn shrunk by a few levels.
constexpr float kLevelsPerDoubling = 4;
// Three levels of a quarter doubling each, so kept art may be drawn at down to about 0.59 of its
// size.
constexpr int kLevelsOfShrinking = 3;
constexpr int kLevelsOfHeadroom = 2;
// Lets art be enlarged by up to 2^(0.15 / 4), about 2.6%, before the next level is needed.
constexpr float kLevelTolerance = 0.15f;
constexpr float kSmallestArt = 8;
constexpr float kLargestShareOfSide = 0.72f;

constexpr int kStripHeight = 32;
constexpr int kPixelsWorthStrips = 128 * 128;

// Repeats the edges outwards, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
  Bitmap padded(bitmap.size + 2 * kPadding);
  for (int y = 0; y < padded.size.y; ++y) {
    // Rows in the border read the nearest real row. The bitmap must not be empty, which Get checks
    // beforehand.
    const Pixel* from = &bitmap.At(0, std::clamp(y - kPadding, 0, bitmap.size.y - 1));
    Pixel* to = std::fill_n(&padded.At(0, y), kPadding, from[0]);
    to = std::copy_n(from, bitmap.size.x, to);
    std::fill_n(to, kPadding, from[bitmap.size.x - 1]);
  }
  return padded;
}

// The box round whatever is not clear within some rows, with room for filtering, from 0 to 1 across the bitmap.
std::optional<Rect> InkWithin(const Bitmap& bitmap, int bottom, int top) {
  glm::ivec2 min = bitmap.size;
  glm::ivec2 max{-1};
  // Looks one row beyond either end, since filtering draws ink from there into these rows.
  for (int y = std::max(bottom - 1, 0); y < std::min(top + 1, bitmap.size.y); ++y) {
    int left = 0;
    int right = bitmap.size.x - 1;
    while (left <= right && bitmap.At(left, y).a == 0) ++left;
    // Past this the row is known to hold ink, so the scan from the right needs no bound.
    if (left > right) continue;
    while (bitmap.At(right, y).a == 0) --right;
    min = glm::min(min, {left, y});
    max = glm::max(max, {right, y});
  }
  if (max.x < 0) return std::nullopt;
  const Vec2 size = bitmap.size;
  // The upper edge adds 2: one as max is the last inked pixel itself, one for filtering. Ink in
  // columns 5 to 9 of 20 gives 0.2 to 0.55.
  return Rect{Vec2(glm::max(min - 1, {0, bottom})) / size, Vec2(glm::min(max + 2, {bitmap.size.x, top})) / size};
}

std::vector<Rect> InkedStrips(const Bitmap& bitmap) {
  std::vector<Rect> strips;
  if (bitmap.pixels.size() < kPixelsWorthStrips) return strips;
  for (int bottom = 0; bottom < bitmap.size.y; bottom += kStripHeight) {
    const auto ink = InkWithin(bitmap, bottom, std::min(bottom + kStripHeight, bitmap.size.y));
    if (!ink) continue;
    // Strips that touch and share both sides become one, to save quads. Comparing floats exactly
    // works because equal edges come from the same integer division.
    if (!strips.empty() && strips.back().min.x == ink->min.x && strips.back().max == Vec2(ink->max.x, ink->min.y)) {
      strips.back().max = ink->max;
    } else {
      strips.push_back(*ink);
    }
  }
  return strips;
}

Bitmap WhiteDot() {
  Bitmap dot({1, 1});
  dot.At(0, 0) = Pixel(255);
  return dot;
}

float LongerSide(Vec2 size) { return std::max(size.x, size.y); }

}  // namespace

void Atlas::FitTarget(glm::ivec2 size) {
  const int side = std::min(size.x > kWidestUsualTarget ? 2 * kUsualSide : kUsualSide, device_.LargestTextureSide());
  // An unchanged side keeps the pictures; a new one loses the texture's contents, so they must be
  // forgotten too.
  if (std::exchange(side_, side) == side) return;
  device_.ResizeTexture(side);
  Empty();
}

void Atlas::Empty(float sharpness) {
  shelves_.clear();
  pictures_.clear();
  top_ = 0;
  overflowed_ = false;
  sharpness_ = sharpness;
  // Every emptying puts the white dot back at once, as plain shapes sample it. Its padding makes
  // the surroundings of the centre white as well.
  whiteUv_ = Get(kWhiteKey, WhiteDot).uv.Center();
  // A point without extent inside a clear pixel, so that whatever is drawn with this picture comes
  // out clear.
  nothing_.uv = Rect::Around(Get(kWhiteKey + 1, [] { return Bitmap({1, 1}); }).uv.Center(), Vec2(0));
}

const Picture& Atlas::Get(std::uint64_t key, const std::function<Bitmap()>& render) {
  // Comes before the overflow check, so pictures already placed can still be drawn after an
  // overflow.
  if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
  if (overflowed_) return nothing_;

  const Bitmap bitmap = render();
  const glm::ivec2 room = bitmap.size + 2 * kPadding;
  // What is empty or too large for the whole texture is remembered as clear and not rendered
  // again. It does not count as overflow, since emptying would not make it fit.
  if (bitmap.pixels.empty() || room.x > side_ || room.y > side_) return pictures_[key] = nothing_;
  const auto corner = Allocate(room);
  if (!corner) {
    overflowed_ = true;
    return nothing_;
  }
  device_.Upload(*corner, Padded(bitmap));

  const glm::ivec2 start = *corner + kPadding;
  return pictures_[key] = {.uv = {Vec2(start) / Vec2(side_), Vec2(start + bitmap.size) / Vec2(side_)},
                           .inked = InkWithin(bitmap, 0, bitmap.size.y).value_or(Rect{}),
                           .inkedStrips = InkedStrips(bitmap),
                           .opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; })};
}

// Art keeps its proportions, so if it is stretched, the axis that is stretched less sets a limit.
int Atlas::LevelFor(const Art& art, Vec2 pixels) const {
  const Vec2 scales = pixels / art.Size();
  // Art of 100 by 50 shown at 400 by 50 has scales 4 and 1, and is rasterised at scale 2 instead
  // of 4.
  const float scale = std::min(LongerSide(scales), 2 * std::min(scales.x, scales.y));
  const float longerSide = std::min(scale * LongerSide(art.Size()), static_cast<float>(side_) * kLargestShareOfSide);
  // A longer side of 200 pixels at sharpness 1 gives log2(200) * 4 - 0.15 = 30.4, so level 31,
  // which stands for about 215 pixels.
  return CeilToInt(std::log2(std::max(kSmallestArt, longerSide * sharpness_)) * kLevelsPerDoubling - kLevelTolerance);
}

const Picture& Atlas::Get(const Art& art, Vec2 pixels) {
  const Art::Source& source = *art.GetSource();
  int level = LevelFor(art, pixels);
  // Goes upwards from the wanted level, so the closest picture that is large enough wins.
  for (int larger = level; larger <= level + kLevelsOfShrinking; ++larger) {
    if (const auto known = pictures_.find(MixKey(source.key, larger)); known != pictures_.end()) return known->second;
  }
  // A slightly smaller picture suggests art that is growing. If level 30 exists and 31 is wanted,
  // 33 is made, which then serves 31 to 33 without rasterising at each step.
  const bool isGrowing =
      pictures_.contains(MixKey(source.key, level - 1)) || pictures_.contains(MixKey(source.key, level - 2));
  if (isGrowing) level += kLevelsOfHeadroom;

  return Get(MixKey(source.key, level), [&] {
    const float longerSide = std::min(std::exp2(static_cast<float>(level) / kLevelsPerDoubling),
                                      static_cast<float>(side_) * kLargestShareOfSide);
    return RasteriseSvg(source, glm::max(glm::round(source.size * longerSide / LongerSide(source.size)), 1.f));
  });
}

// Onto the lowest shelf that fits without much waste, or a new one, or failing that any that fits.
std::optional<glm::ivec2> Atlas::Allocate(glm::ivec2 size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= size.y && shelf.used + size.x <= side_;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  // Rounds up to a multiple of 4, so that similar heights share shelves: 17 becomes 20. A shelf of
  // 24 is then accepted, while one of 32 counts as wasteful.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  const bool wasteful = !best || static_cast<float>(best->height) > static_cast<float>(height) * kShelfSlack;
  if (wasteful && top_ + height <= side_) {
    // A new shelf is not checked for width; Get has already turned away what is wider than the
    // texture.
    best = &shelves_.emplace_back(Shelf{top_, height});
    top_ += height;
  }
  if (!best) return std::nullopt;
  best->used += size.x;
  return glm::ivec2(best->used - size.x, best->bottom);
}

}  // namespace engine
