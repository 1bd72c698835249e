/*
 * Runs the shop: an unlocked look is simply chosen, and a locked one has to be bought first. The
 * choice is saved and then shown on the beads already in the scene.
 */
#include "games/spiralhalo/skin_manager.h"

#include "engine/scene/find.h"
#include "games/spiralhalo/audio_manager.h"
#include "games/spiralhalo/names.h"
#include "games/spiralhalo/obstacle.h"
#include "games/spiralhalo/saved.h"
#include "games/spiralhalo/score_manager.h"

namespace SpiralHalo {

using namespace engine;

void SkinManager::OnStart() {
  // Comes before SkinCheck, so that the first look's lock is hidden at once.
  saved::Unlock(0);
  SkinCheck();
  InitializeRequiredTokensTexts();
}

void SkinManager::SkinCheck() {
  for (int look = 0; look < std::ssize(lockedSkinImages); ++look) {
    if (saved::IsUnlocked(look)) lockedSkinImages[look]->SetActive(false);
  }
}

void SkinManager::InitializeRequiredTokensTexts() {
  for (int look = 0; look < std::ssize(requiredTokenTexts); ++look) {
    requiredTokenTexts[look]->text = std::to_string(requiredTokensToUnlock[look]);
  }
}

void SkinManager::Choose(int look) {
  if (!saved::IsUnlocked(look) && !Buy(look)) return;

  saved::SetLook(look);
  SkinCheck();
  Find<AudioManager>()->SkinSwitchSound();
  // ChangeSkin reads the saved look, so SetLook has to come first.
  for (const auto& part : FindAllTagged(tag::kDestroyable)) part->Get<Obstacle>()->ChangeSkin();
}

bool SkinManager::Buy(int look) {
  const int price = requiredTokensToUnlock[look];
  // A balance equal to the price is enough: 6 tokens buy a look at 6 and leave 0.
  if (saved::Tokens() < price) {
    notEnoughTokensText->Get<Animator>()->Play(kClip);
    Find<AudioManager>()->NotEnoughTokenSound();
    return false;
  }
  saved::Unlock(look);
  Find<ScoreManager>()->DecrementToken(price);
  return true;
}

}  // namespace SpiralHalo
