/*
 * Reads the stored switches, hands its object to the hub's keeper, and picks the sound for each
 * event.
 */
#include "games/winghoop/menus/sound_controller.h"

#include "hub/core/loader/dont_destroy_destroyer.h"

namespace winghoop {

void SoundController::OnStart() {
  LoadSwitches();
  hub::DontDestroyDestroyer::Instance->AddChild(Owner());
}

void SoundController::PlayAudio(AudioType type) {
  // There is no default, so compilers can warn of a type without a case.
  switch (type) {
    case AudioType::JUMP: return PlayEffect(_jump);
    case AudioType::NORMALSCORE: return PlayEffect(_normalScore);
    case AudioType::SWISHSCORE: return PlayEffect(_swishScore);
    case AudioType::GAMEOVER: return PlayEffect(_gameover);
  }
}

}  // namespace winghoop
