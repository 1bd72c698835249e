#pragma once

#include "engine/storage/preferences.h"
#include "games/grandtumble/managers/character.h"
#include "kits/managers/game_singleton.h"

namespace GrandTumble {

// The cast, and which of them is chosen.
class CharacterManager : public engine::Component {
 public:
  static constexpr std::string_view CURRENT_CHARACTER_KEY = "GEARKIT_CURRENT_CHARACTER";
  static inline engine::Handle<CharacterManager> Instance;

  std::vector<CharacterTemplate> characters;

  // As stored, so it may lie outside the list.
  int CurrentCharacterIndex() const { return engine::prefs::GetInt(CURRENT_CHARACTER_KEY); }
  void SetCurrentCharacterIndex(int index) const { kits::ChooseSkin(CURRENT_CHARACTER_KEY, index); }
  const CharacterTemplate& CurrentCharacter() const {
    return characters[kits::ChosenSkin(CURRENT_CHARACTER_KEY, characters.size())];
  }

 private:
  void OnWake() override { kits::KeepForVisit(*this, Instance); }
};

}  // namespace GrandTumble
