#pragma once

#include <vector>

#include "engine/effects/trail.h"

namespace SkidLane {

// Gives a set of skid marks back to its pool once none of them can be seen.
class TrailDisabler : public engine::Component {
 public:
  float _checkDelay = 0.5f;

 private:
  void OnWake() override { _trails = Owner().GetAllInChildren<engine::Trail>(); }
  void OnEnabled() override { StartRoutine(CheckVisibility()); }
  void OnDisabled() override { _isCheck = false; }
  engine::Routine CheckVisibility();

  std::vector<engine::Handle<engine::Trail>> _trails;
  bool _isCheck = false;
};

// Lets a reused skid mark start empty.
class TrailReset : public engine::Component {
  void OnWake() override { _trail = Get<engine::Trail>(); }
  void OnEnabled() override { _trail->Clear(); }

  engine::Handle<engine::Trail> _trail;
};

}  // namespace SkidLane
