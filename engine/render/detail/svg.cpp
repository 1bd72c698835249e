/*
 * Reads just enough of an SVG's root element to learn its size, and draws the picture at any pixel
 * size asked for. ParseSvg finds the root, takes its size from width and height or else from
 * viewBox, and notes where its attributes end. RasteriseSvg inserts new attributes at that spot,
 * lets SDL_image draw the text, and copies the result upside down with its colours multiplied by
 * alpha.
 */
#include "engine/render/detail/svg.h"

#include <SDL_image.h>

#include <cctype>
#include <charconv>

#include "engine/core/log.h"

namespace engine {
namespace {

// A match counts only after white space and before a quoted value, so asking for "width" passes
// over "stroke-width". The result points into the element's text and lives no longer than that.
std::string_view Attribute(std::string_view element, std::string_view name) {
  for (auto at = element.find(name); at != element.npos; at = element.find(name, at + 1)) {
    const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1]));
    const auto opening = element.find_first_not_of(" =", at + name.size());
    if (!startsWord || opening == element.npos || (element[opening] != '"' && element[opening] != '\'')) continue;
    return element.substr(opening + 1, element.find(element[opening], opening + 1) - opening - 1);
  }
  return {};
}

// Whatever does not start a number is skipped, so "0, 0, 24, 24" gives four numbers and "24px"
// gives 24. The step back to next - 1 makes up for the loop's own increment.
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  for (const char *at = text.data(), *end = at + text.size(); at < end; ++at) {
    float number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error != std::errc{}) continue;
    numbers.push_back(number);
    at = next - 1;
  }
  return numbers;
}

// Of two attributes with one name the rasteriser heeds the last, so this makes the picture fill whole pixels exactly.
std::string Resized(const Art::Source& source, glm::ivec2 size) {
  std::string attributes = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y);
  // Without a viewBox, a new width and height would not scale the drawing, so its stated size
  // becomes the viewBox.
  if (!source.hasViewBox) attributes += fmt::format(R"( viewBox="0 0 {} {}")", source.size.x, source.size.y);
  return std::string(source.svg).insert(source.rootEnd, attributes);
}

// Adding 127 rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
Pixel Premultiplied(Pixel pixel) {
  if (pixel.a == 255) return pixel;
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

std::optional<Art::Source> ParseSvg(std::string svg) {
  const auto start = svg.find("<svg");
  // If there is no "<svg", start is npos and this search fails too, so one check covers both.
  auto end = svg.find('>', start);
  if (end == svg.npos) return std::nullopt;
  // In a self-closing root the new attributes must go in before the slash.
  if (svg[end - 1] == '/') --end;

  const std::string_view root = std::string_view(svg).substr(start, end - start);
  const auto viewBox = Numbers(Attribute(root, "viewBox"));
  const auto width = Numbers(Attribute(root, "width"));
  const auto height = Numbers(Attribute(root, "height"));
  const bool hasViewBox = viewBox.size() == 4;
  const bool statesSize = !width.empty() && !height.empty() && !Attribute(root, "width").ends_with('%');
  if (!hasViewBox && !statesSize) return std::nullopt;

  const Vec2 size = statesSize ? Vec2(width[0], height[0]) : Vec2(viewBox[2], viewBox[3]);
  // Written as a negation so that NaN is refused as well.
  if (!(size.x > 0 && size.y > 0) || !std::isfinite(size.x * size.y)) return std::nullopt;
  // Hashed before the text is moved away in the next line.
  const std::uint64_t key = std::hash<std::string>{}(svg);
  return Art::Source{std::move(svg), end, hasViewBox, size, key};
}

Bitmap RasteriseSvg(const Art::Source& source, glm::ivec2 size) {
  const std::string svg = Resized(source, size);
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  // Zero for width and height asks for the picture's own size, which Resized has just written into
  // the text.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(stream, 0, 0),
                                                                         SDL_FreeSurface);
  SDL_RWclose(stream);

  Bitmap bitmap(size);
  if (!surface) {
    log::Error("A picture cannot be drawn: {}", IMG_GetError());
    return bitmap;
  }
  for (int y = 0; y < std::min(size.y, surface->h); ++y) {
    // The surface starts with its top row and the bitmap with its bottom one, so row 0 goes to
    // size.y - 1. Rows are stepped by pitch because they may be padded.
    const auto* row = static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel));
    std::transform(row, row + std::min(size.x, surface->w), &bitmap.At(0, size.y - 1 - y), Premultiplied);
  }
  return bitmap;
}

}  // namespace engine
