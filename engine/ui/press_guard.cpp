#include "engine/ui/press_guard.h"

#include "engine/frame/time.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/parts.h"

namespace engine {
namespace {

// Real time is summed frame by frame, so a whole number of frames may fall a hair short.
constexpr double kClockSlack = 1e-5;

// Shown, and let through by the groups at and above it.
bool IsInView(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent().Get()) {
    if (const Group* group = PartOf<Group>(*at); group && group->IsLive() && !group->takesTouches) return false;
  }
  return IsShown(object);
}

bool HasAppearingUnder(const Object& object) {
  for (const Component* component : object.Components()) {
    if (component->IsLive() && IsA<Appearing>(*component) && dynamic_cast<const Appearing&>(*component).IsAppearing())
      return true;
  }
  for (const Object* child : object.ChildList()) {
    if (child->IsActive() && HasAppearingUnder(*child)) return true;
  }
  return false;
}

}  // namespace

PressGuard::PressGuard() : builtIn_(time::FrameCount()) {}

bool PressGuard::IsClosed() const { return !open_ && !(IsNew() && !shownSince_); }

void PressGuard::OnLateFrame() {
  if (!IsInView(Owner())) return OnDisabled();
  if (!shownSince_) {
    shownSince_ = time::RealNow();
    open_ = IsNew();
  }
  if (!open_) open_ = time::RealNow() - *shownSince_ + kClockSlack >= seconds && !IsAnythingAppearing();
}

void PressGuard::OnDisabled() {
  shownSince_.reset();
  open_ = false;
}

bool PressGuard::IsNew() const { return time::FrameCount() <= builtIn_ + 1; }

bool PressGuard::IsAnythingAppearing() const { return HasAppearingUnder(Owner()); }

}  // namespace engine
