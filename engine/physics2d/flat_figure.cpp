/*
 * Builds Box2D shapes from the engine's flat shapes and answers Figure's questions with them. Make
 * scales a shape, splits it into discs, segments and convex polygons and hands these to the
 * constructor, which measures and weighs them. A piece too small or thin for its kind falls back
 * to a simpler one, from polygon to segment to a disc of radius 0.
 */
#include "engine/physics2d/flat_figure.h"

namespace engine::physics2d {
namespace {

using Points = std::vector<Vec2>;
using Pieces = std::vector<FlatFigure::Piece>;

constexpr float kLeastSide = 2e-3f;
constexpr float kLeastArea = 1e-5f;

b2Vec2 Point(Vec2 point) { return {point.x, point.y}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
bool IsSound(Vec2 point) { return physics::IsSound(Vec3(point, 0)); }

b2Transform TransformOf(Vec3 position, Quat rotation) {
  b2Transform transform;
  transform.p = ToLibrary(position);
  // Sine and cosine of the whole angle, for a turn about z: a quarter turn has w and z at 0.707,
  // which gives 1 and 0.
  transform.q.s = 2 * rotation.w * rotation.z;
  transform.q.c = 1 - 2 * rotation.z * rotation.z;
  return transform;
}

// Empty if any is unsound.
Points Scaled(Points points, Vec2 scale) {
  for (Vec2& point : points) point *= scale;
  return std::ranges::all_of(points, IsSound) ? points : Points{};
}

// Counter-clockwise, without corners that lie in line or too close together.
Points ConvexOutline(Points points) {
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  // The sorted points are walked there and back, for the lower and then the upper half, and a
  // corner goes if the next point does not lie to the left of the line through it. A unit square
  // comes out as (0, 0), (1, 0), (1, 1), (0, 1).
  Points hull;
  for (int half = 0; half < 2; ++half) {
    const std::size_t start = hull.size();
    for (const Vec2 point : points) {
      while (hull.size() >= start + 2 && Cross(hull.back() - hull.end()[-2], point - hull.back()) <= 0) hull.pop_back();
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }

  Points outline{points.front()};
  for (const Vec2 corner : hull) {
    // Also held against the first corner, as the outline closes on itself. The hull's own first
    // corner is at distance 0 and so is not added twice.
    const float nearest = std::min(glm::distance(corner, outline.back()), glm::distance(corner, outline.front()));
    if (nearest >= kLeastSide) outline.push_back(corner);
  }
  return outline;
}

FlatFigure::Piece Disc(Vec2 center, float radius) {
  b2CircleShape circle;
  circle.m_p = Point(center);
  circle.m_radius = radius;
  return circle;
}

FlatFigure::Piece Segment(Vec2 from, Vec2 to) {
  if (glm::distance(from, to) < kLeastSide) return Disc(from, 0);
  b2EdgeShape edge;
  edge.SetTwoSided(Point(from), Point(to));
  return edge;
}

// Filled in by hand, as the library's own setter asserts on corners that it finds too close.
FlatFigure::Piece Convex(const Points& corners) {
  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(corners.size());
  float area = 0;
  Vec2 furthest = corners.front();
  for (int i = 0; i < polygon.m_count; ++i) {
    const Vec2 side = corners[(i + 1) % polygon.m_count] - corners[i];
    polygon.m_vertices[i] = Point(corners[i]);
    // With the corners counter-clockwise this points outward: a side along (1, 0) gives (0, -1).
    polygon.m_normals[i] = Point(Normalized(Vec2(side.y, -side.x)));
    polygon.m_centroid += Point(corners[i] / static_cast<float>(polygon.m_count));
    area += Cross(corners[i] - corners.front(), side) / 2;
    if (glm::distance(corners[i], corners.front()) > glm::distance(furthest, corners.front())) furthest = corners[i];
  }
  const float length = glm::distance(furthest, corners.front());
  // A strip 1 long and 0.0005 wide has less than the 0.001 asked for here and becomes a segment.
  // One or two corners have no area and end here too. ComputeMass later divides by a polygon's
  // area, which therefore must not come near 0.
  if (area < std::max(kLeastArea, length * kLeastSide / 2)) return Segment(corners.front(), furthest);
  return polygon;
}

Pieces PiecesOf(const shape2d::Circle& circle, Vec2 scale) {
  // A disc cannot be stretched, so the larger scale counts: a radius of 2 scaled by (1, -3)
  // becomes 6.
  const float radius = std::abs(circle.radius) * std::max(std::abs(scale.x), std::abs(scale.y));
  if (!physics::IsSound(Vec3(circle.center * scale, radius))) return {};
  return {Disc(circle.center * scale, radius)};
}

// A fan of as many polygons as the library's limit on corners calls for.
Pieces PiecesOf(const shape2d::Polygon& polygon, Vec2 scale) {
  const Points points = Scaled(polygon.points, scale);
  if (points.empty()) return {};
  const Points outline = ConvexOutline(points);
  Pieces pieces;
  std::size_t first = 1;
  do {
    // With a limit of 8, an outline of 12 gives corners 0 to 7, then 0 with 7 to 11. Going on from
    // the last corner used leaves no gap between the pieces.
    const std::size_t end = std::min(first + b2_maxPolygonVertices - 1, outline.size());
    Points corners{outline.front()};
    for (std::size_t i = first; i < end; ++i) corners.push_back(outline[i]);
    pieces.push_back(Convex(corners));
    first = end - 1;
  } while (first + 1 < outline.size());
  return pieces;
}

Pieces PiecesOf(const shape2d::Box& box, Vec2 scale) {
  const Rect rect = Rect::Around(box.center, box.size);
  return PiecesOf(shape2d::Polygon{{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}}, scale);
}

Pieces PiecesOf(const shape2d::Edge& edge, Vec2 scale) {
  const Points points = Scaled(edge.points, scale);
  Pieces pieces;
  for (std::size_t i = 1; i < points.size(); ++i) pieces.push_back(Segment(points[i - 1], points[i]));
  return pieces;
}

}  // namespace

std::shared_ptr<const FlatFigure> FlatFigure::Make(const Shape2D& shape, Vec2 scale) {
  Pieces pieces = std::visit([scale](const auto& form) { return PiecesOf(form, scale); }, shape);
  // Null in place of an empty figure, whose bounds would stay inside out.
  return pieces.empty() ? nullptr : std::make_shared<FlatFigure>(std::move(pieces));
}

FlatFigure::FlatFigure(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
  // Needs pieces_ filled, and cannot move to the base constructor, where Reach and PieceCount are
  // not yet this class's own.
  Measure();
  Weigh();
}

const b2Shape& FlatFigure::ShapeOf(const Piece& piece) {
  return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, piece);
}

FlatFigure::Piece FlatFigure::PieceAt(int index, const physics::Pose& offset) const {
  const b2Transform move = TransformOf(offset.position, offset.rotation);
  Piece piece = pieces_[index];
  if (auto* circle = std::get_if<b2CircleShape>(&piece)) circle->m_p = b2Mul(move, circle->m_p);
  if (auto* edge = std::get_if<b2EdgeShape>(&piece)) {
    edge->SetTwoSided(b2Mul(move, edge->m_vertex1), b2Mul(move, edge->m_vertex2));
  }
  if (auto* polygon = std::get_if<b2PolygonShape>(&piece)) {
    polygon->m_centroid = b2Mul(move, polygon->m_centroid);
    for (int i = 0; i < polygon->m_count; ++i) {
      polygon->m_vertices[i] = b2Mul(move, polygon->m_vertices[i]);
      polygon->m_normals[i] = b2Mul(move.q, polygon->m_normals[i]);
    }
  }
  return piece;
}

// The exact shape, without the skin that the library wraps polygons and segments in.
b2DistanceProxy FlatFigure::Outline(int piece) const {
  b2DistanceProxy outline;
  // The outline points into the piece, so it must not outlive this figure.
  outline.Set(&ShapeOf(pieces_[piece]), 0);
  if (!std::holds_alternative<b2CircleShape>(pieces_[piece])) outline.m_radius = 0;
  return outline;
}

float FlatFigure::Reach(int piece, Vec3 direction) const {
  const b2DistanceProxy outline = Outline(piece);
  const b2Vec2 way = ToLibrary(direction);
  return b2Dot(outline.GetSupportVertex(way), way) + outline.m_radius * way.Length();
}

physics::Gap FlatFigure::GapTo(int piece, const physics::Pose& pose, const Figure& other, int otherPiece,
                               const physics::Pose& otherPose) const {
  // Measured from this figure, to keep the precision far out along an endless road.
  const b2DistanceInput input{Outline(piece), static_cast<const FlatFigure&>(other).Outline(otherPiece),
                              TransformOf(Vec3(0), pose.rotation),
                              TransformOf(otherPose.position - pose.position, otherPose.rotation), false};
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // Outlines that overlap have no direction between them, and the division below needs a distance
  // above 0.
  if (output.distance <= b2_epsilon) return {};

  const Vec3 normal = FromLibrary(output.pointA - output.pointB) / output.distance;
  // The library was told to leave radii out, so they come off here: circles of radius 1 and 0.5
  // with centres 3 apart have a gap of 1.5.
  return {output.distance - input.proxyA.m_radius - input.proxyB.m_radius,
          pose.position + FromLibrary(output.pointB) + normal * input.proxyB.m_radius, normal};
}

void FlatFigure::Weigh() {
  Vec3 moment{0};
  float aboutOrigin = 0;
  for (const Piece& piece : pieces_) {
    b2MassData data;
    ShapeOf(piece).ComputeMass(&data, 1);
    spread_.volume += data.mass;
    moment += FromLibrary(data.center) * data.mass;
    aboutOrigin += data.I;
  }
  // Segments have no area, so a figure of nothing else keeps a spread of zeros.
  if (spread_.volume <= 0) return;
  spread_.center = moment / spread_.volume;
  // The library gives inertia about the origin, so the share of the offset comes off: a disc of
  // radius 1 centred 2 away has 4.5 per unit of mass, and less 4 that leaves 0.5.
  spread_.inertia = Vec3(aboutOrigin / spread_.volume - glm::dot(spread_.center, spread_.center));
}

}  // namespace engine::physics2d
