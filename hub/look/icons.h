/*
 * Names the pictures that Face::icon and Picture take, so that screens share one spelling of each
 * path. Picture loads the art by its path and applies a tint; on a key, SetTone then sets the
 * colour. The paths are views of string literals, so a Face can hold one for any length of time.
 * None may be empty, since AddContent takes an empty path to mean no icon.
 */
#pragma once

#include <string_view>

// Resource paths of the icon set.
namespace hub::look::icon {

// White, to be tinted.
inline constexpr std::string_view kArrowLeft = "look/arrow_left";
// Each group is in alphabetical order by constant.
inline constexpr std::string_view kArrowRight = "look/arrow_right";
inline constexpr std::string_view kArrowUp = "look/arrow_up";
inline constexpr std::string_view kBack = "look/back";
inline constexpr std::string_view kBolt = "look/bolt";
inline constexpr std::string_view kCheck = "look/check";
inline constexpr std::string_view kClose = "look/close";
// Takes its colour from the tint, unlike kGoldCoin.
inline constexpr std::string_view kCoin = "look/coin";
inline constexpr std::string_view kCrown = "look/crown";
inline constexpr std::string_view kDown = "look/down";
inline constexpr std::string_view kFlag = "look/flag";
inline constexpr std::string_view kGift = "look/gift";
inline constexpr std::string_view kGrid = "look/grid";
inline constexpr std::string_view kHand = "look/hand";
inline constexpr std::string_view kHandEdge = "look/hand_edge";  // goes behind kHand, as its outline
inline constexpr std::string_view kHeart = "look/heart";
inline constexpr std::string_view kHelp = "look/help";
inline constexpr std::string_view kHome = "look/home";
inline constexpr std::string_view kLeaderboard = "look/leaderboard";
inline constexpr std::string_view kLock = "look/lock";
inline constexpr std::string_view kMedal = "look/medal";
// State is told by the picture and not by the tint: music, sound and vibration have an off and an
// on path each.
inline constexpr std::string_view kMusicOff = "look/music_off";
inline constexpr std::string_view kMusicOn = "look/music_on";
inline constexpr std::string_view kPause = "look/pause";
inline constexpr std::string_view kPlay = "look/play";
inline constexpr std::string_view kRestart = "look/restart";
inline constexpr std::string_view kSettings = "look/settings";
inline constexpr std::string_view kShare = "look/share";
inline constexpr std::string_view kShirt = "look/shirt";
inline constexpr std::string_view kShop = "look/shop";
inline constexpr std::string_view kShuffle = "look/shuffle";
inline constexpr std::string_view kSoundOff = "look/sound_off";
inline constexpr std::string_view kSoundOn = "look/sound_on";
inline constexpr std::string_view kSparkle = "look/sparkle";
// The plain star, for a tone's colour; kGoldStar brings its own.
inline constexpr std::string_view kStar = "look/star";
inline constexpr std::string_view kTarget = "look/target";
inline constexpr std::string_view kTrash = "look/trash";
inline constexpr std::string_view kTrophy = "look/trophy";
inline constexpr std::string_view kUndo = "look/undo";
inline constexpr std::string_view kVibrationOff = "look/vibration_off";
inline constexpr std::string_view kVibrationOn = "look/vibration_on";
inline constexpr std::string_view kVideo = "look/video";

// In colours of their own.
inline constexpr std::string_view kGoldCoin = "look/gold_coin";
// On a key, the gold pictures need Face::tintsIcon off, or SetTone would lay the tone's text
// colour over them.
inline constexpr std::string_view kGoldStar = "look/gold_star";

}  // namespace hub::look::icon
