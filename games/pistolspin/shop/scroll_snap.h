#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace PistolSpin {

// Fills the carousel, and settles it on the nearest pistol after a drag.
class ScrollSnap : public engine::Component {
 public:
  static constexpr float kCell = 100;

  static inline std::vector<engine::Handle<engine::Object>> guns;

  std::vector<float> points;
  int screens = 0;
  float stepSize = 0;
  engine::Handle<engine::ScrollView> scroll;
  bool LerpH = false;
  float targetH = 0;
  bool snapInH = true;

  void DragEnd();
  void OnDrag() { LerpH = false; }

 private:
  void OnStart() override;
  void OnFrame() override;
  engine::Routine AttachBackground();
};

}  // namespace PistolSpin
