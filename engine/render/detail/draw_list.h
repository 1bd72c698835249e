#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/detail/bitmap.h"

namespace engine {

// A vertex that is placed and lit already, so that any two things can share a draw call.
struct FinalVertex {
  glm::vec4 position;  // in clip space
  glm::vec4 detail;    // textured: u and v. Polished: the normal's two offsets from the highlight, gloss and fog.
  Pixel color;

  bool operator==(const FinalVertex&) const = default;
};

// From the cheapest to the dearest.
enum class Shader { Plain, Textured, Polished };
enum class Depth { Ignore, Test, Write };

struct DrawState {
  Shader shader = Shader::Plain;
  bool blends = false;
  Depth depth = Depth::Ignore;

  bool operator==(const DrawState&) const = default;
};

// One draw call.
struct Batch {
  DrawState state;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  std::uint32_t firstVertex = 0;
  std::uint32_t lastVertex = 0;
  bool clearsDepth = false;
  Sky fogColors;
};

// The triangles of one frame, in order.
class DrawList {
 public:
  void Clear();

  // The depth is cleared before the next batch that uses it.
  void BeginCamera(const Sky& fogColors);
  // These choose the state of the triangles that follow. Those without a texture can be drawn in a dearer state than
  // they need, and are given a draw call of their own only if they cover enough pixels to pay for it.
  void Use(const DrawState& state) { state_ = state; }
  void UseUntextured(bool opaque, Depth depth, float pixels);
  // So many batches that no more should be spent on speed or polish.
  bool IsCrowded() const;

  std::uint32_t AddVertex(const FinalVertex& vertex) {
    vertices_.push_back(vertex);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  // Tells that what comes next hides everything between two heights of clip space, from side to side.
  void CoverRows(float bottom, float top, Depth depth);
  // Puts the sky behind everything, wherever it is not covered.
  void Finish(const Sky& sky);

  // Whether both give the same picture from the same atlas.
  bool LooksLike(const DrawList& other) const;

  const std::optional<Color>& ClearColor() const { return clearColor_; }
  const std::vector<FinalVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  struct Rows {
    float bottom;
    float top;
  };

  void BeginBatch(std::uint32_t firstVertex);
  std::vector<Rows> UncoveredRows();
  void AddSkyBand(const Sky& sky, Rows rows);

  std::vector<FinalVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<Rows> covered_;
  std::optional<Color> clearColor_;

  DrawState state_;
  Sky fogColors_;
  bool batchOpen_ = false;
  bool depthIsStale_ = false;
};

// The sky's colour at a height of clip space, from -1 to 1.
Color SkyColorAt(const Sky& sky, float height);

}  // namespace engine
