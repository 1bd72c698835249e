#pragma once

#include "engine/scene/component.h"

namespace winghoop {

// Swells and shrinks for ever.
class PingPongScale : public engine::Component {
  void OnStart() override;
};

// Bounces and rocks the title while it shows.
class TitleAnimation : public engine::Component {
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace winghoop
