/*
 * Unlocks skins by completed levels, marks the chosen one and swaps the player objects. Waking
 * reads UIController's level count and the saved skin, so both must be ready by then. A choice is
 * saved at once, and its index is kept so that the next choice knows which object to hide.
 */
#include "games/taptower/ui/item_switcher.h"

#include "games/taptower/game_controller.h"
#include "games/taptower/save/keys.h"
#include "games/taptower/save/save_system.h"
#include "games/taptower/ui/ui_controller.h"
#include "games/taptower/utilities/extensions.h"
#include "hub/core/language/tr.h"

namespace TapTower {

using namespace engine;
using namespace Veltrane::Utilities;

void ItemSwitcher::OnWake() {
  InitUnlockedItems();
  _previousItemIndex = GameController::AvailablePlayerIndex(playerItems.size());
  SetIndicatorPosition(_previousItemIndex);
}

void ItemSwitcher::InitUnlockedItems() {
  for (int i = 0; i < std::ssize(itemButtons); ++i) {
    // Reaching the number is enough: 5 completed levels unlock a skin that asks for 5.
    const bool isUnlocked = UIController::Instance->PreLevelCount >= levelPoints[i];
    itemButtons[i]->interactable = isUnlocked;
    _itemUnlockText = itemButtons[i]->Owner().GetInChildren<Text>();
    _itemUnlockText->text = hub::Tr(isUnlocked ? "TAPTOWER_UNLOCKED" : "TAPTOWER_LOCKED");

    // The icon announces a skin not yet seen unlocked. The read must come before the save below,
    // which sets the mark and so keeps the next wake quiet.
    if (isUnlocked && !SaveSystem::GetData<bool>(keys::UnlockSeen(i))) Extensions::IsEnabled(*unlockIco, true);
    SaveSystem::SaveData(keys::UnlockSeen(i), isUnlocked);
  }
}

void ItemSwitcher::SetIndicatorPosition(int index) {
  indicator->MoveTo(itemButtons[index]->Get<Box>()->ScreenRect().Center() - Vec2(0, indicatorPosOffset));
}

void ItemSwitcher::UseItem(int index) {
  // Choosing the current skin must stop here: the steps below would switch its object on and then
  // off again, leaving no player visible.
  if (!itemButtons[index]->interactable || index == _previousItemIndex) return;
  SetIndicatorPosition(index);
  SaveSystem::SaveData(keys::kSkin, index);
  Extensions::IsEnabled(*unlockIco, false);
  Extensions::ToggleActive(*playerItems[index], true);
  Extensions::ToggleActive(*playerItems[_previousItemIndex], false);
  _previousItemIndex = index;
}

}  // namespace TapTower
