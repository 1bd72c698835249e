#pragma once

#include "hub/look/look.h"

namespace GrandTumble::layout {

inline constexpr hub::look::Tone kBrand{engine::Color::Hex(0xA6DB5A), engine::Color::Hex(0x203A06)};

// The controls are silent: `Wire` gives them the game's own click.
inline hub::look::Theme GameTheme() { return {.brand = kBrand, .overWorldEdge = kBrand.text, .click = {.sound = ""}}; }

template <class Screen>
engine::Object& Wire(engine::Button& button, Screen& screen, void (Screen::*handler)()) {
  button.pressed.Add(screen, &Screen::ButtonClickSound);
  button.clicked.Add(screen, handler);
  return button.Owner();
}

}  // namespace GrandTumble::layout
