#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// A vector picture, rasterised for whatever size it appears at. Cheap to copy, and to load again.
// The SVG may hold no text, filters, masks or <use>, and a gradient needs percentages or user-space units.
class Art {
 public:
  Art() = default;

  // By resource path without the ".svg". Load logs an error if it is missing and Find does not; both then give none.
  static Art Load(std::string_view path);
  static Art Find(std::string_view path);
  // From SVG text, for pictures that differ only in colours or counts. The same text gives the same art.
  static Art FromSvg(std::string svg);

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Art&) const = default;
  // In the picture's own units.
  Vec2 Size() const;

  struct Source;
  const Source* GetSource() const { return source_.get(); }

 private:
  std::shared_ptr<const Source> source_;
};

}  // namespace engine
