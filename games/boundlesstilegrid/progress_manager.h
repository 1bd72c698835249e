#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "games/boundlesstilegrid/audio_manager.h"

namespace BoundlessTileGrid {

// Keeps the running game and the sound settings in the preferences. A run that has ended is kept as a fresh game.
class ProgressManager : public Manager<ProgressManager> {
 public:
  using Channels = std::array<float, 4>;

  static void SaveProgress();
  static void LoadProgress();

  static std::string GetBlockKey(int x, int y) { return fmt::format("block[{}, {}", x, y); }
  static std::string GetSlotKey(int i) { return fmt::format("{}block", i); }

  // Opaque black stands for a free cell, and is what a missing or unusable colour reads as.
  static void SetColor(const std::string& k, engine::Color colour);
  static engine::Color GetColor(const std::string& k);
  static void SetFloatArray(const std::string& k, const Channels& values);
  static std::optional<Channels> GetFloatArray(const std::string& k);

  static void SetAudioMutes(AudioPair<bool> v);
  static AudioPair<bool> GetAudioMutes();
  static void SetAudioVolumes(AudioPair<float> v);
  static AudioPair<float> GetAudioVolumes();

  // The hub's record, which only ever rises.
  static void SetBestScore(int s);
  static int GetBestScore();

 private:
  void OnWake() override;
  void OnPause(bool paused) override;
  void OnQuit() override { SaveProgress(); }
  // The player is leaving; the board and the tray are still whole.
  void OnDestroyed() override { SaveProgress(); }
  engine::Routine RestoreSoon();

  bool restored_ = false;
};

}  // namespace BoundlessTileGrid
