#pragma once

#include "engine/ui/box.h"

// How the 1080-wide screen is shared out, in its pixels.
namespace hub::look {

inline constexpr float kHeaderHeight = 150;
inline constexpr float kBannerHeight = 170;
inline constexpr float kMargin = 48;
inline constexpr float kGap = 36;
inline constexpr float kTouch = 132;  // the least side of anything to press
inline constexpr float kLip = 14;

inline constexpr engine::Vec2 kIconButtonSize{144, 156};
inline constexpr engine::Vec2 kMainButtonSize{560, 180};

inline constexpr float kSmallText = 40;
inline constexpr float kLabelText = 50;
inline constexpr float kTitleText = 80;

// The part of a full-screen parent that lies between the header and the banner, less the margins.
inline engine::Object& PlayArea(engine::Object& screen) {
  const engine::Insets insets{kMargin, kBannerHeight + kMargin, kMargin, kHeaderHeight + kMargin};
  return engine::NewBox(screen, "PlayArea", engine::Place::Fill(insets));
}

}  // namespace hub::look
