/*
 * Drives one shop tile: it tints the blade by ownership, passes taps to the shop screen and buys
 * its skin from the shared wallet.
 */
#include "games/bladetoss/store/character_info.h"

#include "engine/scene/find.h"
#include "games/bladetoss/store/character_handler.h"
#include "games/bladetoss/store/character_manager.h"
#include "games/bladetoss/store/coin_manager.h"

namespace BladeToss {

using namespace engine;

void CharacterInfo::OnWake() { characterName = kits::UpperCased(characterName); }

void CharacterInfo::OnStart() {
  charHandler = Find<CharacterHandler>();
  knifeImg = Owner().Child(0)->Get<Image>();
  buttonImg = Get<Image>();
  // Read before the highlight below is applied, or SetNormalColor would restore the highlight.
  originalColor = buttonImg->color;
  UpdateKnifeImg();
  if (characterSequenceNumber == CharacterManager::Instance->SelectedIndex()) {
    buttonImg->color = charHandler->selectedKnifeColor;
  }
}

bool CharacterInfo::Unlock() const { return AsWare().Buy(*CoinManager_BT::Instance); }

void CharacterInfo::UpdateKnifeImg() const { knifeImg->color = IsUnlocked() ? kWhite : kBlack; }

void CharacterInfo::HandleOnClick() {
  charHandler->SetSelectedKnife(knifeImg->art, *this);
  // Resets all tiles, this one included, so its own highlight has to come afterwards.
  charHandler->SetNormalColor();
  buttonImg->color = charHandler->selectedKnifeColor;
}

}  // namespace BladeToss
