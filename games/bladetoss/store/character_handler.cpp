/*
 * Runs the shop screen: it fills the grid with one tile per skin and shows the tapped one with its
 * price and the button that applies. Tiles report taps through SetSelectedKnife, and the buttons
 * then act on the tile remembered there. Selecting stores the skin's index and leaves for the main
 * scene by way of BackBtn.
 */
#include "games/bladetoss/store/character_handler.h"

#include "engine/scene/scenes.h"
#include "games/bladetoss/names.h"
#include "games/bladetoss/sound_manager.h"
#include "games/bladetoss/store/character_manager.h"
#include "games/bladetoss/store/coin_manager.h"
#include "hub/services/ads/ad_manager.h"

namespace BladeToss {

using namespace engine;

void CharacterHandler::OnStart() {
  hub::AdManager::instance->ShowBanner();
  const CharacterManager& skins = *CharacterManager::Instance;
  int index = 0;
  for (const CharacterManager::Character& character : skins.characters) {
    // The number has to equal the skin's place in the list, because SelectBtn stores it as the
    // chosen index.
    Spawn(character.build, {.parent = contentGrid}).characterSequenceNumber = index++;
  }
  ShowBalance();
  // Looks the tile up by child position, so the grid must hold no other children ahead of the
  // tiles.
  selectedCharInfo = contentGrid->Child(skins.ClampedIndex())->Get<CharacterInfo>();
  selectedKnife->art = skins.characters.at(skins.ClampedIndex()).sprite;
  unlockedParticle->Owner().SetActive(false);
}

void CharacterHandler::ShowBalance() const { totalCoinTxt->text = std::to_string(CoinManager_BT::Instance->Coins()); }

void CharacterHandler::SetSelectedKnife(Art sp, CharacterInfo& charInfor) {
  selectedCharInfo = charInfor;
  selectedKnife->art = std::move(sp);
  characterPriceUI->SetActive(true);
  characterPriceTxt->text = std::to_string(charInfor.characterPrice);

  const bool isOwned = charInfor.IsUnlocked();
  selectedKnife->color = isOwned ? unlockedColor : lockedColor;
  // At a price of 50, a balance of 50 offers the unlock button, while 49 leaves both buttons
  // hidden.
  unlockBtn->SetActive(!isOwned && CoinManager_BT::Instance->Coins() >= charInfor.characterPrice);
  selectBtn->SetActive(isOwned);
}

void CharacterHandler::SetNormalColor() const {
  for (const Handle<CharacterInfo>& item : contentGrid->GetAllInChildren<CharacterInfo>()) item->SetNormalColor();
}

void CharacterHandler::UnlockBtn() {
  // A failed purchase changes nothing on the screen.
  if (!selectedCharInfo->Unlock()) return;
  SoundManager::Play(&SoundManager::unlock);
  StartRoutine(PlayUnlockedParticle());
  // Shown again after the purchase, now that the skin counts as owned: the preview takes the
  // unlocked colour and the select button replaces the unlock button.
  SetSelectedKnife(selectedKnife->art, *selectedCharInfo);
  selectedCharInfo->UpdateKnifeImg();
  ShowBalance();
}

Routine CharacterHandler::PlayUnlockedParticle() {
  unlockedParticle->Owner().SetActive(true);
  unlockedParticle->Play();
  co_await Seconds(unlockedParticle->lifetime.max);
  unlockedParticle->Owner().SetActive(false);
}

void CharacterHandler::SelectBtn() {
  SoundManager::Instance->PlaySound(SoundManager::Instance->button);
  CharacterManager::Instance->SetSelectedIndex(selectedCharInfo->characterSequenceNumber);
  BackBtn();
}

void CharacterHandler::BackBtn() {
  hub::AdManager::instance->HideBanner();
  SoundManager::Instance->PlaySound(SoundManager::Instance->button);
  scenes::Load(kMainScene);
}

}  // namespace BladeToss
