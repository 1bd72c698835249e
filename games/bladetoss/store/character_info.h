#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "kits/skins/ware.h"

namespace BladeToss {

class CharacterHandler;

// One skin's tile in the shop. Its first child is the picture of the blade.
class CharacterInfo : public engine::Component {
 public:
  int characterSequenceNumber = 0;
  std::string characterName;  // in upper case, the key of its ownership
  int characterPrice = 0;
  bool isFree = false;

  bool IsUnlocked() const { return AsWare().IsOwned(); }
  // Whether it is owned afterwards.
  bool Unlock() const;
  void UpdateKnifeImg() const;
  void SetNormalColor() const { buttonImg->color = originalColor; }
  void HandleOnClick();

 private:
  void OnWake() override;
  void OnStart() override;
  kits::Ware AsWare() const { return {characterName, characterPrice, isFree}; }

  engine::Handle<CharacterHandler> charHandler;
  engine::Handle<engine::Image> knifeImg;
  engine::Handle<engine::Image> buttonImg;
  engine::Color originalColor = engine::kWhite;
};

}  // namespace BladeToss
