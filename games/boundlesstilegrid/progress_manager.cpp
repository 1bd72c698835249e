/*
 * Saves the running game and the sound settings to the preferences, and puts them back shortly
 * after the scene wakes. OnWake starts RestoreSoon, whose delayed LoadProgress restores audio,
 * scores and board in turn and then sets restored_. Pausing, quitting and destruction lead to
 * SaveProgress, which does nothing before that flag is set. The best score goes to the hub's
 * registry instead.
 */
#include "games/boundlesstilegrid/progress_manager.h"

#include "engine/storage/preferences.h"
#include "games/boundlesstilegrid/board/board_manager.h"
#include "games/boundlesstilegrid/game_manager.h"
#include "hub/core/registry/save_load_system.h"

namespace BoundlessTileGrid {

using namespace engine;

namespace {

// LoadProgress dereferences the AudioManager, GameManager and BoardManager instances, so they need
// this moment to wake first.
constexpr float kRestoreDelay = 0.02f;
constexpr AudioPair<float> kFirstVolumes{0.4f, 1};

// Compares the squared distance, alpha included, so tiny rounding differences do not matter: the
// limit allows a distance of 0.00001, while one 8-bit step from black is about 0.004.
bool IsFree(Color colour) {
  const Color gap = colour - kBlack;
  return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < 1e-10f;
}

// NaN fails both comparisons and so counts as out of range.
bool IsShare(float value) { return value >= 0 && value <= 1; }

float GetVolume(std::string_view key, float fallback) {
  const float volume = prefs::GetFloat(key, fallback);
  // A stored 1.7 gives the fallback, not 1.
  return IsShare(volume) ? volume : fallback;
}

void RestoreAudio(AudioManager& audio) {
  const auto mutes = ProgressManager::GetAudioMutes();
  const auto volumes = ProgressManager::GetAudioVolumes();
  audio.backgroundMusic->muted = mutes.music;
  audio.backgroundMusic->volume = volumes.music;
  audio.blockSound->muted = mutes.sound;
  audio.blockSound->volume = volumes.sound;
}

void RestoreScores(GameManager& game) {
  game.firstBeatenScore = prefs::GetInt("firstBeatenScore", 1) != 0;
  game.continueGame = prefs::GetInt("continueGame", 1) != 0;
  game.score = std::max(prefs::GetInt("score"), 0);
  game.scoreText->text = std::to_string(game.score);
  game.bestScore = ProgressManager::GetBestScore();
  game.ShowBestScore();
}

void RestoreBoard(BoardManager& board) {
  for (int y = 0; y < BoardManager::BOARD_SIZE; ++y) {
    for (int x = 0; x < BoardManager::BOARD_SIZE; ++x) {
      const Color colour = ProgressManager::GetColor(ProgressManager::GetBlockKey(x, y));
      if (IsFree(colour)) continue;
      BlockTile& tile = board.SpawnBlockTile(x, y);
      // SaveProgress reads defaultColor, not the sprite, so both must be set or the tile would be
      // saved in another colour.
      tile.defaultColor = tile.Get<Sprite>()->color = colour;
    }
  }
  for (int i = 0; i < BoardManager::BLOCKS_AMOUNT; ++i) {
    if (board.blocks[i]) continue;
    const int index =
        prefs::GetIntWithin(ProgressManager::GetSlotKey(i), 0, BoardManager::BLOCK_PREFABS_AMOUNT - 1, -1);
    // A missing or out-of-range index comes back as -1, and the slot then gets a drawn piece, so a
    // damaged entry does not leave it empty.
    board.blocks[i] = board.SpawnBlock(i, index < 0 ? BoardManager::DrawBlock() : index);
  }
}

}  // namespace

void ProgressManager::OnWake() {
  Manager::OnWake();
  StartRoutine(RestoreSoon());
}

Routine ProgressManager::RestoreSoon() {
  co_await Seconds(kRestoreDelay);
  LoadProgress();
}

void ProgressManager::OnPause(bool paused) {
  if (paused) SaveProgress();
}

void ProgressManager::SaveProgress() {
  // Until then the board is empty, and would replace the saved one.
  if (!ins->restored_) return;
  SetAudioMutes(AudioManager::ins->GetAudioMutes());
  SetAudioVolumes(AudioManager::ins->GetAudioVolumes());

  const GameManager& game = *GameManager::ins;
  const BoardManager& board = *BoardManager::ins;
  // An ended run is written as score 0, both flags on, a free board and newly drawn pieces, so the
  // next start finds a fresh game.
  const bool fresh = game.gameOver;
  prefs::SetInt("firstBeatenScore", fresh || game.firstBeatenScore);
  prefs::SetInt("continueGame", fresh || game.continueGame);
  prefs::SetInt("score", fresh ? 0 : game.score);
  for (int y = 0; y < BoardManager::BOARD_SIZE; ++y) {
    for (int x = 0; x < BoardManager::BOARD_SIZE; ++x) {
      const auto& tile = board.boardBlocks[x][y];
      SetColor(GetBlockKey(x, y), tile && !fresh ? tile->defaultColor : kBlack);
    }
  }
  for (int i = 0; i < BoardManager::BLOCKS_AMOUNT; ++i) {
    prefs::SetInt(GetSlotKey(i), fresh ? BoardManager::DrawBlock() : board.blocks[i]->prefabIndex);
  }
}

void ProgressManager::LoadProgress() {
  RestoreAudio(*AudioManager::ins);
  RestoreScores(*GameManager::ins);
  RestoreBoard(*BoardManager::ins);
  ins->restored_ = true;
  BoardManager::ins->CheckBoard(true);
}

void ProgressManager::SetColor(const std::string& k, Color colour) {
  SetFloatArray(k, {colour.r, colour.g, colour.b, colour.a});
}

Color ProgressManager::GetColor(const std::string& k) {
  const auto channels = GetFloatArray(k);
  // One channel out of range makes the whole colour unusable.
  if (!channels || !std::ranges::all_of(*channels, IsShare)) return kBlack;
  const auto [r, g, b, a] = *channels;
  // A tile that cannot be seen would block its cell all the same.
  return a > 0 ? Color{r, g, b, a} : kBlack;
}

void ProgressManager::SetFloatArray(const std::string& k, const Channels& values) {
  // The bare key just marks that the array exists, which GetFloatArray asks first. The values lie
  // under the key with their index in front, so for a key k red is under 0k and alpha under 3k.
  prefs::SetFloat(k, 0);
  for (std::size_t i = 0; i < values.size(); ++i) prefs::SetFloat(fmt::format("{}{}", i, k), values[i]);
}

std::optional<ProgressManager::Channels> ProgressManager::GetFloatArray(const std::string& k) {
  if (!prefs::Has(k)) return std::nullopt;
  Channels values;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = prefs::GetFloat(fmt::format("{}{}", i, k));
  return values;
}

void ProgressManager::SetAudioMutes(AudioPair<bool> v) {
  prefs::SetInt("musicMute", v.music);
  prefs::SetInt("soundMute", v.sound);
}

AudioPair<bool> ProgressManager::GetAudioMutes() {
  return {prefs::GetInt("musicMute") != 0, prefs::GetInt("soundMute") != 0};
}

void ProgressManager::SetAudioVolumes(AudioPair<float> v) {
  prefs::SetFloat("musicVolume", v.music);
  prefs::SetFloat("soundVolume", v.sound);
}

AudioPair<float> ProgressManager::GetAudioVolumes() {
  return {GetVolume("musicVolume", kFirstVolumes.music), GetVolume("soundVolume", kFirstVolumes.sound)};
}

void ProgressManager::SetBestScore(int s) {
  // Compared with the value in GameManager, which RestoreScores took from the registry; an equal
  // score writes nothing.
  if (s <= GameManager::ins->bestScore) return;
  GameManager::ins->bestScore = s;
  hub::Registry().SetActiveGameBestScore(s);
}

int ProgressManager::GetBestScore() { return hub::Registry().GetActiveGameBestScore(); }

}  // namespace BoundlessTileGrid
