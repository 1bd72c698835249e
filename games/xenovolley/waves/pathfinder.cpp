/*
 * Puts an enemy on its first waypoint, then moves it from point to point and destroys it after the
 * last.
 */
#include "games/xenovolley/waves/pathfinder.h"

#include "engine/scene/find.h"
#include "games/xenovolley/waves/enemy_spawner.h"

namespace XenoVolley {

using namespace engine;

void Pathfinder::OnWake() { enemySpawner = Find<EnemySpawner>(); }

void Pathfinder::OnStart() {
  waypoints = waveConfig->GetWaypoints();
  Owner().Teleport({waypoints.at(waypointIndex), 0});
}

void Pathfinder::OnFrame() {
  if (waypointIndex >= waypoints.size()) return Owner().Destroy();
  const Vec2 target = waypoints[waypointIndex];
  const Vec2 next = MoveTowards(Owner().Position2D(), target, waveConfig->GetMoveSpeed() * time::Delta());
  Owner().SetPosition({next, 0});
  // Exact comparison relies on MoveTowards returning the target itself once it is within reach.
  if (next == target) ++waypointIndex;
}

}  // namespace XenoVolley
