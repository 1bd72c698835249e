#pragma once

#include <string>
#include <string_view>

// What a game tells the hub about a run.
namespace kits {

// Stores the score if it beats the active game's best, and says whether it did.
bool RaiseBestScore(int score);

// The three calls that end a run: the interstitial counter, one analytics event, and the leaderboard.
void ReportRun(const std::string& eventName, int score, const std::string& parameterName = "Score: ");

// Awards a challenge's medal, raises its next target and announces it in a toast.
void AwardChallenge(std::string_view challengeName, int increase, std::string note);

}  // namespace kits
