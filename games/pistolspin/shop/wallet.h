#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/ui/graphic.h"

namespace PistolSpin {

// The game's coins, on the text that shows them. Every change is stored at once.
class Wallet : public engine::Component {
 public:
  static constexpr char COIN_KEY[] = "PISTOL_SPIN_COINS";

  static inline int coins = 0;
  static inline int startCoins = 0;  // at the scene's start, or after the last purchase

  static void AddCoins(int amount);
  static void removeCoins(int amount);
  static void CoinBlast();
  static void WalletUpdate();
  // Pays a rewarded video, or returns false outside the game's scene.
  static bool CreditReward(int amount);

 private:
  void OnStart() override;

  static inline engine::Handle<engine::Animator> animation_;
  static inline engine::Handle<engine::Speaker> sound_;
  static inline engine::Handle<engine::Text> text_;
};

}  // namespace PistolSpin
