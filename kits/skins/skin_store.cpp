#include "kits/skins/skin_store.h"

namespace kits {

using namespace engine;

void SkinStore::OnFrame() {
  FollowFinger();
  totalCoinsTxt->text = std::to_string(Balance());
  if (!currentCharacter) return;

  const Ware ware = WareOf(*currentCharacter);
  characterPriceUI->SetActive(!ware.isFree);
  characterPriceTxt->text = std::to_string(ware.price);

  // After a swipe that ends where it began, the buttons stay as they are.
  if (currentCharacter == lastCurrentCharacter) return;
  if (ware.IsOwned()) {
    OfferSelection();
  } else {
    unlockButton->interactable = Balance() >= ware.price;
    ShowOnly(unlockButton->interactable ? unlockButton : lockButton);
  }
}

void SkinStore::ShowOnly(Handle<Button> shown) const {
  for (const Handle<Button>& button : {selectButon, unlockButton, lockButton}) {
    if (button) button->Owner().SetActive(button == shown);
  }
}

}  // namespace kits
