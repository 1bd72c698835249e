/*
 * Builds the shop's controls in the screen's play area and returns handles to them. The part in
 * `controls` is what SkinStore::SetControls takes; from then on its OnFrame fills in the texts and
 * picks the button to show. The back button and the skin's name are left to the game.
 */
#include "kits/skins/store_screen.h"

#include "kits/controls/controls.h"

namespace kits {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

constexpr Vec2 kHeadingSize{380, 130};
constexpr float kHeadingText = 104;
constexpr float kButtonRise = 40;
constexpr float kPriceRise = 260;
constexpr float kNameRise = 370;
constexpr Vec2 kNameSize{900, 130};
constexpr float kNameText = 96;
constexpr float kHintDrop = 210;

Button& MainButton(Object& area, std::string name, const Face& face, const Theme& theme) {
  // The select, unlock and lock buttons all get this same place, so no more than one of them may
  // be active at a time.
  const Place place = Place::At(anchor::kBottom, {0, kButtonRise + kMainButtonSize.y / 2}, kMainButtonSize);
  Button& button = ToyButton(area, std::move(name), place, face, theme);
  // Hidden until SkinStore::ShowOnly picks one, so no wrong button shows before the first skin is
  // known.
  button.Owner().SetActive(false);
  return button;
}

Text& OverWorld(Object& area, std::string name, const Place& place, std::string text, float size, const Theme& theme) {
  return Outlined(Title(area, std::move(name), place, std::move(text), theme.overWorld, size), theme.overWorldEdge);
}

Text& PriceTag(Object& area) {
  Text& price = CoinCounter(area, anchor::kBottom);
  // CoinCounter returns just the text; the pill round it is the parent, and that is what has to be
  // renamed and moved.
  Object& pill = *price.Owner().Parent();
  pill.name = "Price";
  pill.Get<Box>()->offset.y = kPriceRise;
  return price;
}

void SwipeHint(Object& area) {
  Box& pill = *HowToPlay(area, Tr("STORE_SWIPE")).Owner().Parent()->Get<Box>();
  // The cast assigns only the Place part of the box and leaves the rest of it as HowToPlay made
  // it. The size is read before the assignment, so the pill keeps it.
  static_cast<Place&>(pill) = Place::Against(anchor::kTop, {0, -kHintDrop}, pill.size);
}

}  // namespace

StoreScreen NewStoreScreen(Object& screen, const Theme& theme, bool withLockButton) {
  Object& area = PlayArea(screen);
  StoreScreen store;
  const Place corner = Place::Against(anchor::kTopLeft, {0, 0}, kIconButtonSize);
  store.back = ToyButton(area, "StoreBack", corner, {.icon = icon::kArrowLeft}, theme);
  OverWorld(area, "Heading", Place::Against(anchor::kTop, {0, 0}, kHeadingSize), Tr("SHOP"), kHeadingText, theme);
  SwipeHint(area);
  store.skinName =
      OverWorld(area, "SkinName", Place::Against(anchor::kBottom, {0, kNameRise}, kNameSize), "", kNameText, theme);

  StoreControls& controls = store.controls;
  controls.totalCoinsTxt = CoinCounter(area);
  controls.characterPriceTxt = PriceTag(area);
  // The whole pill, not the text alone, so that hiding it for a free skin takes the price along.
  controls.characterPriceUI = controls.characterPriceTxt->Owner().Parent();
  controls.selectButon = MainButton(area, "Select", {Tr("SELECT"), icon::kCheck}, theme);
  controls.unlockButton = MainButton(area, "Unlock", {Tr("UNLOCK"), icon::kLock, kGoldTone}, theme);
  // Otherwise the handle stays null, which ShowOnly skips.
  if (withLockButton) {
    controls.lockButton = MainButton(area, "Locked", {Tr("STORE_LOCKED"), icon::kLock, theme.quiet}, theme);
    // SkinStore switches `interactable` on the unlock button only, so this one stays unpressable.
    controls.lockButton->interactable = false;
  }
  return store;
}

}  // namespace kits
