#pragma once

#include <string>
#include <vector>

#include "engine/scene/spawn.h"
#include "games/puddlehop/store/coin_manager.h"
#include "kits/skins/ware.h"

namespace PuddleHop {

// A skin of the ball. Its object has the skin's Model.
class CharacterInfo : public engine::Component {
 public:
  int characterSequenceNumber = 0;
  std::string characterName;  // in upper case, the key that its purchase is stored under
  int characterPrice = 0;
  bool isFree = false;

  kits::Ware AsWare() const { return {characterName, characterPrice, isFree}; }
  bool IsUnlocked() const { return AsWare().IsOwned(); }
  bool Unlock() const { return AsWare().Buy(*CoinManager::Instance); }

 private:
  void OnWake() override { characterName = kits::UpperCased(characterName); }
};

// The skins, and which one is worn. Blade Toss chooses its blade by the same stored index.
class CharacterManager : public engine::Component {
 public:
  static inline engine::Handle<CharacterManager> Instance;
  static constexpr std::string_view Selected_Character_Key = "PEBBLE_CURRENT_CHARACTER";

  std::vector<engine::Template<CharacterInfo>> characters;

  // Always within the list.
  int SelectedIndex() const { return kits::ChosenSkin(Selected_Character_Key, characters.size()); }
  void SetSelectedIndex(int index) const { kits::ChooseSkin(Selected_Character_Key, index); }

 private:
  void OnWake() override { kits::KeepForVisit(*this, Instance); }
};

}  // namespace PuddleHop
