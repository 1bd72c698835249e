/*
 * Loads, repairs and stores the player's progress. InitGameData reads the file and passes either
 * its record or a default one through Adopt, which fills the working fields. The setters change
 * those fields and call Save, which rebuilds the record from them and writes the file. The vars
 * handle must be set first, as Adopt needs the number of skins.
 */
#include "games/stairclimb/progress/progress.h"

#include <algorithm>
#include "engine/core/log.h"
#include "engine/storage/private_files.h"
#include "games/stairclimb/progress/nrbf.h"

namespace StairClimb {

using namespace engine;

void Progress::InitGameData() {
  Read();
  if (data && !data->GetIsFirstGame()) {
    Adopt(*data);
  } else {
    ResetData();
  }
}

// A value that is missing or out of range gets its default, and the others are kept.
void Progress::Adopt(const GameData& record) {
  // A stored true makes InitGameData start over, so it is cleared before the next save.
  isFirstGame = false;
  isMusicOn = record.GetIsMusicOn();
  diamondCount = std::max(record.GetDiamondCount(), 0);

  bestScoreArr = record.GetBestScoreArr();
  // Sorted before the cut, so that 10, 50, 20, 40 keeps 50, 40, 20. A shorter list is padded with
  // zeros.
  if (bestScoreArr.size() > kScoresKept) bestScoreArr = GetScoreArr();
  bestScoreArr.resize(kScoresKept);
  for (int& score : bestScoreArr) score = std::max(score, 0);

  const int skins = vars->SkinCount();
  skinUnlocked = record.GetSkinUnlocked();
  if (std::ssize(skinUnlocked) < skins) skinUnlocked.resize(skins);
  skinUnlocked.front() = true;
  selectSkin = record.GetSelectSkin();
  if (selectSkin < 0 || selectSkin >= skins) selectSkin = 0;
}

void Progress::Read() {
  const std::optional<std::string> bytes = private_files::Read(kFileName);
  if (!bytes) {
    log::Info("Could not find {}", kFileName);
    return;
  }
  try {
    data = FromNrbf(*bytes);
    log::Info("Data load");
  } catch (const MalformedStream& fault) {
    log::Warning("{}", fault.what());
    private_files::SetAside(kFileName);
  }
}

void Progress::Save() {
  data.emplace();
  data->SetIsFirstGame(isFirstGame);
  data->SetIsMusicOn(isMusicOn);
  data->SetBestScoreArr(bestScoreArr);
  data->SetSelectSkin(selectSkin);
  data->SetSkinUnlocked(skinUnlocked);
  data->SetDiamondCount(diamondCount);
  private_files::Write(kFileName, ToNrbf(*data));
  log::Info("Data saved");
}

void Progress::ResetData() {
  Adopt(GameData{});
  Save();
}

void Progress::SaveScore(int score) {
  bestScoreArr = GetScoreArr();
  // With 50, 30, 10 kept, a 40 replaces the 10, while another 10 changes nothing in the file. The
  // new score stays last until the next sort.
  if (score <= bestScoreArr.back()) return;
  bestScoreArr.back() = score;
  Save();
}

std::vector<int> Progress::GetScoreArr() const {
  std::vector<int> scores = bestScoreArr;
  std::ranges::sort(scores, std::greater());
  return scores;
}

void Progress::SetSkinUnloacked(int index) {
  skinUnlocked.at(index) = true;
  Save();
}

void Progress::SetSelectedSkin(int index) {
  selectSkin = index;
  Save();
}

void Progress::UpdateAllDiamond(int value) {
  // The value is negative when diamonds are spent. At the limits of int the sum stops and doesn't
  // wrap.
  diamondCount = SaturatingAdd(diamondCount, value);
  Save();
}

void Progress::SetIsMusicOn(bool value) {
  isMusicOn = value;
  Save();
}

}  // namespace StairClimb
