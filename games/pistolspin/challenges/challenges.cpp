/*
 * Recalls the chosen challenge during a run: one routine fills in the text and stars, fades the
 * panel in, holds it and fades it out, then switches off its own object so that switching it on
 * runs it again.
 */
#include "games/pistolspin/challenges/challenges.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"

namespace PistolSpin {

using namespace engine;

namespace {

constexpr float kDelaySeconds = 0.1f;
constexpr float kShownSeconds = 3;
constexpr float kLeavingSeconds = 0.17f;

}  // namespace

Routine ChallengeGame::Show() {
  co_await Seconds(kDelaySeconds);
  Owner().Child(0)->Get<Text>()->text = kChallengeRules.at(Challenges::challengeNumber).text;
  ShowStars(Owner(), 1, Challenges::ChosenStars());
  Get<Animator>()->Play("ChallengeGameFadeIn");
  co_await Seconds(kShownSeconds);
  Get<Animator>()->Play("ChallengeGameFadeOut");
  co_await Seconds(kLeavingSeconds);
  Owner().SetActive(false);
}

}  // namespace PistolSpin
