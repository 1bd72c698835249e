/*
 * Builds the store: a blade on show in the world, and a canvas with the rack of skins, a price tag
 * and the buttons. NewStoreScreen puts a CharacterHandler on the canvas and passes it to the
 * helpers, which store handles in its fields and link the buttons to its methods. The rack's grid
 * is left empty here; SkinTile is the template for what goes into it. The price and the buttons to
 * select and unlock start out hidden.
 */
#include "games/bladetoss/layout/store_screen.h"

#include "engine/animation/tween.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/canvas.h"
#include "games/bladetoss/layout/effects.h"
#include "games/bladetoss/layout/style.h"
#include "games/bladetoss/layout/tuning.h"
#include "games/bladetoss/store/character_handler.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/look/look.h"
#include "kits/controls/controls.h"

namespace BladeToss {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr Vec2 kStoreSize{984, 1504};
constexpr Vec2 kTileSize{222, 178};
constexpr float kTileGap = 16;
constexpr float kTileBladeScale = 0.62f;
constexpr float kTileBladeAngle = -52;
constexpr Color kTileColor = Color::Hex(0xE9CDA4);
constexpr Vec3 kPreviewPosition{0, 4.6f, 0};
constexpr float kRowHeight = 164;

void Preview(CharacterHandler& shop) {
  const Paint halo{.color = kCream.WithAlpha(0.5f), .cornerRadius = 2, .softness = 2.2f};
  // This depth puts the halo behind the blade, which is drawn at kBladeDepth.
  NewObject("Halo", kPreviewPosition).Add<Sprite>(halo, Vec2(6.6f, 1.9f)).order = kFireflyDepth;

  Object& blade = NewObject("Preview", kPreviewPosition);
  blade.SetAngle(-78);
  blade.SetLocalScale(1.8f);
  // The blade sways between -78 and -84 degrees, 1.8 seconds each way.
  TurnBy(blade, {0, 0, -6}, 1.8f).Ease(Ease::InOutSine).PingPong();
  shop.selectedKnife = AddSprite(blade, GameArt("blades/scout"), kBladeDepth);
  // The stars have an object of their own, so the blade's swaying and its scale of 1.8 do not
  // touch them.
  shop.unlockedParticle = UnlockStars(NewObject("UnlockStars", kPreviewPosition));
}

void Rack(CharacterHandler& shop, Object& store) {
  const Place place = Place::Against(anchor::kBottom, {0, kRowHeight + 28}, {kStoreSize.x, 822});
  Object& rack = Card(store, "Rack", place, kBark).Owner();
  // The margin at the bottom keeps the tiles off the card's lip.
  shop.contentGrid = NewBox(rack, "Grid", Place::Fill({.bottom = kLip}));
  Grid& grid = shop.contentGrid->Add<Grid>();
  // Four tiles of 222 with three gaps of 16 take 936 of the rack's 984. Four rows take 760 of its
  // 822, and a fifth would not fit.
  grid.columns = 4;
  grid.cellSize = kTileSize;
  grid.spacing = Vec2(kTileGap);
}

// The holder is what gets switched, and Hint reads its state, so it should be on only while a
// price is to be seen.
void PriceTag(CharacterHandler& shop, Object& store) {
  Object& holder = NewBox(store, "Price", Place::Against(anchor::kBottom, {0, 1030}, {250, 92}));
  shop.characterPriceTxt = Purse(holder, anchor::kCenter);
  shop.characterPriceUI = holder;
  holder.SetActive(false);
}

// Says why there is no button to press; a button covers it.
void Hint(CharacterHandler& shop, Object& store, const Place& place) {
  // The text is worked out from what is showing. A button gives an empty hint, a price without a
  // button means that the skin is too dear, and neither means that there is still a skin to pick.
  // Buttons sets both handles after it has called Hint, so the function must not run before that.
  kits::Follow(Outlined(Title(store, "Hint", place, "", kCream, 60), kNight), [&shop] {
    if (shop.selectBtn->IsActive() || shop.unlockBtn->IsActive()) return std::string();
    return Tr(shop.characterPriceUI->IsActive() ? "BLADETOSS_TOO_DEAR" : "BLADETOSS_PICK");
  });
}

void Buttons(CharacterHandler& shop, Object& store) {
  const Place corner = Place::Against(anchor::kBottomLeft, {0, 0}, {kRowHeight, kRowHeight});
  ToyButton(store, "Back", corner, {.icon = icon::kBack}, SilentTheme()).clicked.Add(shop, &CharacterHandler::BackBtn);

  const Place middle = Place::Against(anchor::kBottom, {0, 0}, {kMainButtonSize.x, kRowHeight});
  Hint(shop, store, middle);
  Button& select = ToyButton(store, "Select", middle, {Tr("SELECT"), icon::kCheck}, SilentTheme());
  select.clicked.Add(shop, &CharacterHandler::SelectBtn);
  shop.selectBtn = select.Owner();
  shop.selectBtn->SetActive(false);

  // This key has the theme's own click, unlike Back and Select, whose handlers are left to play
  // it.
  Button& unlock = ToyButton(store, "Unlock", middle, {Tr("UNLOCK"), icon::kLock, kGoldTone}, GameTheme());
  unlock.clicked.Add(shop, &CharacterHandler::UnlockBtn);
  shop.unlockBtn = unlock.Owner();
  shop.unlockBtn->SetActive(false);
}

}  // namespace

void NewStoreScreen() {
  CharacterHandler& shop = NewCanvas("Store").Owner().Add<CharacterHandler>();
  shop.selectedKnifeColor = kMint;
  Preview(shop);

  Object& store = NewBox(PlayArea(shop.Owner()), "Frame", Place::Centered(kStoreSize));
  hub::NewRewardButton(store, Place::Against(anchor::kTopLeft, {0, 0}, {480, kTouch}), tuning::kVideoCoins);
  shop.totalCoinTxt = Purse(store);
  // The tag has to be made before the buttons, because the hint among them looks at it.
  PriceTag(shop, store);
  Rack(shop, store);
  Buttons(shop, store);
}

CharacterInfo& SkinTile(Object& object, const Skin& skin) {
  object.name = skin.name;
  object.Add<Box>(Place::Centered(kTileSize));
  object.Add<Image>(Paint{.color = kTileColor, .cornerRadius = 30, .lip = 10});
  // A picture 300 long comes to 186, more than the tile's height of 178. Turned by 52 degrees,
  // that length reaches only about 115 up and down, and so it fits.
  const Place middle = Place::Centered(skin.sprite.Size() * kTileBladeScale, {0, 5});
  NewImage(object, "Picture", middle, {.art = skin.sprite}).Owner().SetAngle(kTileBladeAngle);

  CharacterInfo& info = object.Add<CharacterInfo>();
  info.characterName = skin.name;
  info.characterPrice = skin.price;
  // A price of 0 is what makes a skin free; the table's row has no separate mark for it.
  info.isFree = skin.price == 0;

  Button& button = object.Add<Button>();
  AddSqueeze(button, GameTheme());
  button.clicked.Add(info, &CharacterInfo::HandleOnClick);
  return info;
}

}  // namespace BladeToss
