#pragma once

#include <string>
#include "engine/ui/graphic.h"
#include "games/stairclimb/events/event_center.h"

namespace StairClimb {

// A short message that rises into view, stays a moment and rises away.
class Hint : public EventListener {
 private:
  void OnWake() override;

  void Show(std::string text);
  engine::Routine Dealy();
  void Fade(float plateAlpha, float textAlpha);

  engine::Handle<engine::Image> img_Bg;
  engine::Handle<engine::Text> txt_Hint;
};

}  // namespace StairClimb
