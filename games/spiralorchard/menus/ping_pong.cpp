/*
 * Two endless tweens: one slides a box and begins again from its resting place at each enabling,
 * the other scales its object from one start.
 */
#include "games/spiralorchard/menus/ping_pong.h"

namespace spiralorchard {

using namespace engine;

void HandPingPong::OnWake() {
  _rect = Get<Box>();
  _defaultPos = _rect->offset;
}

void HandPingPong::OnEnabled() {
  CancelTweens(Owner());
  _rect->offset = _defaultPos;
  SlideTo(_rect, _defaultPos + _to, _duration).Ease(_easeType).PingPong();
}

void PingPong::OnStart() {
  if (!_useOriginalScale) Owner().SetLocalScale(_from);
  ScaleTo(Owner(), _to, _duration).Ease(_easeType).PingPong().RealTime();
}

}  // namespace spiralorchard
