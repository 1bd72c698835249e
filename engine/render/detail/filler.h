#pragma once

#include <span>

#include "engine/render/detail/pen.h"
#include "engine/render/detail/shape.h"

namespace engine {

// Paints rectangles. Art, and shapes that are small or soft, are pictures from the atlas, which take few triangles;
// large shapes are polygons, which take no texture and often no blending.
class Filler {
 public:
  Filler(Pen& pen, Atlas& atlas) : pen_(pen), atlas_(atlas) {}

  void Fill(const Rect& rect, const Paint& paint);

 private:
  void FillShape(const Shape& shape);
  void FillOutline(const Shape& shape, int cornerSteps);
  void FillFace(const Shape& shape, int cornerSteps);
  void FillArt();
  void FillSlices();
  void FillTiles();

  // Shows the whole picture over an area, less its clear margins and whatever is outside the window.
  void DrawPicture(const Picture& picture, const Rect& area, const Rect& window);
  void DrawPiece(const Picture& picture, const Rect& area, const Rect& piece);
  void DrawPlain(std::span<const Vec2> points, float shade = 1);
  Corner CornerAt(Vec2 point, Vec2 uv, float shade = 1) const;
  void DrawFilledPart();
  void DrawWedge(float fromTurn, float toTurn);
  bool IsOpaque() const { return top_.a >= 1 && bottom_.a >= 1; }

  Pen& pen_;
  Atlas& atlas_;

  // Of the rectangle being painted.
  const Paint* paint_ = nullptr;
  Rect rect_;
  Vec2 pixelsPerUnit_{0};
  glm::vec4 top_{0};
  glm::vec4 bottom_{0};
  Polygon polygon_;
  Polygon wedge_;
};

}  // namespace engine
