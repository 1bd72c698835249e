#pragma once

#include "engine/render/sprite.h"

namespace SkidLane {

// One skin. Its object's name is what is stored and shown.
class ShopItem : public engine::Component {
 public:
  int price = 0;
  bool unlockedByDefault = false;
  bool unlocked = false;
  engine::Handle<engine::Sprite> sprite;
  engine::Vec3 originalScale{1};

  void Buy();

 private:
  void OnWake() override;
  void OnStart() override;
  void Unlock();
};

// The parent of the row of skins. Its first child is the default one.
class ShopItemContainer : public engine::Component {
 public:
  static inline engine::Handle<ShopItemContainer> instance;

 private:
  void OnWake() override { instance = this; }
};

}  // namespace SkidLane
