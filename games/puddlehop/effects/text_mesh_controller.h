#pragma once

#include "engine/text/world_text.h"

namespace PuddleHop {

// The bonus of a perfect landing, such as "+3": it rises, fades, and returns to its pool.
class TextMeshController : public engine::Component {
 public:
  void SetScoreAndMoveUp(int bonusScore, float movingUpSpeed);

 private:
  engine::Routine MovingUp(float speed);

  engine::Handle<engine::WorldText> textMesh;
};

}  // namespace PuddleHop
