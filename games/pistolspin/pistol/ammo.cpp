/*
 * Draws the ammunition count and icons from Gun::ammo. A full magazine or the low mark repaints
 * the whole row, while other changes grey a single icon, so AmmoUpdate has to follow every shot.
 */
#include "games/pistolspin/pistol/ammo.h"

#include "games/pistolspin/pistol/gun.h"

namespace PistolSpin {

using namespace engine;

namespace {

constexpr int kLowIcons = 3;

// The highest icon that is spent at that share of the magazine. Floats throughout, so that 7 of 10 reaches 0.7.
int SpentIcon(float share) {
  for (int icon = Ammo::kIcons - 1; icon > 1; --icon) {
    if (share >= static_cast<float>(icon) / Ammo::kIcons) return icon;
  }
  return share > 0 ? 1 : 0;
}

}  // namespace

void Ammo::OnWake() {
  count_ = Get<Text>();
  for (int i = 0; i < kIcons; ++i) bulletList[i] = Owner().Child(1)->Child(i)->Get<Image>();
}

void Ammo::AmmoUpdate() {
  count_->text = std::to_string(Gun::ammo);
  if (Gun::ammo == fullAmmo) return ShowLevel(kIcons, kGreen, false);
  // With a magazine of 10, 7 left greys icon 7 and leaves 0 to 6 lit; 3 left turns the lowest
  // three red.
  const int spent = SpentIcon(static_cast<float>(Gun::ammo) / static_cast<float>(fullAmmo));
  if (spent == kLowIcons) return ShowLevel(kLowIcons, kRed, true);
  bulletList[spent]->color = kGrey;
}

void Ammo::ShowLevel(int litIcons, Color color, bool warns) {
  for (int i = 0; i < kIcons; ++i) bulletList[i]->color = i < litIcons ? color : kGrey;
  count_->color = color;
  count_->Owner().Child(0)->SetActive(warns);
}

}  // namespace PistolSpin
