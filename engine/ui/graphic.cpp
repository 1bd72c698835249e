/*
 * Draws images and texts in the rectangle they are given, and measures texts against their own
 * box. A text keeps separate layouts for its look in the box and for its full size, as the two are
 * measured with different styles.
 */
#include "engine/ui/graphic.h"

#include "engine/render/painter.h"
#include "engine/ui/parts.h"

namespace engine {

void Image::Draw(Painter& painter, const Rect& rect) const {
  if (rect.Size().x > 0 && rect.Size().y > 0) painter.Fill(rect, *this);
}

Vec2 Text::PreferredSize() const {
  TextStyle fullSize = *this;
  fullSize.overflow = Overflow::Spill;
  // Only wrapping text needs the box's width, since that decides where its lines break.
  const Box* box = wraps ? PartOf<Box>(Owner()) : nullptr;
  return fullSizeLayout_.Extent(text, fullSize, {.max = {box ? box->Size().x : 0, 0}}).Size();
}

Rect Text::Extent() const {
  const Box* box = PartOf<Box>(Owner());
  return layout_.Extent(text, *this, box ? box->LocalRect() : Rect{});
}

TextEnd Text::End() const {
  const Box* box = PartOf<Box>(Owner());
  return layout_.End(text, *this, box ? box->LocalRect() : Rect{});
}

void Text::Draw(Painter& painter, const Rect& rect) const { layout_.Draw(painter, text, *this, rect); }

Image& NewImage(Object& parent, std::string name, const Place& place, Paint paint) {
  return NewBox(parent, std::move(name), place).Add<Image>(std::move(paint));
}

Text& NewText(Object& parent, std::string name, const Place& place, std::string text, TextStyle style) {
  return NewBox(parent, std::move(name), place).Add<Text>(std::move(text), std::move(style));
}

}  // namespace engine
