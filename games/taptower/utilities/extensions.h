#pragma once

#include "engine/scene/component.h"

// Switches that do nothing when there is nothing to change.
namespace Veltrane::Utilities::Extensions {

inline void ToggleActive(engine::Object& object, bool state) {
  if (object.IsActive() != state) object.SetActive(state);
}

inline void IsEnabled(engine::Component& component, bool state) {
  if (component.IsEnabled() != state) component.SetEnabled(state);
}

}  // namespace Veltrane::Utilities::Extensions
