#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace PistolSpin {

// The ammunition display: a count whose child 0 is the low-ammo warning and whose child 1 holds ten bullet icons.
class Ammo : public engine::Component {
 public:
  static constexpr int kIcons = 10;
  static constexpr engine::Color kGreen = engine::Color::Hex(0x16BC37);
  static constexpr engine::Color kRed = engine::Color::Hex(0xD41515);
  static constexpr engine::Color kGrey = engine::Color::Hex(0x3C3C3C);

  static inline int fullAmmo = 0;
  static inline std::array<engine::Handle<engine::Image>, kIcons> bulletList;

  // Changes only what the latest shot or refill changed.
  static void AmmoUpdate();

 private:
  void OnWake() override;
  static void ShowLevel(int litIcons, engine::Color color, bool warns);

  static inline engine::Handle<engine::Text> count_;
};

}  // namespace PistolSpin
