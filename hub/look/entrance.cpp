/*
 * Plays the entrance by polling: OnLateFrame restarts it when the canvas comes back into view,
 * then advances the pose until delay and duration have passed.
 */
#include "hub/look/entrance.h"

#include "engine/core/ease.h"

namespace hub::look {

using namespace engine;

void Entrance::Replay() {
  elapsed_ = 0;
  Pose(0);
}

void Entrance::OnLateFrame() {
  const bool shown = IsCanvasShown();
  // Only the change from hidden to shown restarts it; testing shown alone would hold it at the
  // start.
  if (shown && !wasShown_) Replay();
  wasShown_ = shown;
  if (!shown || elapsed_ > delay + seconds) return;

  elapsed_ += time::RealDelta();
  Pose((elapsed_ - delay) / seconds);
}

bool Entrance::IsCanvasShown() const {
  // Starts at the object itself and climbs to the root, since one disabled canvas on the way hides
  // it.
  for (Handle<Object> object = Owner(); object; object = object->Parent()) {
    const Handle<Canvas> canvas = object->Get<Canvas>();
    if (canvas && !canvas->IsEnabled()) return false;
  }
  return true;
}

void Entrance::Pose(float progress) const {
  Get<Group>()->alpha = Eased(Ease::OutCubic, progress);
  if (fromScale != 1) Owner().SetLocalScale(Mix(fromScale, 1.f, Eased(Ease::OutBack, progress)));
}

Entrance& EaseIn(Object& object, float fromScale) {
  // Comes before the entrance, whose Replay writes to the group as soon as it is enabled.
  if (!object.Get<Group>()) object.Add<Group>();
  return object.Add<Entrance>(fromScale);
}

}  // namespace hub::look
