#pragma once

#include "games/taptower/save/save_system.h"
#include "games/taptower/utilities/singleton_pattern.h"

namespace TapTower {

// Loads the store, and writes it whenever the app may be about to end. It stays when the player leaves the game.
class SavePoint : public Veltrane::Utilities::SingletonPattern::SingletonPersistent<SavePoint> {
 public:
  void SaveAll() { SaveSystem::Save(); }

 private:
  void OnWake() override {
    SingletonPersistent::OnWake();
    if (Instance.Get() == this) SaveSystem::Load();
  }

  void OnFocus(bool focused) override {
    if (!focused) SaveAll();
  }

  void OnQuit() override { SaveAll(); }
};

}  // namespace TapTower
