/*
 * Draws one frame offscreen and lets a test check the colours in it. A test places sprites with
 * NewSprite, calls Draw, which runs a frame and copies the picture back, then samples that copy
 * with At, so At shows the state as of the last Draw.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/frame/engine.h"
#include "engine/render/detail/renderer.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace engine {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

inline void PrintTo(Color color, std::ostream* out) { *out << fmt::format("#{:06X}", color.ToHex()); }

MATCHER_P(Shows, color, "") { return glm::distance(RgbOf(arg), RgbOf(color)) < 0.03f; }

// An offscreen display, and a camera whose world units are the screen's pixels.
class PictureFixture : public testing::Test {
 protected:
  // With the camera at (540, 960), a half height of 960 shows y from 0 to 1920.
  PictureFixture() { camera.halfHeight = 960; }

  static Sprite& NewSprite(Vec3 position, Vec2 size, Paint paint) {
    return NewObject("Sprite", position).Add<Sprite>(std::move(paint), size);
  }

  void Draw() {
    engine.RunFrame(1.f / 60, Drawing::Draw);
    picture = display.GetRenderer().GetDevice().ReadPicture();
  }

  Color At(float x, float y) const {
    // Scales screen units to picture pixels and truncates: in a picture half the screen's size, x
    // = 101 reads column 50.
    const glm::ivec2 place = Vec2(x, y) * Vec2(picture.size) / screen::Size();
    const Vec3 color = Vec3(picture.At(place.x, place.y)) / 255.f;
    return {color.r, color.g, color.b};
  }

  Display display{{.offscreen = true}};
  Engine engine;
  Camera& camera = NewObject("Camera", {540, 960, -500}).Add<Camera>();
  Bitmap picture;
};

}  // namespace engine
