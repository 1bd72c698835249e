/*
 * Lays the skins out in a row, lets the player drag it, and settles on the skin nearest the middle
 * of the screen. While a finger is down the row follows it; after the release it coasts on the
 * scroll handler's power, and once that is 0 the nearest skin is selected, centred and enlarged.
 * Opening and closing switch the screen, the camera and the scrolling together. Purchases and the
 * skin in use are stored in the preferences by object name, so renaming a skin's object loses its
 * record.
 */
#include "games/skidlane/shop/shop_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/screens/gui_manager.h"
#include "games/skidlane/shop/scroll_handler.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr char kSeparator = ',';
constexpr float kGap = 1;
constexpr float kPowerPerUnit = 50;
constexpr float kCenteringRate = 10;
constexpr float kSelectedScale = 3;

// Moves the container, and with it each skin; a power of 100 shifts the row by 2 units.
void MoveRow(float power) { ShopItemContainer::instance->Owner().Move(kRight * (power / kPowerPerUnit)); }

}  // namespace

void ShopCamera::OnWake() {
  instance = this;
  currentCamera = Get<Camera>();
}

void ShopHandler::OnStart() {
  // The row needs at least one skin, as the first one serves as the fallback below and as the
  // first selection.
  shopItems = ShopItemContainer::instance->Owner().GetAllInChildren<ShopItem>();
  const auto nameOf = [](const Handle<ShopItem>& item) { return item->Owner().name; };
  const auto stored = std::ranges::find(shopItems, prefs::GetString(kInUseKey), nameOf);
  // A stored name that matches no skin, or none stored yet, falls back to the first skin.
  shopItemToUse = stored == shopItems.end() ? shopItems.front() : *stored;

  const Camera& camera = *ShopCamera::instance->currentCamera;
  centerScreen = camera.ScreenToWorld(glm::floor(screen::Size() / 2.f), camera.nearPlane);
  centerScreen.x += camera.Owner().LocalPosition().x;

  LayOutRow();
  selectedItem = shopItems.front();
}

void ShopHandler::LayOutRow() {
  const auto halfWidth = [this](std::size_t index) { return shopItems[index]->sprite->WorldBounds().Size().x / 2; };
  Vec3 place = ShopItemContainer::instance->Owner().Position();
  for (std::size_t i = 0; i < shopItems.size(); ++i) {
    // Centres lie half of each neighbour plus the gap apart, so skins of different widths keep
    // equal spaces. Widths of 2 and 4 give 1 + 2 + 1 = 4 units.
    if (i > 0) place.x += halfWidth(i - 1) + halfWidth(i) + kGap;
    shopItems[i]->Owner().SetPosition(place);
  }
}

void ShopHandler::OnFrame() {
  ScrollHandler& scroll = *ScrollHandler::instance;
  if (input::Pressed()) {
    // Brings the enlarged skin back to its designed size before the row starts to move.
    for (const Handle<ShopItem>& item : shopItems) item->Owner().SetLocalScale(item->originalScale);
  }
  if (input::Held()) {
    MoveRow(scroll.positionVariation);
    return;
  }

  const Handle<ShopItem> nearest = NearestItem();
  // Stops the coasting at either end, so the row does not run off the screen and the end skin gets
  // centred.
  if (nearest == shopItems.front() || nearest == shopItems.back()) scroll.scrollPower = 0;
  if (scroll.scrollPower != 0) {
    MoveRow(scroll.scrollPower);
    return;
  }
  selectedItem = nearest;
  CenterSelected();
  EnlargeSelected();
}

Handle<ShopItem> ShopHandler::NearestItem() const {
  // Skins share the height and depth given by the layout, so their sideways offset decides which
  // is nearest.
  const auto distance = [this](const auto& item) { return glm::distance(item->Owner().Position(), centerScreen); };
  return std::ranges::min(shopItems, {}, distance);
}

void ShopHandler::CenterSelected() {
  const float offset = centerScreen.x - selectedItem->Owner().Position().x;
  // Covers a share of the remaining way: at 0.02 seconds a frame that is a fifth. The clamp keeps
  // a frame longer than 0.1 seconds from overshooting the middle.
  const Vec3 step = kRight * (offset * Clamp01(kCenteringRate * time::Delta()));
  for (const Handle<ShopItem>& item : shopItems) item->Owner().Move(step);
}

void ShopHandler::EnlargeSelected() {
  // Starts from the designed scale, as this runs each frame and would otherwise triple the size
  // again and again.
  selectedItem->Owner().SetLocalScale(selectedItem->originalScale * kSelectedScale);
}

// Must be paired with Deactivate. A second call in between would save the shop state as the one to
// go back to.
void ShopHandler::Activate() {
  gameStateBeforeOpen = std::exchange(VarnelGameManager::instance->gameState, VarnelGameManager::GameState::shop);
  SetOpen(true);
}

void ShopHandler::Deactivate() {
  VarnelGameManager::instance->gameState = gameStateBeforeOpen;
  SetOpen(false);
}

void ShopHandler::SetOpen(bool open) {
  GUIManager::instance->shopGUI->Owner().SetActive(open);
  // Multi-touch is off while the shop is open, so a second finger cannot disturb the drag.
  input::SetMultiTouch(!open);
  ShopCamera::instance->CameraActive(open);
  ScrollHandler::instance->SetEnabled(open);
}

// Each separator starts a new name, so "red,blue," gives "red", "blue" and an empty one, and an
// empty list gives just the empty one.
std::vector<std::string> ShopHandler::GetBoughtItemsNames() const {
  std::vector<std::string> names(1);
  for (const char letter : prefs::GetString(kBoughtKey)) {
    if (letter == kSeparator) {
      names.emplace_back();
    } else {
      names.back() += letter;
    }
  }
  return names;
}

// Compares whole names, so owning "redstripe" does not count as owning "red".
bool ShopHandler::IsBought(const std::string& name) const {
  return std::ranges::count(GetBoughtItemsNames(), name) > 0;
}

// The price is taken on each call, even for a name already on the list, so the caller first makes
// sure that the skin is locked and affordable.
void ShopHandler::UnlockShopItem(const ShopItem& item) {
  if (!IsBought(item.Owner().name)) {
    std::string bought = prefs::GetString(kBoughtKey);
    // A damaged list must not swallow the new name.
    if (!bought.empty() && bought.back() != kSeparator) bought += kSeparator;
    // The closing separator lets the next name be appended directly. A skin's name must not
    // contain a comma, or it would be read back as two.
    prefs::SetString(kBoughtKey, bought + item.Owner().name + kSeparator);
  }
  ScoreHandler::AddSpecialPoints(-item.price);
}

void ShopHandler::SetShopItemToUse(Handle<ShopItem> shopItem) {
  shopItemToUse = shopItem;
  prefs::SetString(kInUseKey, shopItem->Owner().name);
}

}  // namespace SkidLane
