#pragma once

#include <functional>
#include <unordered_map>

#include "engine/render/art.h"
#include "engine/render/detail/device.h"

namespace engine {

// A bitmap's place in the atlas.
struct Picture {
  Rect uv;
  // Where it is not clear, from 0 to 1 across it: as one box, and as closer-fitting strips if it is large.
  Rect inked;
  std::vector<Rect> inkedStrips;
  bool opaque = false;
};

// The one texture, which holds all art, glyphs and small shapes. It never grows: when it overflows, it is emptied and
// the frame is painted again.
class Atlas {
 public:
  explicit Atlas(Device& device) : device_(device) {}

  // Makes it large enough for a target of this size.
  void FitTarget(glm::ivec2 size);
  // Art is rasterised at this share of the size it appears at from now on.
  void Empty(float sharpness = 1);
  bool HasOverflowed() const { return overflowed_; }
  bool IsHalfFull() const { return top_ > side_ / 2; }

  // These stay valid until it is emptied. What does not fit comes back clear.
  const Picture& Get(std::uint64_t key, const std::function<Bitmap()>& render);
  const Picture& Get(const Art& art, Vec2 pixels);
  Vec2 WhiteUv() const { return whiteUv_; }

 private:
  struct Shelf {
    int bottom = 0;
    int height = 0;
    int used = 0;
  };

  std::optional<glm::ivec2> Allocate(glm::ivec2 size);
  int LevelFor(const Art& art, Vec2 pixels) const;

  Device& device_;
  int side_ = 0;
  int top_ = 0;
  std::vector<Shelf> shelves_;
  std::unordered_map<std::uint64_t, Picture> pictures_;
  Picture nothing_;
  Vec2 whiteUv_{0};
  float sharpness_ = 1;
  bool overflowed_ = false;
};

// Folds a value into a picture's key.
constexpr std::uint64_t MixKey(std::uint64_t key, std::int64_t value) {
  key = (key ^ static_cast<std::uint64_t>(value)) * 0x9E3779B97F4A7C15;
  return key ^ key >> 29;
}

}  // namespace engine
