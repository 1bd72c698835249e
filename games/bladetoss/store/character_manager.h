#pragma once

#include <vector>

#include "engine/render/art.h"
#include "engine/scene/spawn.h"
#include "engine/storage/preferences.h"
#include "kits/managers/game_singleton.h"
#include "kits/skins/ware.h"

namespace BladeToss {

class CharacterInfo;

// The blade skins, and which of them is thrown.
class CharacterManager : public engine::Component {
 public:
  struct Character {
    engine::Template<CharacterInfo> build;  // its tile in the shop
    engine::Art sprite;
  };

  // Puddle Hop keeps its choice here too, so the stored index may lie outside this list.
  static constexpr std::string_view Selected_Character_Key = "PEBBLE_CURRENT_CHARACTER";

  static inline engine::Handle<CharacterManager> Instance;

  std::vector<Character> characters;

  int SelectedIndex() const { return engine::prefs::GetInt(Selected_Character_Key); }
  void SetSelectedIndex(int index) const { kits::ChooseSkin(Selected_Character_Key, index); }
  int ClampedIndex() const { return kits::ChosenSkin(Selected_Character_Key, characters.size()); }

 private:
  void OnWake() override { kits::KeepForVisit(*this, Instance); }
};

}  // namespace BladeToss
