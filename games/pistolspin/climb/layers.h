#pragma once

#include "engine/scene/component.h"

namespace PistolSpin {

// Builds the level: ten layers at first, and one more for each that reaches its trigger.
class LayersSpawn : public engine::Component {
 public:
  static constexpr float kSpacing = 1.5f;
  static constexpr int kOpeningLayers = 10;
  static constexpr float kMarkerRise = 16;

  static inline int amount = 0;
  int n = 0;  // the last draw

  static void SpawnHighscoreLine();
  // Draws the template of the layer with that index, beyond the opening ones.
  int DrawTemplate(int index);

 private:
  void OnStart() override;
  void OnTriggerBegin(engine::Collider& other) override;

  // From `least` to `most`, both included. A draw below `leastKept` gives the empty template.
  int Draw(int least, int most, int leastKept);
  static void AddLayer(int layerTemplate);
};

// A slice of the level. It goes once it has passed through the clean-up trigger.
class Layer : public engine::Component {
 private:
  void OnTriggerEnd(engine::Collider& other) override;
};

// Stands in for a layer's pickups until it leaves the camera's trigger.
class BulletPlace : public engine::Component {
 public:
  bool menu = false;
  engine::Handle<engine::Object> bulletPlace;

 private:
  void OnTriggerEnd(engine::Collider& other) override;
};

// Marks the best height, until the pistol passes it.
class HighscoreLine : public engine::Component {
 public:
  void DestroyObject() { Owner().Destroy(); }

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace PistolSpin
