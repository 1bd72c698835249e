/*
 * Keeps a die's two sprites in step with its level and hides both when the tile is destroyed. The
 * first look arrives by the same event, raised when DiceLevelBehaviour picks its starting level.
 */
#include "games/pipmeld/board/dice_game_tile.h"

namespace PipMeld {

void DiceRenderer::OnWake() {
  diceGameTile = Get<DiceGameTile>();
  diceLevelBehaviour = Get<DiceLevelBehaviour>();
  Subscribe(diceGameTile->OnTileDestroyed, &DiceRenderer::Hide);
  Subscribe(diceLevelBehaviour->OnLevelChanged(), &DiceRenderer::ShowLevel);
}

void DiceRenderer::ShowLevel() {
  spriteRenderer->color = diceLevelBehaviour->Color();
  overlay->art = diceLevelBehaviour->Overlay();
}

void DiceRenderer::Hide() {
  spriteRenderer->Owner().SetActive(false);
  overlay->Owner().SetActive(false);
}

}  // namespace PipMeld
