/*
 * Makes texts and pictures with the set's defaults; Title is a Label in another font, and Outlined
 * restyles a text that exists.
 */
#include "hub/look/labels.h"

namespace hub::look {

using namespace engine;

namespace {
// As shares of the text's size.
constexpr float kOutlineWidth = 0.055f;
constexpr float kLipDepth = 0.05f;
}  // namespace

Text& Label(Object& parent, std::string name, const Place& place, std::string text, Color color, float size) {
  return NewText(parent, std::move(name), place, std::move(text), {.size = size, .color = color});
}

Text& Title(Object& parent, std::string name, const Place& place, std::string text, Color color, float size) {
  Text& title = Label(parent, std::move(name), place, std::move(text), color, size);
  title.font = Font::Title();
  return title;
}

Text& Outlined(Text& text, Color edge) {
  // Measured from the size at the time of the call, so set the size first. A size of 80 gets an
  // outline of 4.4 and a lip 4 deep.
  text.outline = text.size * kOutlineWidth;
  text.outlineColor = edge;
  text.shadow = {0, -text.size * kLipDepth};
  text.shadowColor = edge;
  return text;
}

Image& Picture(Object& parent, std::string name, const Place& place, std::string_view art, Color tint) {
  return NewImage(parent, std::move(name), place, {.art = Art::Load(art), .color = tint, .keepAspect = true});
}

}  // namespace hub::look
