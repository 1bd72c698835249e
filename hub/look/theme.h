#pragma once

#include <functional>
#include <string>

#include "hub/look/palette.h"

namespace hub::look {

// A surface, and whatever is written on it.
struct Tone {
  engine::Color fill;
  engine::Color text;
};

inline constexpr Tone kGoTone{kGo, engine::kWhite};
inline constexpr Tone kStopTone{kStop, engine::kWhite};
inline constexpr Tone kGoldTone{kGold, kInk};
inline constexpr Tone kQuietTone{kMist, kInk};
inline constexpr Tone kCardTone{engine::kWhite, kInk};

// What a control sounds like when it is pressed.
struct Click {
  std::string sound = "hub/click";  // none if empty: for a game whose behaviours play their own
  std::function<bool()> isOn;       // asked at each press; always on if empty

  void Play() const;
};

// The colours and the click of one game's controls. As it stands it is the hub's own.
struct Theme {
  Tone brand{kInk, engine::kWhite};  // the game's two card colours
  Tone action = kGoTone;             // the one main button of a screen
  Tone quiet = kQuietTone;           // every other button
  Tone card = kCardTone;
  engine::Color muted = kMuted;              // captions on a card
  engine::Color overWorld = engine::kWhite;  // text drawn straight over the game's world
  engine::Color overWorldEdge = kInk;        // its outline
  engine::Color scrim = kInk.WithAlpha(0.6f);
  Click click;
};

}  // namespace hub::look
