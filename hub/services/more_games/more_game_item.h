/*
 * Declares the data of one advertised game and the entry that displays it.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace hub {

// MoreGamePupUp holds one list of these for each store and spawns an entry for each element of the
// list it picks.
struct MoreGameData {
  engine::Art GameIcon;
  std::string GameName;
  std::string GameUrl;
};

// One pulsing entry of the more-games strip.
class MoreGameItem : public engine::Component {
 public:
  engine::Handle<engine::Image> gameIconImage;
  engine::Handle<engine::Text> gameNameText;
  std::string moreGameUrl;

  void FillData(engine::Art image, std::string name, std::string url);
  void OnGameClick();

 private:
  void OnStart() override;
};

}  // namespace hub
