/*
 * Moves the ring up and sets its width from the input. Pipe calls SetMinScale when a new piece
 * begins; Shrink then stops at that limit, and Grow at the width the ring started with. A ring
 * still hugging the old pipe when a wider one begins crashes.
 */
#include "games/spiralhalo/player_controller.h"

#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "games/spiralhalo/game_manager.h"

namespace SpiralHalo {

using namespace engine;

namespace {

constexpr float kHuggingSlack = 0.1f;

}  // namespace

void PlayerController::OnStart() {
  game_ = Find<GameManager>();
  minScale = 0;
  yScale = Owner().LocalScale().y;
  maxScale = Width();
}

void PlayerController::OnFrame() {
  if (!game_->gameIsOver) Climb();

  if (input::Held() && canScale) {
    Shrink();
  } else {
    Grow();
  }
}

void PlayerController::Climb() {
  Vec3 position = Owner().Position();
  position.y += movementSpeed * time::Delta();
  if (!game_->gameHasStarted) position.y = std::min(position.y, waitingHeight);
  Owner().SetPosition(position);
}

void PlayerController::Shrink() {
  if (Width() > minScale) {
    // May step below the limit; the next held frame sets the exact width.
    SetWidth(Width() - scaleSpeed * time::Delta());
    return;
  }
  SetWidth(minScale);
  if (!isOnMinScale) SetOnMinScale();
}

void PlayerController::Grow() { SetWidth(std::min(Width() + scaleSpeed * time::Delta(), maxScale)); }

void PlayerController::SetWidth(float width) { Owner().SetLocalScale({width, yScale, width}); }

void PlayerController::SetMinScale(float pipeScale) {
  // Measured against the old limit, so it comes before the new one is stored. With an old limit of
  // 1.18 and a new one of 1.68, a ring at 1.2 crashes and one at 3 passes.
  SetOnMinScale();
  if (isOnMinScale && pipeScale > minScale) Crash();
  minScale = pipeScale;
}

void PlayerController::SetOnMinScale() { isOnMinScale = std::abs(Width() - minScale) <= kHuggingSlack; }

void PlayerController::ResetPlace() { SetWidth(maxScale); }

void PlayerController::Crash() {
  if (!game_->IsRunOn()) return;
  game_->EndPanelActivation();
  // The shards are gone by the time a revived ring dies.
  if (Owner().ChildCount() > 0) Owner().Child(0)->SetActive(true);
}

}  // namespace SpiralHalo
