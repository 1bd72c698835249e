#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "platform/desktop/ad_screen.h"

namespace platform {

// Plays a full-screen ad while the app is suspended beneath it. A video ends by itself; any ad can be closed at once.
class AdPlayer : public engine::Component {
 public:
  AdScreen::OnClosed onClosed;
  std::optional<float> videoSeconds;
  engine::Handle<engine::Image> progress;
  engine::Handle<engine::Text> countdown;

  void Close() { closing_ = true; }

 private:
  void OnWake() override;

  engine::Routine Play();
  void ShowProgress();
  bool HasEnded() const { return videoSeconds && played_ >= *videoSeconds; }

  float played_ = 0;
  bool closing_ = false;
};

}  // namespace platform
