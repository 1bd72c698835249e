#pragma once

#include "engine/render/model.h"
#include "games/grandtumble/managers/coin_manager.h"
#include "kits/skins/ware.h"

namespace GrandTumble {

enum class AnimationType { ROLL, JUMP };

// What every copy of a character is made from.
struct CharacterTemplate {
  std::string characterName;  // in upper case it is a preference key, so no other game may use it
  int price = 0;
  AnimationType animationType = AnimationType::ROLL;
  bool isFree = false;
  engine::Mesh mesh;
  engine::SharedMaterial material;
};

// A character on show in the store.
class Character : public engine::Component, public CharacterTemplate {
 public:
  explicit Character(const CharacterTemplate& original) : CharacterTemplate(original) {}

  int characterSequenceNumber = 0;
  engine::Handle<engine::Model> model;

  kits::Ware AsWare() const { return {characterName, price, isFree}; }
  bool IsUnlocked() const { return AsWare().IsOwned(); }
  // Buys it if need be, and says whether it is owned afterwards.
  bool Unlock() const { return AsWare().Buy(*CoinManager_GrandTumble::Instance); }

 private:
  void OnWake() override { characterName = kits::UpperCased(characterName); }
};

}  // namespace GrandTumble
