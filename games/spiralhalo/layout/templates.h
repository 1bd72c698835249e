/*
 * Declares the materials the game shares and the functions that turn a blank object into a ring, a
 * piece, an end line, a token or a burst.
 */
#pragma once

#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "games/spiralhalo/layout/tuning.h"

namespace SpiralHalo::layout {

// The materials that the colour manager tints.
struct Materials {
  // Three separate materials, so that danger, beads and ring can be tinted apart.
  engine::SharedMaterial danger = engine::Share({.gloss = 0.6f});
  engine::SharedMaterial beads = engine::Share({.emission = engine::Color::Hex(0x141414), .gloss = 0.7f});
  engine::SharedMaterial ring = engine::Share({.emission = engine::Color::Hex(0x332008), .gloss = 0.8f});
};

// Each fills in a blank object.
void Ring(engine::Object& ring, const Materials& materials);
void Piece(engine::Object& piece, const tuning::PiecePlan& plan, const Materials& materials);
void EndLine(engine::Object& line);
void Token(engine::Object& token);
void BeadBurst(engine::Object& burst, const Materials& materials);

}  // namespace SpiralHalo::layout
