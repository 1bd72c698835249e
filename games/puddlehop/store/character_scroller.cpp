/*
 * Fills the store's row with one spawned copy of each skin, then answers its buttons. Buying
 * recolours the current skin, while selecting stores its sequence number and loads the game scene.
 * That number is the skin's place in CharacterManager's list, which the ball later uses to look it
 * up.
 */
#include "games/puddlehop/store/character_scroller.h"

#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "games/puddlehop/names.h"
#include "games/puddlehop/sound_manager.h"
#include "hub/services/ads/ad_manager.h"

namespace PuddleHop {

using namespace engine;

void CharacterScroller::OnStart() {
  for (const Template<CharacterInfo>& character : CharacterManager::Instance->characters) {
    CharacterInfo& skin = Spawn(character);
    // Taken before the append, so the first skin gets 0 and the second 1.
    skin.characterSequenceNumber = static_cast<int>(listCharacter.size());
    listCharacter.emplace_back(skin.Owner());
    Tint(skin);
    hub::AdManager::instance->ShowBanner();
  }
  LineUp(CharacterManager::Instance->SelectedIndex());
}

void CharacterScroller::OnSnap() { SoundManager::Play(&SoundManager::tick); }

kits::Ware CharacterScroller::WareOf(const Object& character) const { return character.Get<CharacterInfo>()->AsWare(); }

void CharacterScroller::Tint(const CharacterInfo& skin) const {
  for (const Handle<Model>& part : skin.Owner().GetAllInChildren<Model>()) {
    part->SetColor(skin.IsUnlocked() ? unlockColor : lockedColor);
  }
}

void CharacterScroller::UnlockBtn() {
  if (!CurrentSkin().Unlock()) return;
  // Tint asks IsUnlocked, so it has to follow the purchase.
  Tint(CurrentSkin());
  OfferSelection();
  SoundManager::Play(&SoundManager::unlock);
}

void CharacterScroller::SelectBtn() {
  SoundManager::PlayButton();
  CharacterManager::Instance->SetSelectedIndex(CurrentSkin().characterSequenceNumber);
  BackBtn();
}

void CharacterScroller::BackBtn() {
  SoundManager::PlayButton();
  scenes::Load(kGameScene);
}

}  // namespace PuddleHop
