#pragma once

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
