#pragma once

#include "engine/scene/component.h"
#include "games/pistolspin/challenges/challenge_rules.h"

namespace PistolSpin {

// A challenge's button in the list. Its place among its siblings is the challenge's number, its grandparent is named
// after the pistol's, and its children 1 to 3 are its stars.
class Challenges : public engine::Component {
 public:
  // The challenge that was chosen last.
  static inline int gunNumber = 0;
  static inline int challengeNumber = 0;

  static int ChosenStars() { return StoredStars(gunNumber, challengeNumber); }

  void setNumber() { gunNumber = OwnGun(); }

 private:
  void OnStart() override { ShowStars(Owner(), 1, StoredStars(OwnGun(), Owner().SiblingIndex())); }
  int OwnGun() const { return std::stoi(Owner().Parent()->Parent()->name); }
};

// Shows the challenge and its stars for a moment during a run, each time it is switched on.
class ChallengeGame : public engine::Component {
 private:
  void OnEnabled() override { StartRoutine(Show()); }
  engine::Routine Show();
};

}  // namespace PistolSpin
