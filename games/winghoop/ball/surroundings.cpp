/*
 * Keeps the camera and the ground level with the ball, and reports a touch of the floor or
 * ceiling. CameraFollow measures its sideways distance once at the start and restores it late in
 * the frame. GroundLoop lays its pieces in a row, then moves at most one a frame.
 */
#include "games/winghoop/ball/surroundings.h"

#include "engine/physics/collider.h"
#include "games/winghoop/tags.h"

namespace winghoop {

using namespace engine;

void CameraFollow::OnStart() { _offsetX = Owner().Position().x - _target->Position().x; }

void CameraFollow::OnLateFrame() {
  Vec3 position = Owner().Position();
  position.x = _target->DrawnPosition().x + _offsetX;

  // The wall rides on the camera, and must not sweep the hoops when a revive takes the ball back.
  if (std::exchange(teleportsSeen_, _target->TeleportCount()) != _target->TeleportCount()) {
    Owner().Teleport(position);
  } else {
    Owner().SetPosition(position);
  }
}

void GroundLoop::OnStart() {
  // The list must hold at least one piece, and the first one's width stands for them all.
  groundWidth = _renderers.front()->WorldBounds().Size().x;
  lastGroundIndex = _renderers.size() - 1;
  for (std::size_t i = 0; i < _renderers.size(); ++i) {
    Object& piece = _renderers[i]->Owner();
    piece.SetPosition({groundWidth * static_cast<float>(i), piece.Position().y, 0});
  }
}

void GroundLoop::OnFrame() {
  const Vec3 foremost = _renderers[lastGroundIndex]->Owner().Position();
  if (_player->Position().x < foremost.x) return;
  // With three pieces 20 wide at 0, 20 and 40, a ball reaching 40 turns index 2 into 0, and piece
  // 0 goes to 60.
  lastGroundIndex = (lastGroundIndex + 1) % _renderers.size();
  _renderers[lastGroundIndex]->Owner().SetPosition({foremost.x + groundWidth, foremost.y, 0});
}

void Platform::OnContactBegin(const Contact& contact) {
  if (contact.other.HasTag(kPlayerTag)) OnGameOver();
}

}  // namespace winghoop
