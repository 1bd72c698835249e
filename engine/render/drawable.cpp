/*
 * Enters a drawable in the Stage's list when it is enabled, and takes it out when it is disabled
 * or, at the latest, destroyed.
 */
#include "engine/render/drawable.h"

#include "engine/render/detail/stage.h"

namespace engine {

Drawable::~Drawable() {
  if (stageIndex_) SystemOf<Stage>().Remove(*this);
}

std::uint64_t Drawable::NextSerial() { return SystemOf<Stage>().NextSerial(); }

bool Drawable::IsOnScreen() const { return SystemOf<Stage>().IsOnScreen(*this); }
void Drawable::OnEnabled() { SystemOf<Stage>().Add(*this); }
void Drawable::OnDisabled() { SystemOf<Stage>().Remove(*this); }

}  // namespace engine
