#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "games/skidlane/screens/gui_effects.h"

namespace SkidLane {

// Something on a screen that comes and goes with effects.
class GUIElement : public engine::Component {
 public:
  using Effects = std::vector<engine::Handle<GUIEffect>>;

  float secondsToWaitToStart = 0;
  Effects spawnEffects;      // one after another
  Effects disappearEffects;  // all at once

  engine::Routine spawn();
  void disappear();

 private:
  void OnWake() override;
  void OnDisabled() override;

  engine::Handle<engine::Graphic> canvasRenderer;  // none on a mere holder
  float wakingAlpha_ = 1;
};

// Brings the elements under it in whenever it is switched on, and takes them away on request.
class GUICanvas : public engine::Component {
 public:
  float secondsToWaitBeforeDeactivating = 0;

  void activateCanvas();
  void deactivateCanvas() { StartRoutine(Deactivate()); }

 private:
  void OnWake() override { guiElements = Owner().GetAllInChildren<GUIElement>(); }
  void OnEnabled() override { SpawnElements(); }
  void SpawnElements();
  void SetInteractable(bool interactable);
  engine::Routine Deactivate();

  std::vector<engine::Handle<GUIElement>> guiElements;
};

}  // namespace SkidLane
