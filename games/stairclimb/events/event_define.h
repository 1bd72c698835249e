/*
 * Names the events that the game's components send each other, and gives each its text for the
 * error log.
 */
#pragma once

#include <array>
#include <string_view>

namespace StairClimb {

enum class EventDefine {
  ShowGamePanel,
  DecidePath,
  AddScore,
  UpdateScoreText,  // int: the score
  PlayerMove,
  AddDiamond,
  UpdateDiamondText,  // int: this run's diamonds
  ShowGameOverPanel,
  ShowShopPanel,
  ShowMainPanel,
  ChangeSkin,  // int: the skin
  // Broadcast deduces the kind from its argument, so a bare literal, a const char*, would not
  // match.
  Hint,        // std::string: the text
  ShowResetPanel,
  ShowRankPanel,
  PlayClikAudio,
  IsMusicOn,  // bool
};

constexpr std::string_view NameOf(EventDefine event) {
  // Looked up by position, so a new event needs its name at the same place here as in the enum:
  // Hint is value 11 and the twelfth name.
  constexpr std::array kNames = {"ShowGamePanel",  "DecidePath",    "AddScore",          "UpdateScoreText",
                                 "PlayerMove",     "AddDiamond",    "UpdateDiamondText", "ShowGameOverPanel",
                                 "ShowShopPanel",  "ShowMainPanel", "ChangeSkin",        "Hint",
                                 "ShowResetPanel", "ShowRankPanel", "PlayClikAudio",     "IsMusicOn"};
  return kNames[static_cast<std::size_t>(event)];
}

}  // namespace StairClimb
