#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/paint.h"

namespace engine {

struct Material;
struct MeshData;

// A piece of a texture, valid for the frame being drawn. uv.min is the picture's bottom left corner.
struct Patch {
  std::uint32_t texture = 0;
  Rect uv;
};

// How much each pixel is covered, top row first.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};  // 0 to 1 across the patch
  Color color = kWhite;
};

// Draws unlit flat things, in the order given, in as few batches as it can.
class Painter {
 public:
  // From the coordinates of the calls that follow to the world, or on a canvas to screen pixels.
  virtual void SetTransform(const Mat4& transform) = 0;
  // Multiplies the colours of the calls that follow.
  virtual void SetTint(Color tint) = 0;
  // How many window pixels one unit covers, at the transform's origin.
  virtual float PixelsPerUnit() const = 0;
  // The viewer's axes in the world, for things that face the camera.
  virtual Quat ViewRotation() const = 0;

  virtual void Fill(const Rect& rect, const Paint& paint) = 0;
  // Three vertices to a triangle, or four to a quad, going round it.
  virtual void Triangles(const Patch& patch, std::span<const Vertex> vertices, Blend blend = Blend::Normal) = 0;
  virtual void Quads(const Patch& patch, std::span<const Vertex> vertices, Blend blend = Blend::Normal) = 0;
  // The one thing that is lit. It needs a camera's light, so other painters leave it out.
  virtual void Solid(const MeshData& /*mesh*/, const Material& /*material*/) {}

  // Plain white when there is no art.
  virtual Patch PatchOf(const Art& art, Vec2 pixels) = 0;
  // White with that coverage, rendered only if nothing is cached under the key.
  virtual Patch PatchOf(std::uint64_t key, const std::function<Coverage()>& render) = 0;

  // In screen pixels, within the clip already in force.
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;

 protected:
  ~Painter() = default;
};

// What is painted over all cameras, in screen pixels. The controls set this.
void SetOverlay(std::function<void(Painter&)> paint);

}  // namespace engine
