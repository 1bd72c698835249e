#pragma once

#include <string>
#include <utility>

#include "engine/ui/canvas.h"

// The order in which canvases are drawn; a later one also gets a touch first. A game's own stay below kGamePanels.
namespace hub::CanvasOrder {

inline constexpr int kMenu = 0;
inline constexpr int kGamePanels = 1000;  // The revive and challenge panels.
inline constexpr int kLeaderboard = 1100;
inline constexpr int kHeader = 1200;
inline constexpr int kMenuBar = 1210;  // The logo and the language dropdown, on the header.
inline constexpr int kMenuPopups = 1250;
inline constexpr int kBanner = 1300;
inline constexpr int kMessages = 1400;  // The toast and short messages.
inline constexpr int kLoadingScreen = 1500;
inline constexpr int kFullScreenAd = 1600;

}  // namespace hub::CanvasOrder

namespace hub {

// A canvas of the hub's own, at kGamePanels or above. It covers the games: a touch that comes down on one of its
// controls is the hub's alone.
inline engine::Canvas& NewOverlay(std::string name, int order) {
  engine::Canvas& canvas = engine::NewCanvas(std::move(name), order);
  canvas.coversGames = true;
  return canvas;
}

inline engine::Canvas& NewOverlay(engine::Object& parent, std::string name, int order) {
  engine::Canvas& canvas = engine::NewCanvas(parent, std::move(name), order);
  canvas.coversGames = true;
  return canvas;
}

}  // namespace hub
