#pragma once

#include <array>

#include "engine/render/detail/draw_list.h"

namespace engine {

// All that is kept in OpenGL: the multisampled target, its resolved picture, one texture and the programs. It needs a
// current context, and what it holds is freed along with that.
class Device {
 public:
  Device();

  void ResizeTarget(glm::ivec2 size);
  glm::ivec2 TargetSize() const { return size_; }

  int LargestTextureSide() const;
  // Leaves the texture's contents undefined.
  void ResizeTexture(int side);
  void Upload(glm::ivec2 corner, const Bitmap& bitmap);

  // Rises whenever the target or the texture changes, after which the same list may give another picture.
  std::uint64_t Revision() const { return revision_; }

  void Draw(const DrawList& list);
  // Averages the target's samples into the picture.
  void Resolve();
  Bitmap ReadPicture() const;
  // Copies the picture into the window, with black around it.
  void CopyToWindow(glm::ivec2 corner) const;

 private:
  void Apply(const Batch& batch);
  void SetFogColors(unsigned program, const Sky& colors) const;

  glm::ivec2 size_{0};
  std::uint64_t revision_ = 0;
  unsigned target_ = 0;
  unsigned picture_ = 0;
  unsigned targetColor_ = 0;
  unsigned targetDepth_ = 0;
  unsigned pictureColor_ = 0;
  std::array<unsigned, 3> programs_{};
};

}  // namespace engine
