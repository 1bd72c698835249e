#pragma once

#include "engine/render/model.h"

namespace PuddleHop {

// The ghost that a landing leaves: it spreads flat from its platform, fades, and returns to its pool.
class FadingGroundController : public engine::Component {
 public:
  void FadingGround(engine::Color color, float scaleFactor, float fadingTime);

 private:
  engine::Routine Fading(engine::Color color, float scaleFactor, float fadingTime);

  engine::Handle<engine::Model> render;
};

}  // namespace PuddleHop
