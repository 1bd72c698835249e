#include "platform/house_ads/ad_player.h"

#include "engine/frame/lifecycle.h"
#include "engine/frame/time.h"
#include "engine/input/feed.h"

namespace platform {

void AdPlayer::OnWake() {
  engine::lifecycle::SuspendFor(Owner());
  StartRoutine(Play());
}

engine::Routine AdPlayer::Play() {
  while (!closing_ && !HasEnded()) {
    if (videoSeconds) ShowProgress();
    co_await engine::NextFrame();
    played_ += engine::time::RealDelta();
    if (engine::input::RawKeyPressed(engine::Key::Back)) Close();
  }

  // The game sits this frame out, so it never sees the closing press and gets its reward before it next runs.
  co_await engine::FrameEnd();
  engine::lifecycle::Resume();
  Owner().Destroy();
  onClosed(HasEnded());
}

void AdPlayer::ShowProgress() {
  progress->fill = played_ / *videoSeconds;
  countdown->text = std::to_string(engine::CeilToInt(*videoSeconds - played_));
}

}  // namespace platform
