#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "kits/skins/carousel.h"
#include "kits/skins/ware.h"

namespace kits {

struct StoreControls {
  engine::Handle<engine::Text> totalCoinsTxt;
  engine::Handle<engine::Text> characterPriceTxt;
  engine::Handle<engine::Object> characterPriceUI;
  engine::Handle<engine::Button> selectButon;
  engine::Handle<engine::Button> unlockButton;
  engine::Handle<engine::Button> lockButton;  // for a price out of reach; without one no button shows then
};

// A carousel of skins for sale, which keeps the balance, the price and the buttons up to date. A game's own scroller
// fills `listCharacter` and calls LineUp as it starts, and handles the buttons.
class SkinStore : public Carousel, public StoreControls {
 public:
  void SetControls(const StoreControls& controls) { StoreControls::operator=(controls); }

 protected:
  // After a purchase, or for whatever else is owned.
  void OfferSelection() const { ShowOnly(selectButon); }

  void OnFrame() override;

 private:
  virtual Ware WareOf(const engine::Object& character) const = 0;
  virtual int Balance() const = 0;

  void ShowOnly(engine::Handle<engine::Button> shown) const;
};

}  // namespace kits
