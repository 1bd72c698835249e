/*
 * Carries out the Painter interface for one view by handing the drawing to a pen, a filler or a
 * mesh painter. Transform, tint, depth and clips live in the pen, which the filler draws through
 * as well, so a setting holds for what is drawn after it. Meshes take the pen's transform and
 * depth, but not its tint.
 */
#pragma once

#include "engine/render/detail/filler.h"
#include "engine/render/detail/mesh_painter.h"
#include "engine/render/painter.h"

namespace engine {

// Paints into the draw list, as seen in one view.
class ListPainter final : public Painter {
 public:
  // Without a mesh painter, as in the overlay, Solid draws nothing.
  ListPainter(DrawList& list, Atlas& atlas, const View& view, Vec2 targetSize, MeshPainter* meshPainter = nullptr)
      : atlas_(atlas), view_(view), meshPainter_(meshPainter), pen_(list, view, targetSize), filler_(pen_, atlas) {}

  // The renderer sets this before each drawable, as the depth stays until it is changed.
  void SetDepth(Depth depth) { pen_.SetDepth(depth); }

  void SetTransform(const Mat4& transform) override { pen_.SetTransform(transform); }
  void SetTint(Color tint) override { pen_.SetTint(tint); }
  float PixelsPerUnit() const override;
  Quat ViewRotation() const override { return view_.Rotation(); }

  void Fill(const Rect& rect, const Paint& paint) override { filler_.Fill(rect, paint); }
  void Triangles(const Patch& patch, std::span<const Vertex> vertices, Blend blend) override;
  void Quads(const Patch& patch, std::span<const Vertex> vertices, Blend blend) override;
  void Solid(const MeshData& mesh, const Material& material) override;

  Patch PatchOf(const Art& art, Vec2 pixels) override;
  Patch PatchOf(std::uint64_t key, const std::function<Coverage()>& render) override;

  void PushClip(const Rect& rect) override { pen_.PushClip(rect); }
  void PopClip() override { pen_.PopClip(); }

 private:
  void Polygons(const Patch& patch, std::span<const Vertex> vertices, Blend blend, std::size_t cornersEach);

  Atlas& atlas_;
  const View& view_;
  MeshPainter* meshPainter_;
  // Stands before filler_, which is built from a reference to it.
  Pen pen_;
  Filler filler_;
  Polygon polygon_;
};

}  // namespace engine
