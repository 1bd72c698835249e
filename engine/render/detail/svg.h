#pragma once

#include <optional>
#include <string>

#include "engine/render/art.h"
#include "engine/render/detail/bitmap.h"

namespace engine {

struct Art::Source {
  std::string svg;
  std::size_t rootEnd = 0;  // where the attributes of the root element end
  bool hasViewBox = false;
  Vec2 size{0};
  std::uint64_t key = 0;  // the same for the same text
};

// Empty unless the text has an <svg> element that states its size.
std::optional<Art::Source> ParseSvg(std::string svg);
// Clear if the picture cannot be read.
Bitmap RasteriseSvg(const Art::Source& source, glm::ivec2 size);

}  // namespace engine
