/*
 * Gives the game its own wallet, score, sounds and camera shake on top of the shared kits. The
 * first three pass their own class to the kit's template, so each works on an instantiation that
 * belongs to this game alone.
 */
#pragma once

#include "kits/camera/camera_shake.h"
#include "kits/managers/score_keeper.h"
#include "kits/managers/sound_board.h"
#include "kits/managers/wallet.h"

namespace HaloRun {

class CoinManager : public kits::GameWallet<CoinManager> {
 public:
  static constexpr std::string_view PPK_COINS = "HALO_RUN_COINS";
};

class ScoreManager : public kits::GameScore<ScoreManager> {};

class SoundManager : public kits::GameSounds<SoundManager> {
 public:
  Sound lineDestroy;
  Sound dropRing;
  Sound gameOver;
  // Never played.
  Sound comboDestroy;
  Sound tick;
  Sound rewarded;
};

struct Utilities {
  static void ButtonClickSound() { SoundManager::Play(&SoundManager::button); }
};

class CameraController : public kits::CameraShake {};

}  // namespace HaloRun
