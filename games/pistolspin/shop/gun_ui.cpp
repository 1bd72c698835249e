/*
 * Lets contact with the centre marker choose a pistol. Entering it sets MainMenu::gunNumber, from
 * which the offer and the name are then worked out; leaving it only removes the highlight, so the
 * number stays until another pistol enters.
 */
#include "games/pistolspin/shop/gun_ui.h"

#include "engine/audio/audio.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "games/pistolspin/data.h"
#include "games/pistolspin/names.h"
#include "games/pistolspin/pistol/feedback.h"
#include "games/pistolspin/run/main_menu.h"

namespace PistolSpin {

using namespace engine;

constexpr float kNameFadeSeconds = 0.085f;

void GunUI::OnWake() {
  // These lookups depend on the exact nesting and child order of the menu, so rearranging it
  // breaks them.
  const Handle<Object> showcase = Owner().Parent()->Parent()->Parent();
  gunName = showcase->Child(0);
  play = showcase->Parent()->Child(1)->Child(0);
  SetSelected(false);
}

void GunUI::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(tag::kScrollCenter)) return;
  SetSelected(true);
  MainMenu::gunNumber = Owner().SiblingIndex();
  ShowOffer();
  StartRoutine(ShowName());
}

void GunUI::OnTriggerEnd(Collider& other) {
  if (other.HasTag(tag::kScrollCenter)) SetSelected(false);
}

void GunUI::OnPress(const Pointer&) {
  if (time::Scale() <= 0) return;
  Owner().Child(0)->Get<Animator>()->Play(kFiringClip);
  Get<Speaker>()->Play();
}

void GunUI::SetSelected(bool isSelected) {
  selected = isSelected;
  for (const int highlight : {0, 1}) Owner().Child(0)->Child(highlight)->SetActive(selected);
  Get<Animator>()->Play(selected ? "Grow" : "Shrink");
}

void GunUI::ShowOffer() {
  // A price of 0 marks a pistol that is never for sale.
  isBuyable = price > 0 && prefs::GetInt(BoughtKey(MainMenu::gunNumber)) == 0;
  const bool showsPlay = play->Child(0)->IsSwitchedOn();
  // Equal values mean that the button shows the wrong look; otherwise it is right already and no
  // clip plays.
  if (showsPlay == isBuyable) play->Get<Animator>()->Play(isBuyable ? "PlayToBuy" : "BuyToPlay");
  if (isBuyable) play->Child(1)->GetInChildren<Text>(Search::All)->text = std::to_string(price);
}

Routine GunUI::ShowName() {
  gunName->Get<Animator>()->Play("GunNameFadeOut");
  co_await Seconds(kNameFadeSeconds);
  // Read after the wait, so a selection that changed meanwhile shows the newer name.
  gunName->Get<Text>()->text = Data::gunsMenu.at(MainMenu::gunNumber).ShownName();
  gunName->Get<Animator>()->Play("GunNameFadeIn");
}

}  // namespace PistolSpin
