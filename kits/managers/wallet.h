#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "kits/managers/game_singleton.h"

namespace kits {

// A balance of coins, written to the preference store at every change.
class Wallet : public engine::Component {
 public:
  int initialCoins = 0;

  int Coins() const { return _coins; }
  void AddCoins(int amount) { Store(std::int64_t{_coins} + amount); }
  // The caller checks the price first.
  void RemoveCoins(int amount) { Store(std::int64_t{_coins} - amount); }
  // Reads the stored balance again.
  void Reset();

 protected:
  Wallet(std::string_view key, engine::Event<int>& updated) : key_(key), updated_(updated) {}

 private:
  void OnStart() override { Reset(); }
  void Store(std::int64_t balance);

  std::string_view key_;
  engine::Event<int>& updated_;
  int _coins = 0;
};

// The base of a game's own wallet, which names its key:
//
//   class CoinManager : public kits::GameWallet<CoinManager> {
//    public:
//     static constexpr std::string_view PPK_COINS = "HALO_RUN_COINS";
//   };
template <class Self>
class GameWallet : public Wallet {
 public:
  static inline engine::Handle<Self> Instance;
  static inline engine::Event<int> CoinsUpdated;

  GameWallet() : Wallet(Self::PPK_COINS, CoinsUpdated) {}

  // For `GameEntry::creditReward`.
  static bool CreditReward(int amount) {
    if (!Instance) return false;
    Instance->AddCoins(amount);
    return true;
  }

 private:
  // Read already now, so that nothing that starts earlier sees, or adds to, an empty wallet.
  void OnWake() override {
    if (KeepForVisit(static_cast<Self&>(*this), Instance)) Reset();
  }
};

}  // namespace kits
