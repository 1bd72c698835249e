#pragma once

#include "engine/physics2d/physics2d.h"

namespace BladeToss {

// The ways in which the pieces of a stage move.

// At an even pace from where the object is, one step in each frame.
engine::Routine Slide(engine::Handle<engine::Object> object, engine::Vec2 to, float seconds);

// The unit vector from a centre to a piece.
engine::Vec2 Radial(engine::Vec2 center, const engine::Component& piece);

// Switches a piece on, detaches it, and sends it off spinning with an impulse at that point.
void KnockLoose(engine::Body2D& piece, engine::Vec2 impulse, engine::Vec2 point, float spin);

// The same, for one that is destroyed once it has had time to leave the view.
void Scatter(engine::Body2D& piece, engine::Vec2 impulse, engine::Vec2 point, float spin);

}  // namespace BladeToss
