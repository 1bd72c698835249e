#pragma once

#include <span>

#include "engine/render/paint.h"

// What lines, trails and particles have in common.
namespace engine {

class Painter;

// Effects get their late callback after the games' components have moved everything.
inline constexpr int kEffectPriority = 1000;

struct RibbonPoint {
  Vec3 position;
  float width;
  Color color;
};

// A band through points of the world, facing the camera.
void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points, Blend blend);
void DrawDot(Painter& painter, const RibbonPoint& point, Blend blend);

const Art& DiscArt();

// Grows the bounds to hold a ball.
void Include(Bounds& bounds, Vec3 center, float radius);

}  // namespace engine
