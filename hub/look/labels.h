#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "hub/look/metrics.h"
#include "hub/look/palette.h"

// Texts and pictures. A text is centred, and shrinks if its box is too small.
namespace hub::look {

engine::Text& Label(engine::Object& parent, std::string name, const engine::Place& place, std::string text,
                    engine::Color color = kInk, float size = kLabelText);

// In the heavy face, for headings and numbers.
engine::Text& Title(engine::Object& parent, std::string name, const engine::Place& place, std::string text,
                    engine::Color color = kInk, float size = kTitleText);

// Gives a text an outline and a lip of that colour, so that it reads over any backdrop.
engine::Text& Outlined(engine::Text& text, engine::Color edge = kInk);

// Art by its resource path, in its own proportions. The white icons take the tint as their colour.
engine::Image& Picture(engine::Object& parent, std::string name, const engine::Place& place, std::string_view art,
                       engine::Color tint = engine::kWhite);

}  // namespace hub::look
