#pragma once

#include <vector>

#include "engine/scene/spawn.h"
#include "engine/ui/scroll_view.h"
#include "hub/services/more_games/more_game_item.h"

namespace hub {

// The menu's sheet of other apps. Its strip scrolls by itself until the player touches the screen.
class MoreGamePupUp : public engine::Component {
 public:
  std::vector<MoreGameData> googlePlayGameData, myketGameData, bazarGameData;
  engine::Template<MoreGameItem> itemTemplate;
  engine::Handle<engine::Object> content;
  engine::Handle<engine::Box> moreGamePanel;  // Out of sight at height 0.
  engine::Handle<engine::Box> panelPosition;  // Marks the height that the panel rises to.
  engine::Handle<engine::ScrollView> moreGameScrollView;

  void ShowMoreGamePupUp();
  void CloseMoreGamePupUp();

 private:
  void OnStart() override;
  void OnFrame() override;

  const std::vector<MoreGameData>& ListOfThisStore() const;
  void Hide();

  std::vector<MoreGameData> moreGameData;
  float autoScroll = 0;
  bool isAutoScroll = true;
};

}  // namespace hub
