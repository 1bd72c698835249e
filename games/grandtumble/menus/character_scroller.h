#pragma once

#include <functional>

#include "games/grandtumble/managers/character.h"
#include "kits/skins/skin_store.h"

namespace GrandTumble {

// The store's carousel of characters.
class CharacterScroller : public kits::SkinStore {
 public:
  CharacterScroller();

  // Fills in a blank object as that character's copy.
  std::function<Character&(engine::Object&, const CharacterTemplate&)> showcase;

  // The row's tuning, under the names that this store has for it.
  float& minScale = minCharacterScale;
  float& maxScale = maxCharacterScale;
  float& characterSpace = spaceBetweenCharacters;
  float& moveForwardAmount = movingAmount;
  float& swipeThresholdX = thresholdX;
  float& swipeThresholdY = thresholdY;
  float& rotateSpeed = rotatingSpeed;
  float& snapTime = snappingTime;
  float& resetRotateSpeed = turnBackSpeed;
  float& scrollSpeedFactor = scrollingSpeed;
  engine::Vec3& centerPoint = characterPosition;
  engine::Vec3& originalRotation = originalAngles;
  engine::Color lockColor = engine::kBlack;

  const Character& Current() const { return *currentCharacter->Get<Character>(); }

  void UnlockButton();
  void SelectButton();
  void Exit();
  void ButtonClickSound();

 private:
  void OnStart() override;
  void OnSnap() override;
  kits::Ware WareOf(const engine::Object& character) const override { return character.Get<Character>()->AsWare(); }
  int Balance() const override { return CoinManager_GrandTumble::Instance->Coins(); }
};

}  // namespace GrandTumble
