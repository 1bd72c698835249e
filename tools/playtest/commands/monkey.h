#pragma once

#include <string>

#include "engine/core/random.h"
#include "tools/playtest/driver/player.h"

namespace playtest {

// Does to one game, at random, whatever a person or a phone could.
class Monkey {
 public:
  // The back key leads to quitting the app, and a restart would hide what a game has leaked.
  bool pressesBack = true;

  Monkey(Player& player, std::string_view game, std::uint64_t seed);

  // From the menu and back to it. Whenever the game is left or quits the app, it is opened again.
  void Play(float seconds);

 private:
  using Vec2 = engine::Vec2;

  struct Prank {
    int weight;
    void (Monkey::*play)();
  };

  void PlayOnePrank();
  void ReturnToGame();
  void WaitForLoadingToGo();
  void ReturnToMenu();

  void TapControl();
  void DoubleTapControl();
  void TapAnywhere();
  void Hold();
  void Drag();
  void DragFromControl();
  void CancelTouch();
  void UseTwoFingers();
  void PressBack();
  void PressOtherKey();
  void Type();
  void Idle();
  void LoseFocus();
  void Pause();
  void Stall();
  void OpenLeaderboard();
  void Leave();
  void SitThroughAd();

  Vec2 AnyPoint();
  Vec2 AnyControl();
  void Dawdle(float longest);

  Player& player_;
  std::string game_;
  engine::Dice dice_;
};

}  // namespace playtest
