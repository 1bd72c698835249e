#pragma once

#include "games/puddlehop/store/character_manager.h"
#include "kits/skins/skin_store.h"

namespace PuddleHop {

// The store: every skin in a row to swipe through, to buy and to select.
class CharacterScroller : public kits::SkinStore {
 public:
  engine::Color lockedColor = engine::kBlack;
  engine::Color unlockColor = engine::kWhite;

  const CharacterInfo& CurrentSkin() const { return *currentCharacter->Get<CharacterInfo>(); }

  void UnlockBtn();
  void SelectBtn();
  void BackBtn();

 private:
  void OnStart() override;
  void OnSnap() override;
  kits::Ware WareOf(const engine::Object& character) const override;
  int Balance() const override { return CoinManager::Instance->currentCoins(); }

  void Tint(const CharacterInfo& skin) const;
};

}  // namespace PuddleHop
