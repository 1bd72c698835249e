/*
 * Builds the shop's room on a layer of its own, which its camera draws and the main camera leaves
 * out. The skins come from a JSON table, one child of the row for each entry, in the table's
 * order. The camera and the scrolling start switched off, so the room neither shows nor follows
 * the finger until something enables them.
 */
#include "games/skidlane/layout/showroom.h"

#include <nlohmann/json.hpp>

#include "engine/storage/resources.h"
#include "games/skidlane/layout/style.h"
#include "games/skidlane/shop/scroll_handler.h"
#include "games/skidlane/shop/shop_handler.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr int kShopLayer = 8;
constexpr float kHalfHeight = 7;
constexpr float kRowY = 0.45f;
constexpr float kSkinWidth = 1.05f;
constexpr Color kLockedTint = Color::Hex(0xA3A7C8);

// Makes the row keep pace with the finger.
constexpr float kScrollSensibility = 0.365f;

void Skin(Object& row, const nlohmann::json& entry) {
  Object& skin = row.NewChild(entry.at("name"));
  // Every skin starts in the locked tint, a free one too.
  AddArt(skin, entry.at("art").get<std::string>(), kSkinWidth, order::kCar).color = kLockedTint;
  ShopItem& item = skin.Add<ShopItem>();
  // A missing key throws here, as it does for the name and the art.
  item.price = entry.at("price");
  // A price of 0 is what makes a skin free from the start, so the table needs no separate mark for
  // it.
  item.unlockedByDefault = item.price == 0;
}

void AddCamera(Object& room) {
  Object& object = room.NewChild("ShopCamera", {0, 0, -10});
  Camera& camera = object.Add<Camera>();
  camera.halfHeight = kHalfHeight;
  camera.keepsWidth = true;
  camera.layers = MaskOf(kShopLayer);
  camera.order = 1;
  camera.sky = Sky{Color::Hex(0x1E2140), Color::Hex(0x1E2140), Color::Hex(0x4A4F86)};
  camera.SetEnabled(false);
  object.Add<ShopCamera>();
}

void Floor(Object& room) {
  AddArt(room.NewChild("Turntable", {0, kRowY, 0}), "turntable", 6, order::kRoad);
  for (const float side : {-1.f, 1.f}) {
    Sprite& band = AddArt(room.NewChild("Chequers", {0, kRowY + side * 2, 0}), "start_line", 3, order::kScenery);
    band.repeat.x = 4;
    // The width grows with the number of repeats, so each tile keeps its shape: 3 wide, four times
    // over, makes a band 12 wide.
    band.size.x *= band.repeat.x;
    band.SetAlpha(0.14f);
  }
}

}  // namespace

void BuildShowroom() {
  Object& room = NewObject("Showroom");
  // None of the children sets a layer, so this is the one place that names the room's.
  room.layer = kShopLayer;
  AddCamera(room);
  Floor(room);

  Object& row = room.NewChild("Skins", {0, kRowY, 0});
  row.Add<ShopItemContainer>();
  const auto skins = nlohmann::json::parse(resources::Read("skidlane/skins.json").value());
  // The car needs a skin, so a table without one stops the scene as a missing table does.
  if (skins.empty()) throw std::runtime_error("skidlane/skins.json holds no skins");
  for (const auto& entry : skins) Skin(row, entry);

  ScrollHandler& scroll = room.Add<ScrollHandler>();
  scroll.scrollSensibility = kScrollSensibility;
  scroll.SetEnabled(false);
  room.Add<ShopHandler>();
}

}  // namespace SkidLane
