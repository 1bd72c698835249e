/*
 * Picks a colour at random from each list; writing it to a shared material recolours all that is
 * drawn with it.
 */
#include "games/spiralhalo/color_manager.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace SpiralHalo {

using namespace engine;

void ColorManager::Colorize() {
  innerObstacleMaterial->color = Random().Pick(innerObstacleColors);
  obstacleMaterial->color = Random().Pick(obstacleColors);
  playerMaterial->color = Random().Pick(playerColors);
  camColor = Random().Pick(backgroundColors);
  Camera::Main()->sky = Sky{camColor, camColor.Lighter(horizonPaleness)};
}

}  // namespace SpiralHalo
