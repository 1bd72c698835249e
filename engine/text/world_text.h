#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace engine {

// Text in the world, aligned on its object, in the object's x-y plane.
class WorldText : public Drawable, public TextStyle {
 public:
  explicit WorldText(std::string content = {}, TextStyle style = {.size = 1})
      : TextStyle(std::move(style)), text(std::move(content)) {}

  std::string text;
  bool facesCamera = false;

  Color GetColor() const override { return color; }
  void SetColor(Color tint) override { color = tint; }
  Bounds LocalBounds() const override;
  void Draw(Painter& painter) const override;

 private:
  mutable TextLayout layout_;
};

}  // namespace engine
