#pragma once

#include "engine/render/detail/atlas.h"
#include "engine/render/detail/polygon.h"
#include "engine/render/detail/view.h"
#include "engine/render/paint.h"

namespace engine {

// Places, clips and triangulates flat polygons into the draw list. Clipping them here costs no draw calls.
class Pen {
 public:
  Pen(DrawList& list, const View& view, Vec2 targetSize) : list_(list), view_(view), targetSize_(targetSize) {}

  void SetTransform(const Mat4& transform);
  void SetTint(Color tint) { tint_ = tint; }
  void SetDepth(Depth depth) { depth_ = depth; }
  void PushClip(const Rect& screenRect);
  void PopClip();

  const Mat4& Transform() const { return transform_; }
  Depth GetDepth() const { return depth_; }
  // Along x and y, near a point.
  Vec2 PixelsPerUnit(Vec2 point) const;
  // Whether rectangles keep their sides along those of the screen.
  bool IsUpright() const;
  bool MayShow(const Rect& rect) const;
  // Tinted and premultiplied. An additive colour has no alpha, so both kinds of blending share a batch.
  glm::vec4 Ink(Color color, Blend blend) const;

  void BeginTextured(bool opaque = false) { list_.Use({Shader::Textured, !opaque || list_.IsCrowded(), depth_}); }
  void BeginUntextured(bool opaque, float pixels) { list_.UseUntextured(opaque, depth_, pixels); }
  // Tells that what is drawn next hides all that lies behind this rectangle.
  void Cover(const Rect& rect);
  // Uses the polygon up.
  void Draw(Polygon& polygon);

 private:
  // Only while upright.
  Rect ToClip(const Rect& rect) const;

  DrawList& list_;
  const View& view_;
  Vec2 targetSize_;
  Mat4 transform_{1};
  Mat4 localToClip_ = view_.WorldToClip();
  Color tint_ = kWhite;
  Depth depth_ = Depth::Ignore;
  std::vector<Rect> clips_{{Vec2(-1), Vec2(1)}};  // in clip space
};

}  // namespace engine
