#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace TapTower {

// The skin shop. Skins cost nothing: completed levels unlock them.
class ItemSwitcher : public engine::Component {
 public:
  // One of each for every skin.
  std::vector<int> levelPoints;
  std::vector<engine::Handle<engine::Button>> itemButtons;
  std::vector<engine::Handle<engine::Object>> playerItems;

  engine::Handle<engine::Box> indicator;
  float indicatorPosOffset = 0;
  engine::Handle<engine::Image> unlockIco;

  void InitUnlockedItems();
  void SetIndicatorPosition(int index);
  void UseItem(int index);

 private:
  void OnWake() override;

  int _previousItemIndex = 0;
  engine::Handle<engine::Text> _itemUnlockText;
};

}  // namespace TapTower
