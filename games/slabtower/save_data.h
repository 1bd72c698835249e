#pragma once

#include "hub/core/registry/save_load_system.h"
#include "kits/menus/sound_switches.h"

// All that the game stores: three settings of its own, and its best score in the hub's registry.
namespace SlabTower::SaveData {

inline constexpr kits::StoredSwitch kMusic{"MusicState"};
inline constexpr kits::StoredSwitch kSfx{"SfxState"};
inline constexpr kits::StoredSwitch kVibrate{"VibrateState"};

inline bool GetMusicState() { return kMusic.IsOn(); }
inline bool GetSfxState() { return kSfx.IsOn(); }
inline bool GetVibrateState() { return kVibrate.IsOn(); }

inline void SetMusicState(bool on) { kMusic.Set(on); }
inline void SetSfxState(bool on) { kSfx.Set(on); }
inline void SetVibrateState(bool on) { kVibrate.Set(on); }

inline int GetBestScore() { return hub::Registry().GetActiveGameBestScore(); }
inline void SetBestScore(int score) { hub::Registry().SetActiveGameBestScore(score); }

}  // namespace SlabTower::SaveData
