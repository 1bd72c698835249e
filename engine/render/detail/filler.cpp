/*
 * Turns a rectangle and its paint into convex polygons and hands them to the pen. Fill works out
 * the inks, the final rectangle and the pixels per unit, and keeps them in members that the later
 * steps read, so those steps depend on it having run. Art is drawn as slices or tiles, and a shape
 * as a picture from the atlas, an outline or a face. All of these end in DrawFilledPart, which
 * cuts away what the fill leaves out.
 */
#include "engine/render/detail/filler.h"

namespace engine {
namespace {

constexpr float kFewestPixelsAcross = 0.02f;
// Below half a step of a byte, ToByte gives 0.
constexpr float kFaintestInk = 0.5f / 255;
constexpr float kMostPixelsOfASmallShape = 90 * 90;
constexpr float kLongestSmallShape = 200;
constexpr float kMostStretchOfASmallShape = 1.5f;
constexpr float kMostTilesAcross = 128;

float Area(Vec2 size) { return size.x * size.y; }
// Shares are not held to 0 to 1: tiles that begin before the rectangle depend on going below 0.
Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min * (1.f - share) + rect.max * share; }
Rect PartOf(const Rect& rect, const Rect& share) { return {PointIn(rect, share.min), PointIn(rect, share.max)}; }
bool IsFaint(glm::vec4 ink) { return std::max({ink.r, ink.g, ink.b, ink.a}) < kFaintestInk; }

Rect FittedInto(const Rect& rect, Vec2 proportions) {
  const Vec2 scales = rect.Size() / proportions;
  // The smaller scale decides: square proportions in 200 by 100 give a centred 100 by 100.
  return Rect::Around(rect.Center(), proportions * std::min(scales.x, scales.y));
}

bool IsSmall(Vec2 size, Vec2 pixelsPerUnit) {
  const Vec2 pixels = size * pixelsPerUnit;
  const float stretch = std::max(pixelsPerUnit.x / pixelsPerUnit.y, pixelsPerUnit.y / pixelsPerUnit.x);
  // Both limits count: 200 by 40 pixels is small, while 210 by 10 is too long despite its lesser
  // area.
  return Area(pixels) <= kMostPixelsOfASmallShape && std::max(pixels.x, pixels.y) <= kLongestSmallShape &&
         stretch <= kMostStretchOfASmallShape;
}

}  // namespace

void Filler::Fill(const Rect& rect, const Paint& paint) {
  // The bottom colour takes on the main colour's alpha, so fading that fades the whole gradient.
  const Color bottom = paint.bottomColor ? *paint.bottomColor * kWhite.WithAlpha(paint.color.a) : paint.color;
  top_ = pen_.Ink(paint.color, paint.blend);
  bottom_ = pen_.Ink(bottom, paint.blend);
  // Written as a negation so that a fill that is not a number is turned away too.
  if (!(paint.fill > 0) || (IsFaint(top_) && IsFaint(bottom_))) return;

  paint_ = &paint;
  // Corners may come in either order; what follows needs min below max.
  rect_ = {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
  if (paint.art && paint.keepAspect) rect_ = FittedInto(rect_, paint.art.Size());
  pixelsPerUnit_ = pen_.PixelsPerUnit(rect_.Center());
  const Vec2 pixels = rect_.Size() * pixelsPerUnit_;
  // Also guarantees a height above 0, by which CornerAt divides.
  if (!(pixels.x > kFewestPixelsAcross && pixels.y > kFewestPixelsAcross) || !std::isfinite(Area(pixels))) return;
  if (!pen_.MayShow({rect_.min - paint.softness, rect_.max + paint.softness})) return;

  if (paint.art) {
    FillArt();
  } else {
    FillShape(Shape(rect_.Size(), paint));
  }
}

void Filler::FillShape(const Shape& shape) {
  // Softness needs a picture whatever the size. Small rounded shapes use one as well, while large
  // ones are built from polygons.
  if (shape.softness > 0 || (shape.radius > 0 && IsSmall(shape.size, pixelsPerUnit_))) {
    const auto [picture, margin] = PictureOf(shape, pixelsPerUnit_, atlas_);
    pen_.BeginTextured();
    // The picture reaches beyond the rectangle by its margin, so the area grows by as much to keep
    // the shape in scale.
    DrawPiece(picture, {rect_.min - margin, rect_.max + margin}, {Vec2(0), Vec2(1)});
    return;
  }
  const int cornerSteps = CornerSteps(shape.radius * std::max(pixelsPerUnit_.x, pixelsPerUnit_.y));
  if (shape.stroke > 0) {
    FillOutline(shape, cornerSteps);
  } else {
    FillFace(shape, cornerSteps);
  }
}

void Filler::FillOutline(const Shape& shape, int cornerSteps) {
  const Rect hole{rect_.min + shape.stroke, rect_.max - shape.stroke};
  const auto outer = RoundedOutline(rect_, shape.radius, cornerSteps);
  // Built with the same number of corner steps, so that point i of one outline pairs with point i
  // of the other.
  const auto inner = RoundedOutline(hole, std::max(shape.radius - shape.stroke, 0.f), cornerSteps);
  // Counts the ring alone: 100 by 100 with a stroke of 10 covers 3,600, not 10,000.
  pen_.BeginUntextured(IsOpaque(), (Area(shape.size) - Area(hole.Size())) * Area(pixelsPerUnit_));
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const std::size_t next = (i + 1) % outer.size();
    // Coinciding outer points have no edge between them, so no quad is drawn there.
    if (outer[i] != outer[next]) DrawPlain(std::array{outer[i], outer[next], inner[next], inner[i]});
  }
}

// The lip fills the gap between the lower half of the face's outline and that of the whole shape's.
void Filler::FillFace(const Shape& shape, int cornerSteps) {
  const Vec2 lip{0, shape.lip};
  const Vec2 corner{0, shape.radius};
  // Rows with rounded corners do not reach from side to side, so the radius is left out at both
  // ends.
  if (IsOpaque() && paint_->fill >= 1) pen_.Cover({rect_.min + corner, rect_.max - corner});
  pen_.BeginUntextured(IsOpaque(), Area(shape.size * pixelsPerUnit_));

  const auto face = RoundedOutline({rect_.min + lip, rect_.max}, shape.radius, cornerSteps);
  DrawPlain(face);
  if (shape.lip == 0) return;
  // Takes the first half of the outline as the lower one. With 12 points, five quads join points 0
  // to 5.
  for (std::size_t i = 0; i + 1 < face.size() / 2; ++i) {
    DrawPlain(std::array{face[i] - lip, face[i + 1] - lip, face[i + 1], face[i]}, kLipShade);
  }
}

void Filler::FillArt() {
  const Insets& slice = paint_->slice;
  if (slice.left + slice.right + slice.bottom + slice.top > 0) {
    FillSlices();
  } else {
    FillTiles();
  }
}

void Filler::FillSlices() {
  const Insets& slice = paint_->slice;
  const Vec2 artSize = paint_->art.Size();
  // Slices are measured on the art as it is, so flipping swaps which border ends up on the low
  // side.
  const Vec2 low{paint_->flipX ? slice.right : slice.left, paint_->flipY ? slice.top : slice.bottom};
  const Vec2 high{paint_->flipX ? slice.left : slice.right, paint_->flipY ? slice.bottom : slice.top};
  // Borders that do not fit shrink together.
  float scale = paint_->sliceScale;
  for (int axis = 0; axis < 2; ++axis) {
    // Borders of 30 and 30 in a width of 40 bring the scale down to 0.67. Both axes share it, so
    // corners keep their proportions.
    if (low[axis] + high[axis] > 0) scale = std::min(scale, rect_.Size()[axis] / (low[axis] + high[axis]));
  }
  const Vec2 lines[] = {rect_.min, rect_.min + low * scale, rect_.max - high * scale, rect_.max};
  const Vec2 artLines[] = {Vec2(0), low / artSize, 1.f - high / artSize, Vec2(1)};

  // Sized by the scale of the borders, not of the stretched middle, so the corners stay sharp.
  const Picture& picture = atlas_.Get(paint_->art, artSize * scale * pixelsPerUnit_);
  pen_.BeginTextured();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect area{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      const Rect piece{{artLines[x].x, artLines[y].y}, {artLines[x + 1].x, artLines[y + 1].y}};
      if (Area(area.Size()) > 0) DrawPiece(picture, area, piece);
    }
  }
}

void Filler::FillTiles() {
  // A repeat of 0 makes the tile infinite, and the check below then draws nothing.
  const Vec2 repeat = glm::min(glm::abs(paint_->repeat), kMostTilesAcross);
  const Vec2 shift = glm::fract(paint_->scroll);
  const Vec2 tile = rect_.Size() / repeat;
  if (!std::isfinite(Area(tile) + Area(shift))) return;

  const Picture& picture = atlas_.Get(paint_->art, tile * pixelsPerUnit_);
  const bool opaque = picture.opaque && IsOpaque();
  if (opaque && paint_->fill >= 1) pen_.Cover(rect_);
  pen_.BeginTextured(opaque && !IsSmall(rect_.Size(), pixelsPerUnit_));

  // A repeat of 2 shifted by 0.25 needs three tiles, starting at -0.125, 0.375 and 0.875 of the
  // rectangle. DrawPicture trims what sticks out at both ends.
  const glm::ivec2 tiles = glm::ceil(repeat + shift);
  const auto start = [&](int x, int y) { return PointIn(rect_, (Vec2(x, y) - shift) / repeat); };
  for (int y = 0; y < tiles.y; ++y) {
    for (int x = 0; x < tiles.x; ++x) DrawPicture(picture, {start(x, y), start(x + 1, y + 1)}, rect_);
  }
}

void Filler::DrawPicture(const Picture& picture, const Rect& area, const Rect& window) {
  // Strips meet at T-junctions, which would show cracks if they were turned.
  const bool inStrips = !picture.inkedStrips.empty() && pen_.IsUpright();
  for (Rect piece : inStrips ? std::span(picture.inkedStrips) : std::span(&picture.inked, 1)) {
    // Inked areas are measured before flipping, so they are mirrored: 0.1 to 0.4 becomes 0.6 to
    // 0.9.
    if (paint_->flipX) piece = {{1 - piece.max.x, piece.min.y}, {1 - piece.min.x, piece.max.y}};
    if (paint_->flipY) piece = {{piece.min.x, 1 - piece.max.y}, {piece.max.x, 1 - piece.min.y}};
    const Rect whole = PartOf(area, piece);
    const Rect shown{glm::max(whole.min, window.min), glm::min(whole.max, window.max)};
    if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) continue;
    // The trimmed part is given as a share of the whole tile, not of the inked piece, since
    // DrawPiece measures across the picture.
    DrawPiece(picture, shown, {(shown.min - area.min) / area.Size(), (shown.max - area.min) / area.Size()});
  }
}

// The piece runs from 0 to 1 across the picture as it appears, that is after flipping.
void Filler::DrawPiece(const Picture& picture, const Rect& area, const Rect& piece) {
  Rect whole = picture.uv;
  // Swapping the edges mirrors the picture, and must come before the piece is taken from it.
  if (paint_->flipX) std::swap(whole.min.x, whole.max.x);
  if (paint_->flipY) std::swap(whole.min.y, whole.max.y);
  const Rect uv = PartOf(whole, piece);

  polygon_.clear();
  for (Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    polygon_.push_back(CornerAt(PointIn(area, share), PointIn(uv, share)));
  }
  DrawFilledPart();
}

void Filler::DrawPlain(std::span<const Vec2> points, float shade) {
  polygon_.clear();
  // Every corner samples the white dot, so the ink alone gives the colour.
  for (Vec2 point : points) polygon_.push_back(CornerAt(point, atlas_.WhiteUv(), shade));
  DrawFilledPart();
}

Corner Filler::CornerAt(Vec2 point, Vec2 uv, float shade) const {
  // The gradient runs over the whole rectangle, so separate tiles, slices and quads blend into one
  // another.
  const glm::vec4 ink = Lerp(bottom_, top_, (point.y - rect_.min.y) / rect_.Size().y);
  // The shade darkens the colours but leaves the alpha alone.
  return {{point, 0, 1}, uv, ink * glm::vec4(Vec3(shade), 1)};
}

void Filler::DrawFilledPart() {
  const float fill = paint_->fill;
  if (fill >= 1) return pen_.Draw(polygon_);

  const Vec2 fromLow = PointIn(rect_, Vec2(fill));
  const Vec2 fromHigh = PointIn(rect_, Vec2(1 - fill));
  switch (paint_->fillFrom) {
    // A plane keeps the side where it is not negative. For x from 0 to 10 and a fill of 0.3, Left
    // keeps x up to 3 and Right keeps x from 7.
    case FillFrom::Left: Cut(polygon_, glm::vec4(-1, 0, 0, fromLow.x)); break;
    case FillFrom::Right: Cut(polygon_, glm::vec4(1, 0, 0, -fromHigh.x)); break;
    case FillFrom::Bottom: Cut(polygon_, glm::vec4(0, -1, 0, fromLow.y)); break;
    case FillFrom::Top: Cut(polygon_, glm::vec4(0, 1, 0, -fromHigh.y)); break;
    case FillFrom::Clockwise:
    case FillFrom::CounterClockwise:
      // A fill of 0.75 becomes one wedge from 0 to 0.5 and another from 0.5 to 0.75.
      DrawWedge(0, std::min(fill, 0.5f));
      if (fill > 0.5f) DrawWedge(0.5f, fill);
      return;
  }
  pen_.Draw(polygon_);
}

// At most half a turn, so that it is convex.
void Filler::DrawWedge(float fromTurn, float toTurn) {
  const float way = paint_->fillFrom == FillFrom::Clockwise ? 1 : -1;
  const auto beyond = [&](float turn) {
    // Dividing by the size measures the turn as if on a square that is then stretched to the
    // rectangle.
    const Vec2 onwards = FromHeading(-360 * turn) * Vec2(way, 1) / rect_.Size();
    return glm::vec4(onwards, 0, -glm::dot(onwards, rect_.Center()));
  };
  // Works on a copy, as a second wedge may still need the uncut polygon.
  wedge_ = polygon_;
  Cut(wedge_, beyond(fromTurn));
  // The negated plane keeps what lies before the end, so the two cuts leave the part between both
  // turns.
  Cut(wedge_, -beyond(toTurn));
  pen_.Draw(wedge_);
}

}  // namespace engine
