/*
 * Fills the store's row with a copy of each character and handles its buttons. OnStart numbers the
 * copies in the order of the manager's list, and selecting one stores that number for the next run
 * to look up. Buying recolours the copy on show, while leaving loads the game scene.
 */
#include "games/grandtumble/menus/character_scroller.h"

#include "engine/scene/scenes.h"
#include "engine/scene/spawn.h"
#include "games/grandtumble/managers/character_manager.h"
#include "games/grandtumble/managers/sound_manager.h"
#include "games/grandtumble/names.h"
#include "hub/services/ads/ad_manager.h"

namespace GrandTumble {

using namespace engine;

CharacterScroller::CharacterScroller() {
  // These names are references to the base's fields, so the assignments change the row's own
  // tuning.
  characterSpace = 3;
  swipeThresholdY = 30;
  rotateSpeed = 30;
}

void CharacterScroller::OnStart() {
  lockColor.a = 0;
  for (const CharacterTemplate& original : CharacterManager::Instance->characters) {
    Character& copy = Spawn([&](Object& object) -> Character& { return showcase(object, original); });
    // The size before the copy is added is its index: the first gets 0, matching its place in the
    // manager's list.
    copy.characterSequenceNumber = static_cast<int>(listCharacter.size());
    copy.model->SetColor(copy.IsUnlocked() ? kWhite : lockColor);
    listCharacter.emplace_back(copy.Owner());
  }
  LineUp(CharacterManager::Instance->CurrentCharacterIndex());
  hub::AdManager::instance->ShowBanner();
}

void CharacterScroller::OnSnap() { Sounds::Play(&Sounds::tick); }

void CharacterScroller::UnlockButton() {
  // An owned character also passes, and a purchase that fails leaves the lock colour in place.
  if (!Current().Unlock()) return;
  Current().model->SetColor(kWhite);
  OfferSelection();
}

void CharacterScroller::SelectButton() {
  CharacterManager::Instance->SetCurrentCharacterIndex(Current().characterSequenceNumber);
  Exit();
}

void CharacterScroller::Exit() { scenes::Load(kGameScene); }

void CharacterScroller::ButtonClickSound() { Utilities_GrandTumble::ButtonClickSound(); }

}  // namespace GrandTumble
