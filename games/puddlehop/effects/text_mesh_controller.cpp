/*
 * Raises a bonus text by a fixed height while it fades, then switches its owner off.
 */
#include "games/puddlehop/effects/text_mesh_controller.h"

namespace PuddleHop {

using namespace engine;

namespace {
constexpr float kRise = 5;
}

void TextMeshController::SetScoreAndMoveUp(int bonusScore, float movingUpSpeed) {
  if (!textMesh) textMesh = Get<WorldText>();
  textMesh->text = fmt::format("+{}", bonusScore);
  StartRoutine(MovingUp(movingUpSpeed));
}

Routine TextMeshController::MovingUp(float speed) {
  const Vec3 start = Owner().Position();
  const Color color = textMesh->GetColor();
  // The height is fixed, so the speed sets the time: at speed 10, the 5 units take 0.5 seconds.
  const float seconds = kRise / speed;
  for (float t = 0; t < seconds;) {
    t += time::Delta();
    Owner().SetPosition(Lerp(start, start + kUp * kRise, t / seconds));
    textMesh->SetColor(Lerp(color, color.WithAlpha(0), t / seconds));
    co_await NextFrame();
  }
  // The next run reads its starting colour from the text, so the full alpha has to be back by
  // then.
  textMesh->SetColor(color);
  Owner().SetActive(false);
}

}  // namespace PuddleHop
