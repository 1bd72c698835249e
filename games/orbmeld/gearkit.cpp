/*
 * Hands the current score to the UI manager's challenge check.
 */
#include "games/orbmeld/gearkit.h"

#include "games/orbmeld/screens/ui_manager.h"

namespace orbmeld::Gearkit {

void ScoreManager_OM::CheckChallenges() { UIManager_OM::Instance->challengeScoreCheck(Score()); }

}  // namespace orbmeld::Gearkit
