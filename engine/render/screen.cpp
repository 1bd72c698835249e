/*
 * Keeps the games' screen at a fixed width, with a height that follows the window's shape, and
 * captures the scene as PNG bytes. FitScreenTo stores the height that Size and SafeArea then
 * report. A capture draws the stage first, then reads the picture back and encodes it into a
 * string in memory.
 */
#include "engine/render/screen.h"

#include <SDL_image.h>

#include "engine/render/detail/renderer.h"
#include "engine/render/display.h"

namespace engine {
namespace {

// Like the display, the screen's shape outlives engines.
float screenHeight = screen::kLeastHeight;

std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
  return count;
}

std::optional<std::string> EncodePng(const Bitmap& bitmap) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, bitmap.size.x, bitmap.size.y, 0, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return std::nullopt;
  auto* pixels = static_cast<Pixel*>(surface->pixels);
  // The surface starts at the top row, the bitmap at the bottom one.
  for (int y = bitmap.size.y - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.size.x; ++x) *pixels++ = {glm::u8vec3(bitmap.At(x, y)), 255};
  }

  std::string png;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &png;
  // SDL_FALSE leaves the stream open: it lives on the stack and has no close function.
  if (IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) return std::nullopt;
  return png;
}

}  // namespace

void FitScreenTo(glm::ivec2 windowSize) {
  const Vec2 size = glm::max(windowSize, 1);
  // A 1080 by 2340 window gives 2340; a 1920 by 1080 one gives 608, which is raised to 1920.
  screenHeight = std::clamp(std::round(screen::kWidth * size.y / size.x), screen::kLeastHeight, screen::kMostHeight);
}

Vec2 screen::Size() { return {kWidth, screenHeight}; }

Rect screen::SafeArea() { return {Vec2(0), Size()}; }

std::optional<std::string> screen::CapturePng() {
  Display* display = Display::Current();
  if (!display) return std::nullopt;
  SystemOf<Stage>().Draw();
  return EncodePng(display->GetRenderer().GetDevice().ReadPicture());
}

}  // namespace engine
