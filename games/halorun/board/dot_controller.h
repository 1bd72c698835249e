#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace HaloRun {

enum class RingType { BIG_RING, NORMAL_RING, SMALL_RING };

class RingController : public engine::Component {
 public:
  RingType ringType = RingType::BIG_RING;
  int colorIndex = 0;
  bool destroyed = false;  // marked for clearing
};

using Rings = std::vector<engine::Handle<RingController>>;

// The rings under a dot or the piece's holder, in the order they arrived.
inline Rings RingsOn(const engine::Object& object) { return object.GetAllInChildren<RingController>(); }

// One of the nine places. Its rings are its children; its flags are as of the last CheckRing.
class DotController : public engine::Component {
 public:
  int dotIndex = 0;
  bool hasBigRing = false;
  bool hasNormalRing = false;
  bool hasSmallRing = false;
  bool isSameColor = false;
  bool isFullRing = false;
  bool isEmptyRing = true;

  void CheckRing();
  bool Has(RingType type) const;
};

}  // namespace HaloRun
