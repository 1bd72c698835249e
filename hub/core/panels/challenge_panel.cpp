#include "hub/core/panels/challenge_panel.h"

#include "hub/core/loader/scene_loader.h"
#include "hub/core/registry/save_load_system.h"

namespace hub {

void ChallengePanel::OnWake() {
  if (BecomeInstance(Instance)) canvas = Get<engine::Canvas>();
}

void ChallengePanel::OnStart() { Background->color = Registry().GetActiveTextGameColor(); }

// A game may reload its scene under the open panel.
void ChallengePanel::OnDestroyed() {
  if (Instance.Get() == this && SceneLoader::Instance) SceneLoader::Instance->CloseChallenges();
}

void ChallengePanel::OpenChallengePanel() {
  canvas->SetEnabled(true);
  SceneLoader::Instance->isChallengeActive = true;
  SceneLoader::Instance->ShowPanelTitle("CHALLENGE");
}

void ChallengeItem::OnStart() {
  Background->color = Madal->color = Registry().GetActiveBaseGameColor();
  challengeDescription->color = medalPoint->color = Registry().GetActiveTextGameColor();

  ChallengeData& challenges = Registry().ActiveChallenges();
  if (!challenges.Find(challengeName)) challenges.ChallengeParametrList.push_back({challengeName, startPoint, 0});

  ChallengeParametr& challenge = *challenges.Find(challengeName);
  // Only a damaged record holds a negative target, which every run would reach at once: it starts again.
  if (challenge.challengePoint < 0) challenge.challengePoint = startPoint;
  challengeDescription->text = fmt::format("{} {}  {}", challengeType, challenge.challengePoint, challengeName);
  medalPoint->text = std::to_string(challenge.challengeMedal);
}

}  // namespace hub
