#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace hub {

// Fits full-screen boxes into the part of the screen that no notch or system bar covers.
class SafeArea : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Box>> SafeRects;

 private:
  void OnWake() override;
};

}  // namespace hub
