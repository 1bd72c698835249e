/*
 * Builds the shop: a ring of ball sets with its own camera and layer, and a canvas of store
 * controls over it. Everything hangs from one root, so switching that root shows or hides the
 * whole shop. The scroller is the centre of the wiring: it receives the store's controls, the
 * unlock and select buttons call it, and the name label keeps reading its current item. Leaving
 * the shop goes through the UI manager.
 */
#include "games/orbmeld/layout/shop_screen.h"

#include "games/orbmeld/layout/screens.h"
#include "games/orbmeld/layout/style.h"
#include "games/orbmeld/layout/tuning.h"
#include "hub/core/layout/game_pieces.h"
#include "kits/controls/controls.h"
#include "kits/skins/store_screen.h"

namespace orbmeld::layout {

using namespace engine;
using namespace hub::look;

namespace {

constexpr int kShopCanvasOrder = 10;
constexpr float kRingRadius = 3.7f;
constexpr Vec3 kCameraPlace{0, 7, -15.2f};
// The target's z is the front of the ring, -kRingRadius, where the spotlight lies too. It is
// written out here, so a new radius needs a new target.
constexpr Vec3 kCameraTarget{0, 0.15f, -3.7f};
constexpr Vec2 kRewardSize{480, 140};
constexpr float kRewardDrop = 340;

Camera& ShopCamera(Object& shop) {
  Object& object = shop.NewChild("Camera", kCameraPlace);
  object.LookAt(kCameraTarget);
  Camera& camera = object.Add<Camera>();
  camera.order = 1;
  camera.layers = MaskOf(kShopLayer);
  camera.fieldOfView = 42;
  camera.keepsWidth = true;
  camera.sky = Sky{.top = kNight, .bottom = kNight, .middle = kViolet.Darker(0.15f)};
  // The front item is about 13.4 from the camera and stays clear. The ring's centre, at about
  // 16.7, is partly veiled, and its far side, at about 20, is beyond 17.2 and fades out
  // completely.
  camera.fog = Fog{.clearAt = 14.3f, .fullAt = 17.2f};
  return camera;
}

void Spotlight(Object& shop) {
  const Paint glow{.color = kLilac.WithAlpha(0.45f), .cornerRadius = 3, .softness = 2.2f};
  Decal(shop, "Spotlight", {0, -0.8f, -kRingRadius}, glow, Vec2(4), kFelt);
}

BallSetScroller_OM& Carousel(Object& shop, BallSetManager_OM& sets) {
  BallSetScroller_OM& scroller = shop.NewChild("Carousel").Add<BallSetScroller_OM>();
  scroller.ballSetManager = sets;
  scroller.itemScrollerCamera = ShopCamera(shop);
  scroller.scrollerStyle = ScrollerStyle_OM::Circle;
  scroller.itemScrollerRadius = kRingRadius;
  scroller.minScale = 0.75f;
  scroller.maxScale = 1.45f;
  scroller.snapTime = 0.7f;
  scroller.scrollSpeedFactor = 0.125f;
  return scroller;
}

void Controls(Object& shop, UIManager_OM& ui, BallSetScroller_OM& scroller) {
  Object& canvas = NewCanvas(shop, "Shop", kShopCanvasOrder).Owner();
  const kits::StoreScreen store = kits::NewStoreScreen(canvas, GameTheme(), true);
  scroller.SetControls(store.controls);
  // The name is empty until the scroller has a current item. After that the item's sequence number
  // is the index into kBallSets, so the numbers must match the order of that table.
  kits::Follow(*store.skinName, [scroller = Handle<BallSetScroller_OM>(scroller)] {
    if (!scroller->currentCharacter) return std::string();
    return hub::Tr(tuning::kBallSets[scroller->CurrentItem().ItemSequenceNumber].titleKey);
  });

  store.back->clicked.Add(ui, &UIManager_OM::CloseCharacterSelectionScene);
  store.controls.unlockButton->clicked.Add(scroller, &BallSetScroller_OM::UnlockItem);
  store.controls.selectButon->clicked.Add(scroller, &BallSetScroller_OM::SelectItem);
  // Selecting has two listeners, one that picks the item and one that closes the shop, while
  // unlocking leaves the shop open.
  store.controls.selectButon->clicked.Add(ui, &UIManager_OM::CloseCharacterSelectionScene);
  GiveClicks(canvas, ui);
  Brighten(*store.controls.totalCoinsTxt);
  Brighten(*store.controls.characterPriceTxt);

  // Added after GiveClicks so that the hub's button does not get the game's click on top of its
  // own.
  hub::NewRewardButton(PlayArea(canvas), Place::Against(anchor::kTop, {0, -kRewardDrop}, kRewardSize),
                       tuning::kVideoCoins);
}

}  // namespace

Object& ShopScreen(UIManager_OM& ui, BallSetManager_OM& sets) {
  Object& shop = NewObject("CharacterSelectionUI");
  shop.layer = kShopLayer;
  // Switched off before anything is put under it, so the carousel and its camera are assembled
  // beneath an inactive root.
  shop.SetActive(false);
  Spotlight(shop);
  Controls(shop, ui, Carousel(shop, sets));
  return shop;
}

}  // namespace orbmeld::layout
