/*
 * Draws the surface of each kind of road piece as SVG text and puts it under the piece as a sprite
 * with a shadow. A Lane gives the path at a chosen distance from the centre line, so the same
 * tarmac and kerb code serves straights and bends. The drawing helpers return strings that are
 * joined in painting order, later strokes covering earlier ones. Lay wraps the result, scales it
 * and places it.
 */
#include "games/skidlane/layout/road_art.h"

#include <fmt/format.h>

#include "games/skidlane/layout/style.h"

namespace SkidLane {

using namespace engine;

using namespace tuning;

namespace {

constexpr float kKerbWidth = 0.34f;
// Half the width of a drawing. The extra 0.1 keeps the kerb's outer edge from being cut off.
constexpr float kEdge = kRoadHalfWidth + kKerbWidth + 0.1f;
constexpr float kOverlap = 0.02f;  // hides the seam between two pieces
constexpr float kTrackHeight = 0.3f;
constexpr float kKerbBlock = 0.5f;
constexpr float kPixelsPerUnit = 50;

constexpr char kKerbRed[] = "#E5404E";
constexpr char kKerbGold[] = "#FFC53D";

// The path that keeps that far to the right of a piece's centre line.
using Lane = std::function<std::string(float right)>;

// Path and width are both in world units, because the scale that Lay applies covers strokes too.
std::string Stroke(const std::string& path, const char* color, float width, const std::string& more = "") {
  return fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" {}/>)", path, color, width, more);
}

std::string Dashes(float on, float off) { return fmt::format(R"(stroke-dasharray="{} {}")", on, off); }

// A side of -1 is the left kerb and 1 the right. Coloured dashes over a solid white stroke give
// alternate blocks, and a faint dark line shades the outer rim.
std::string Kerb(const Lane& lane, float side, const char* color) {
  const std::string path = lane(side * (kRoadHalfWidth + kKerbWidth / 2));
  return Stroke(path, "#FFFFFF", kKerbWidth) + Stroke(path, color, kKerbWidth, Dashes(kKerbBlock, kKerbBlock)) +
         Stroke(lane(side * (kRoadHalfWidth + kKerbWidth - 0.04f)), "#1E2140", 0.08f, R"(opacity="0.2")");
}

// The darkest stroke reaches half a kerb beyond the road on each side, so no gap shows where the
// kerbs, painted last, meet the tarmac.
std::string Tarmac(const Lane& lane, const char* kerbColor) {
  return Stroke(lane(0), "#303454", 2 * kRoadHalfWidth + kKerbWidth) +
         Stroke(lane(0), "#454B73", 2 * kRoadHalfWidth - 0.2f) + Stroke(lane(0), "#4B527C", kRoadHalfWidth + 0.4f) +
         Kerb(lane, -1, kerbColor) + Kerb(lane, 1, kerbColor);
}

std::string CenterLine(const std::string& path) {
  return Stroke(path, "#FFFFFF", 0.1f, Dashes(0.5f, 0.5f) + R"( opacity="0.7")");
}

// Points along +y, with its tip half of halfWidth above its ends: 0.75 gives a rise of 0.375.
std::string Chevron(float y, float halfWidth, const char* color, float opacity) {
  return Stroke(fmt::format("M{} {}L0 {}L{} {}", -halfWidth, y, y + halfWidth / 2, halfWidth, y), color, 0.2f,
                fmt::format(R"(stroke-linecap="round" stroke-linejoin="round" opacity="{}")", opacity));
}

// The drawing is in world units with y up, and covers that area of the piece.
void Lay(Object& piece, float y, const Rect& area, const std::string& drawing) {
  // SVG counts y downwards, so the drawing is flipped and shifted until the area's top left corner
  // falls on pixel (0, 0). A point one unit below the top then lands 50 pixels down.
  const Vec2 size = area.Size();
  const Vec2 pixels = size * kPixelsPerUnit;
  const std::string svg =
      fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
                  R"svg(<g transform="scale({2} -{2}) translate({3} {4})">{5}</g></svg>)svg",
                  pixels.x, pixels.y, kPixelsPerUnit, -area.min.x, -area.max.y, drawing);

  Object& surface = piece.NewChild("Surface", {area.Center() + Vec2(0, y), 0});
  surface.Add<Sprite>(Paint{.art = Art::FromSvg(svg)}, size).order = order::kRoad;
  AddShadow(surface, kTrackHeight);
}

// Runs one unit past both ends, where the view cuts it off, so that no stroke end shows at a join.
// Dashes repeat every unit, so a block also starts exactly at y 0.
std::string StraightLane(float right) { return fmt::format("M{} -1V{}", right, kStraightLength + 1); }

constexpr Rect kStraightArea{{-kEdge, -kOverlap}, {kEdge, kStraightLength}};

// Golden arrows over the stretch in which a touch reaches the pole.
std::string HoldZone(float poleY) {
  std::string arrows;
  for (const float before : {2.4f, 1.6f, 0.8f}) arrows += Chevron(poleY - before, 0.75f, kKerbGold, 0.95f);
  return arrows;
}

}  // namespace

void PaveStraight(Object& piece) {
  Lay(piece, 0, kStraightArea, Tarmac(StraightLane, kKerbRed) + CenterLine(StraightLane(0)));
}

void PaveTurn(Object& piece, const Turn& turn) {
  const Vec2 exit{kPoleOffset + turn.leadOut, turn.leadIn + kPoleOffset};
  // Goes on from (right, leadIn) with an arc round the pole, then straight on past the exit. The
  // radius shrinks to the right, so right has to stay below kPoleOffset. With an offset of 2, a
  // right of 0.5 gives a radius of 1.5.
  const auto bend = [&](float right) {
    return fmt::format("A{0} {0} 0 0 0 {1} {2}H{3}", kPoleOffset - right, kPoleOffset, exit.y - right, exit.x + 1);
  };
  const Lane lane = [&](float right) { return fmt::format("M{} -1V{}", right, turn.leadIn) + bend(right); };

  constexpr float kHoldZoneLength = 2.8f;
  // The centre line stops 2.8 before the pole and resumes level with it, which leaves the gap for
  // the arrows.
  const std::string lines = fmt::format("M0 0V{}M0 {}", turn.leadIn - kHoldZoneLength, turn.leadIn) + bend(0);
  Lay(piece, 0, {{-kEdge, -kOverlap}, {exit.x, exit.y + kEdge}},
      Tarmac(lane, kKerbRed) + CenterLine(lines) + HoldZone(turn.leadIn));
}

void PaveLevelUp(Object& piece) {
  std::string drawing = Tarmac(StraightLane, kKerbGold);
  // Four chevrons to a tile, a quarter of its length apart, so the spacing carries on evenly into
  // the next tile.
  for (float y = 0.3f; y < kStraightLength; y += kStraightLength / 4) drawing += Chevron(y, 1.05f, "#4DE0FF", 0.7f);
  // Lays whole tiles, so a length that is no multiple of kStraightLength would have the last one
  // stick out past the end.
  for (float y = 0; y < kLevelUpLength; y += kStraightLength) Lay(piece, y, kStraightArea, drawing);
}

}  // namespace SkidLane
