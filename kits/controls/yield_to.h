#pragma once

#include "engine/ui/canvas.h"

namespace kits {

// Makes its object's Group invisible while another object is switched on.
class YieldTo : public engine::Component {
 public:
  explicit YieldTo(engine::Handle<engine::Object> other) : other_(other) {}

 private:
  void OnLateFrame() override { Get<engine::Group>()->alpha = other_->IsSwitchedOn() ? 0 : 1; }

  engine::Handle<engine::Object> other_;
};

}  // namespace kits
