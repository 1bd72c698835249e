#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/box.h"

namespace engine {

class Painter;

// Something painted in its object's box.
class Graphic : public Component, public Tintable {
 public:
  // Whether it stops touches, even when fully transparent. Controls take touches in their box without it.
  bool takesTouches = false;
  // Multiplies the alpha of this graphic alone.
  float opacity = 1;

  virtual void Draw(Painter& painter, const Rect& rect) const = 0;
  // All that drawing in that rectangle may touch.
  virtual Rect PaintedArea(const Rect& rect) const { return rect; }
};

class Image : public Graphic, public Paint {
 public:
  explicit Image(Paint paint = {}) : Paint(std::move(paint)) {}

  Color GetColor() const override { return color; }
  void SetColor(Color tint) override { color = tint; }
  void Draw(Painter& painter, const Rect& rect) const override;
  Rect PaintedArea(const Rect& rect) const override { return {rect.min - softness, rect.max + softness}; }
};

class Text : public Graphic, public TextStyle {
 public:
  explicit Text(std::string content = {}, TextStyle style = {})
      : TextStyle(std::move(style)), text(std::move(content)) {}

  std::string text;

  // The room that the text asks for at its full size.
  Vec2 PreferredSize() const;
  // The room that its lines take in its box, in the box's coordinates.
  Rect Extent() const;
  // Where a letter added at the end would go, in the box's coordinates.
  TextEnd End() const;

  Color GetColor() const override { return color; }
  void SetColor(Color tint) override { color = tint; }
  void Draw(Painter& painter, const Rect& rect) const override;
  Rect PaintedArea(const Rect& rect) const override { return layout_.PaintedArea(text, *this, rect); }

 private:
  mutable TextLayout layout_;
  mutable TextLayout fullSizeLayout_;
};

// A child box with an image or a text.
Image& NewImage(Object& parent, std::string name, const Place& place, Paint paint);
Text& NewText(Object& parent, std::string name, const Place& place, std::string text, TextStyle style);

}  // namespace engine
