#pragma once

#include "engine/ui/graphic.h"
#include "games/stairclimb/events/event_center.h"

namespace StairClimb {

// A card that grows out of nothing over a dimming shade, and shrinks back.
class Overlay : public EventListener {
 protected:
  void StartHidden(engine::Image& shade, engine::Object& card);
  void Open();
  void Close();

 private:
  engine::Handle<engine::Image> shade_;
  engine::Handle<engine::Object> card_;
};

}  // namespace StairClimb
