#pragma once

#include <vector>
#include "engine/render/model.h"

namespace SpiralHalo {

// Gives each try colours of its own.
class ColorManager : public engine::Component {
 public:
  engine::SharedMaterial innerObstacleMaterial;  // all that is deadly
  engine::SharedMaterial obstacleMaterial;       // the breakable parts
  engine::SharedMaterial playerMaterial;
  std::vector<engine::Color> innerObstacleColors, obstacleColors, playerColors, backgroundColors;
  float horizonPaleness = 0;  // the background fades this far to white at the bottom
  engine::Color camColor;

  void Colorize();

 private:
  void OnStart() override { Colorize(); }
};

}  // namespace SpiralHalo
