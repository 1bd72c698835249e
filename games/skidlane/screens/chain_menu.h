#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/graphic.h"

namespace SkidLane {

// A button out of which a chain of others folds.
class ChainMenu : public engine::Component {
 public:
  // Laid out open, beside this button and with its anchors.
  std::vector<engine::Handle<engine::Box>> chainRectTransforms;

  void PressMenu();

 private:
  void OnStart() override;
  void OnEnabled() override;
  engine::Routine Animate(bool opening, bool immediate);
  void Pose(float openness);

  std::vector<engine::Vec2> anchorPositions;
  std::vector<engine::Handle<engine::Image>> anchoredImages;
  engine::Handle<engine::Box> thisRectTransform;
  engine::Vec3 currentEuler{0};
  engine::Vec3 openedEuler{0};
  bool opened = false;
};

}  // namespace SkidLane
