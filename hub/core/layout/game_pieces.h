#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "hub/core/language/tr.h"
#include "hub/core/panels/challenge_panel.h"
#include "hub/core/panels/revive_panel.h"
#include "hub/core/panels/reward_video_button.h"

// The hub's pieces that a game places in its own scenes, one call each. They take the active game's colours.
namespace hub {

// The revive panel, hidden. Returns its decline button, for the game to bind:
//
//   hub::NewRevivePanel().clicked.Add(flow, &RunFlow::CancelRevive);
engine::Button& NewRevivePanel();

// Reads "Get 10  Score".
struct ChallengeRow {
  std::string name;
  int firstTarget = 0;
  std::string verb = Tr("CHALLENGE_GET");
};

// The challenge panel, hidden, with up to six rows: `hub::NewChallengePanel({{"Score", 10}, {"Perfect", 4}})`.
ChallengePanel& NewChallengePanel(const std::vector<ChallengeRow>& rows);

// Reads "Get 25 Coin". It looks best at about 480 by 140.
RewardVideoButton& NewRewardButton(engine::Object& parent, const engine::Place& place, int count,
                                   std::string currency = "Coin");

// Keeps the hub's music silent while the game's music switch (or its only sound switch) is off. Each of the game's
// scenes calls it once; the switch is read in every frame, so its button needs no wiring. A game with a
// separate switch for effects passes that too, for the clicks of the hub's buttons.
void LinkMusicSwitch(std::function<bool()> isOn, std::function<bool()> areEffectsOn = {});

}  // namespace hub
