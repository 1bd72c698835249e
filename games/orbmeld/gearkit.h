#pragma once

#include "kits/managers/score_keeper.h"
#include "kits/managers/sound_board.h"
#include "kits/managers/wallet.h"

// The managers that last from run to run, until the player returns to the menu.
namespace orbmeld::Gearkit {

class CoinManager_OM : public kits::GameWallet<CoinManager_OM> {
 public:
  static constexpr std::string_view PPK_COINS = "ORB_MELD_COINS";
};

class ScoreManager_OM : public kits::GameScore<ScoreManager_OM> {
  void CheckChallenges() override;
};

class SoundManager_OM : public kits::GameSounds<SoundManager_OM> {
 public:
  Sound background, gameOver, tick, unlock;
  Sound shoot, newGame, explode, destroyed, newAmmos;
};

struct Utilities_OM {
  static void ButtonClickSound() { SoundManager_OM::Play(&SoundManager_OM::button); }
};

}  // namespace orbmeld::Gearkit
