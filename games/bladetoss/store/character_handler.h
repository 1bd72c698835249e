#pragma once

#include "engine/effects/particles.h"
#include "engine/render/sprite.h"
#include "games/bladetoss/store/character_info.h"

namespace BladeToss {

// The shop: a grid of skins, and a large preview of the one that was tapped.
class CharacterHandler : public engine::Component {
 public:
  engine::Color lockedColor = engine::kBlack;
  engine::Color unlockedColor = engine::kWhite;
  engine::Color selectedKnifeColor = engine::kWhite;  // of the tapped tile

  engine::Handle<engine::Sprite> selectedKnife;
  engine::Handle<engine::Particles> unlockedParticle;
  engine::Handle<engine::Object> contentGrid;
  engine::Handle<engine::Text> totalCoinTxt;
  engine::Handle<engine::Text> characterPriceTxt;
  engine::Handle<engine::Object> characterPriceUI;
  engine::Handle<engine::Object> selectBtn;
  engine::Handle<engine::Object> unlockBtn;

  void SetSelectedKnife(engine::Art sp, CharacterInfo& charInfor);
  void SetNormalColor() const;

  void UnlockBtn();
  void SelectBtn();
  void BackBtn();

 private:
  void OnStart() override;
  void ShowBalance() const;
  engine::Routine PlayUnlockedParticle();

  engine::Handle<CharacterInfo> selectedCharInfo;
};

}  // namespace BladeToss
