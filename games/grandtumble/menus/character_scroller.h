#pragma once

#include <functional>

#include "games/grandtumble/managers/character.h"
#include "kits/skins/skin_store.h"

namespace GrandTumble {

// The store's carousel of characters.
class CharacterScroller : public kits::SkinStore {
 public:
  // Fills in a blank object as that character's copy.
  std::function<Character&(engine::Object&, const CharacterTemplate&)> showcase;

  float minScale = 1;
  float maxScale = 1.5f;
  float characterSpace = 3;
  float moveForwardAmount = 2;
  float swipeThresholdX = 5;
  float swipeThresholdY = 30;
  float rotateSpeed = 30;
  float snapTime = 0.3f;
  float resetRotateSpeed = 180;
  float scrollSpeedFactor = 0.25f;
  engine::Vec3 centerPoint{0};
  engine::Vec3 originalRotation{0};
  engine::Color lockColor = engine::kBlack;

  const Character& Current() const { return *currentCharacter->Get<Character>(); }

  void UnlockButton();
  void SelectButton();
  void Exit();
  void ButtonClickSound();

 private:
  void OnStart() override;
  void TuneCarousel();
  void OnSnap() override;
  kits::Ware WareOf(const engine::Object& character) const override { return character.Get<Character>()->AsWare(); }
  int Balance() const override { return CoinManager_GrandTumble::Instance->Coins(); }
};

}  // namespace GrandTumble
