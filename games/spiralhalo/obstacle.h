#pragma once

#include <map>
#include <string>
#include <vector>
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/spawn.h"

namespace SpiralHalo {

// The scene's effect templates, by resource path.
class EffectLibrary : public engine::Component {
 public:
  std::map<std::string, engine::Template<>> effects;
};

// A breakable part: a row of beads round the pipe, worth one point.
class Obstacle : public engine::Component {
 public:
  std::vector<engine::Mesh> skins;  // one bead in each look

  void ChangeSkin();
  void DestroyChildren();

 private:
  void OnStart() override { ChangeSkin(); }
};

}  // namespace SpiralHalo
