#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "games/skidlane/run/varnel_game_manager.h"
#include "games/skidlane/shop/shop_item.h"

namespace SkidLane {

// The camera that sees the row of skins. It is on only while the shop is open.
class ShopCamera : public engine::Component {
 public:
  static inline engine::Handle<ShopCamera> instance;

  engine::Handle<engine::Camera> currentCamera;

  void CameraActive(bool activated) { currentCamera->SetEnabled(activated); }

 private:
  void OnWake() override;
};

// Moves the row of skins, and keeps which are bought and which is in use.
class ShopHandler : public engine::Component {
 public:
  static inline engine::Handle<ShopHandler> instance;

  std::vector<engine::Handle<ShopItem>> shopItems;
  engine::Handle<ShopItem> selectedItem;   // in the middle of the shop
  engine::Handle<ShopItem> shopItemToUse;  // on the car

  void Activate();
  void Deactivate();

  // Ends with an empty name.
  std::vector<std::string> GetBoughtItemsNames() const;
  bool IsBought(const std::string& name) const;
  // Records the purchase and pays for it.
  void UnlockShopItem(const ShopItem& item);
  void SetShopItemToUse(engine::Handle<ShopItem> shopItem);

 private:
  static constexpr char kBoughtKey[] = "BOUGHTITEMS";
  static constexpr char kInUseKey[] = "SHOPITEMTOUSE";

  void OnWake() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;

  void SetOpen(bool open);
  void LayOutRow();
  engine::Handle<ShopItem> NearestItem() const;
  void CenterSelected();
  void EnlargeSelected();

  engine::Vec3 centerScreen{0};
  VarnelGameManager::GameState gameStateBeforeOpen = VarnelGameManager::GameState::menu;
};

}  // namespace SkidLane
