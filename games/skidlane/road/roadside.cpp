/*
 * Small roadside objects that react to the car by animation, sound or removal. The turn sign takes
 * its number when its piece is switched on, the start line watches the car's y in each frame, and
 * the star's sound is started by a trigger.
 */
#include "games/skidlane/road/roadside.h"

#include "games/skidlane/car/car.h"
#include "games/skidlane/road/level_controller.h"
#include "games/skidlane/run/varnel_game_manager.h"
#include "games/skidlane/sound/sounds_manager.h"
#include "games/skidlane/tags.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr float kStartLineSeconds = 3;
constexpr float kStarSoundSeconds = 3;

}  // namespace

void RoadNumber::OnWake() {
  _text = Owner().GetInChildren<WorldText>();
  _anim = Get<Animator>();
  _scale = Owner().LocalScale().x;
}

void RoadNumber::OnEnabled() {
  // Starts from the scale saved on waking, so reuse does not compound it. Under a parent mirrored
  // to x = -1, a saved 0.5 becomes -0.5, and the two signs cancel on screen.
  Owner().SetLocalScale(Owner().Parent()->LocalScale() * _scale);
  Owner().SetAngle(0);
  _text->text = std::to_string(LevelController::instance()->roadTurnsCurrent());
}

void RoadNumber::OnTriggerBegin(Collider& other) {
  if (other.HasTag(Tags::PLAYER)) _anim->SetTrigger(kPlayTrigger);
}

void StartLine::OnFrame() {
  // `done` keeps the animation and the delayed removal to a single crossing.
  if (!done && Car::instance()->Owner().Position().y > Owner().Position().y) {
    done = true;
    Get<Animator>()->Play(kCrossedState);
    Owner().DestroyAfter(kStartLineSeconds);
  }
  spriteRend->SetEnabled(!VarnelGameManager::instance->IsShopOpen());
}

void DiamondSoundScript::OnTriggerBegin(Collider& /*other*/) {
  const Speaker& source = *SoundsManager::instance->DiamondSound;
  Object& ring = NewObject("StarSound");
  ring.Add<Speaker>().PlayOnce(source.sound, source.volume);
  ring.DestroyAfter(kStarSoundSeconds);
}

}  // namespace SkidLane
