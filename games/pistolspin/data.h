#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/spawn.h"

namespace PistolSpin {

// A carousel pistol, with what the menus need to know of it before there is a copy.
struct MenuGun {
  static constexpr std::size_t kPrefixLength = 10;

  std::string name;
  int price = 0;
  std::string gunSprite;  // a resource path
  engine::Template<> build;

  std::string ShownName() const { return name.substr(kPrefixLength); }
};

// The table of everything that the game creates while it runs. It is filled when its object wakes.
class Data : public engine::Component {
 public:
  // Both by pistol number.
  static inline std::vector<engine::Template<>> gunsGame;
  static inline std::vector<MenuGun> gunsMenu;
  static inline std::vector<engine::Template<>> layers;
  static inline engine::Template<> highscoreLine, scoreLines;
  static inline engine::Template<> firstBullet, secondBullet, thirdBullet, laser, rocket, bulletShell;

  explicit Data(std::function<void()> fill) : fill_(std::move(fill)) {}

 private:
  void OnWake() override { fill_(); }

  std::function<void()> fill_;
};

}  // namespace PistolSpin
