/*
 * Keeps three texts in step with the shooter's ammunition: the number left, the number just
 * gained, and a warning when few remain. They do not poll; they subscribe on waking and change
 * when balls are shot or added.
 */
#include "games/orbmeld/screens/ammo_displays.h"

#include "games/orbmeld/board/board_state_handler.h"
#include "games/orbmeld/shooter/ball_shooter.h"

namespace orbmeld {

void RemainedBallsDisplay_OM::OnWake() {
  // Hidden until a board exists.
  Show(false);
  Subscribe(ballShooter->OnABallWasShot, [this](Ball_OM&, int remaining) { UpdateRemainedBallsText(remaining); });
  Subscribe(ballShooter->OnMoreBallsAdded, [this](int remaining, int) { UpdateRemainedBallsText(remaining); });
  Subscribe(boardStateHandler->OnBoardCreated, [this] { Show(true); });
  Subscribe(boardStateHandler->OnBoardDestroyed, [this] { Show(false); });
}

void RemainedBallsDisplay_OM::Show(bool shown) {
  if (remainedBallsText) remainedBallsText->Owner().SetActive(shown);
}

void RemainedBallsDisplay_OM::UpdateRemainedBallsText(int remainedBalls) {
  // A negative count is ignored and the last text stays.
  if (!remainedBallsText || remainedBalls < 0) return;
  remainedBallsText->text =
      remainedBalls == 0 ? "<color=red><size=25>x</size>0</color>" : fmt::format("<size=25>x</size>{}", remainedBalls);
}

void AddedMoreBallsDisplay_OM::OnWake() {
  Subscribe(ballShooter->OnMoreBallsAdded, &AddedMoreBallsDisplay_OM::OnMoreBallsAddedHandle);
}

void AddedMoreBallsDisplay_OM::OnMoreBallsAddedHandle(int, int added) {
  // The exchange sets the flag and returns its old value, so the first call stops here and later
  // ones go on.
  if (!std::exchange(initBoardFlag, true)) return;
  addedMoreBallsText->text = fmt::format("+{}", added);
  addedMoreBallsText->Owner().SetActive(true);
}

void RunningOutOfBallsWarning_OM::OnWake() {
  Subscribe(ballShooter->OnABallWasShot, &RunningOutOfBallsWarning_OM::OnABallWasShotHandle);
  Subscribe(ballShooter->OnMoreBallsAdded, &RunningOutOfBallsWarning_OM::OnMoreBallsAddedHandle);
}

void RunningOutOfBallsWarning_OM::Warn(int remaining) {
  // With the default range of 5, counts from 1 to 5 warn. At 0 the text is hidden again.
  const bool isLow = remaining > 0 && remaining <= warningRange;
  warningDisplayText->Owner().SetActive(isLow);
  if (!isLow) return;
  warningDisplayText->text = fmt::format("Only {}{}", remaining, remaining > 1 ? " balls left!!" : " ball left!!");
}

}  // namespace orbmeld
