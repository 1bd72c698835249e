#include "games/orbmeld/shooter/player_input_handler.h"

#include "games/orbmeld/board/board_state_handler.h"

namespace orbmeld {

using namespace engine;

void PlayerInputHandler_OM::OnWake() {
  Subscribe(boardStateHandler->OnBoardCreated, [this] { gameStartFlag = true; });
  Subscribe(boardStateHandler->OnBoardDestroyed, [this] { gameStartFlag = false; });
}

void PlayerInputHandler_OM::OnPress(const Pointer& pointer) {
  if (!gameStartFlag) return;
  startPosition = pointer.worldPoint;
  OnStartDragging(startPosition);
}

void PlayerInputHandler_OM::OnHold(const Pointer& pointer) {
  if (gameStartFlag && pointer.delta != Vec2(0)) OnDragging(startPosition, pointer.worldPoint);
}

// A touch that the system takes away ends where it began, so it wastes no ball.
void PlayerInputHandler_OM::OnRelease(const Pointer& pointer) {
  if (gameStartFlag) OnEndDragging(startPosition, pointer.cancelled ? startPosition : pointer.worldPoint);
}

}  // namespace orbmeld
