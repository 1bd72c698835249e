#pragma once

namespace StairClimb {

// Physics layers. Footings and obstacles are only ever probed by rays.
enum Layer { kClimberBodies = 8, kStepBodies, kPickups, kFootings, kObstacles };

}  // namespace StairClimb
