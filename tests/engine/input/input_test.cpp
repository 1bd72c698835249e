/*
 * Feeds raw finger and key events to the engine and checks what a game sees of them frame by
 * frame. Events wait until a frame runs, so a test can queue several at once and then read the
 * phases as a short string. The later tests cover what cuts a touch short: blocking, loss of focus
 * and suspension.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/frame/lifecycle.h"
#include "engine/input/feed.h"

namespace engine::input {
namespace {

class Input : public testing::Test {
 protected:
  // What the games see in each of the next frames: a letter for each touch's phase, or "-" for none.
  std::string Frames(int count) {
    std::string seen;
    for (int frame = 0; frame < count; ++frame) {
      engine_.RunFrame();
      if (frame > 0) seen += ' ';
      if (Touches().empty()) seen += '-';
      // The phase is the index into these letters, so their order has to match TouchPhase. Touches
      // of one frame stand together, as in "SB".
      for (const Touch& touch : Touches()) seen += "BMSEC"[static_cast<int>(touch.phase)];
    }
    return seen;
  }

  Engine engine_;
};

// Four events arrive before the first frame and are spread over four frames, so a game that looks
// once a frame misses none.
TEST_F(Input, TapsFasterThanFramesShowEachPhaseForAWholeFrame) {
  for (int tap = 0; tap < 2; ++tap) {
    FeedDown(0, {10, 20});
    FeedUp(0);
  }
  EXPECT_EQ(Frames(5), "B E B E -");
  EXPECT_EQ(Position(), Vec2(10, 20));
}

TEST_F(Input, APressIsWhereItLandedAndMovesAddUp) {
  FeedDown(0, {10, 10});
  FeedMove(0, {20, 10});
  FeedMove(0, {30, 15});
  // Both moves are already waiting, yet the first frame shows only the landing point. They then
  // arrive as one delta: 10 + 10 across and 0 + 5 up.
  EXPECT_EQ(Frames(1), "B");
  EXPECT_TRUE(Pressed() && Held());
  EXPECT_EQ(Position(), Vec2(10, 10));

  EXPECT_EQ(Frames(1), "M");
  EXPECT_EQ(Touches()[0].delta, Vec2(20, 5));
  EXPECT_EQ(Frames(1), "S");
  EXPECT_EQ(Touches()[0].delta, Vec2(0));
}

TEST_F(Input, ASecondFingerNeverStandsInForTheFirst) {
  FeedDown(0, {10, 10});
  Frames(1);
  FeedDown(1, {500, 500});
  EXPECT_EQ(Frames(1), "SB");
  // Pressed, Held, Released and Position speak for the first finger alone. The second shows only
  // in Touches.
  EXPECT_FALSE(Pressed());

  FeedUp(0);
  EXPECT_EQ(Frames(1), "ES");
  EXPECT_TRUE(Released());
  FeedUp(1);
  EXPECT_EQ(Frames(1), "E");
  EXPECT_FALSE(Held() || Released());
  EXPECT_EQ(Position(), Vec2(10, 10));
}

TEST_F(Input, WithoutMultiTouchFurtherFingersAreIgnoredToTheirEnd) {
  SetMultiTouch(false);
  FeedDown(0, {10, 10});
  FeedDown(1, {20, 20});
  FeedUp(0);
  EXPECT_EQ(Frames(2), "B E");
  // The second finger is still down when the first has gone, but it was turned away on landing and
  // does not take its place.
  FeedMove(1, {30, 30});
  EXPECT_EQ(Frames(1), "-");
}

TEST_F(Input, BlockingCancelsHeldTouchesAndHidesNewOnesToTheirEnd) {
  FeedDown(0, {10, 10});
  Frames(1);
  SetBlocked(true);
  // The held touch ends for the game with one cancelled frame, though the finger is still down.
  EXPECT_EQ(Frames(2), "C -");

  FeedDown(1, {20, 20});
  FeedKey(Key::Back, true);
  EXPECT_EQ(Frames(1), "-");
  EXPECT_FALSE(KeyPressed(Key::Back));
  // The raw lists ignore the block and count both fingers.
  EXPECT_EQ(RawTouches().size(), 2);
  EXPECT_TRUE(RawKeyPressed(Key::Back));

  SetBlocked(false);
  FeedUp(1);
  // The finger and the key that went down during the block stay hidden after it is lifted, so the
  // game never sees a release without its press.
  EXPECT_EQ(Frames(1), "-");
  EXPECT_FALSE(Released() || KeyHeld(Key::Back));
}

TEST_F(Input, LosingTheFocusLetsGoOfEverything) {
  FeedDown(0, {10, 10});
  FeedKey(Key::Space, true);
  Frames(1);
  engine_.SetFocus(false);
  EXPECT_EQ(Frames(1), "C");
  // A cancelled touch counts as released too, so code that waits for a release is not left
  // hanging.
  EXPECT_TRUE(Released() && KeyReleased(Key::Space));
}

TEST_F(Input, ATouchHeldIntoASuspensionIsCancelledOnceTheGameRunsAgain) {
  FeedDown(0, {10, 10});
  Frames(1);
  lifecycle::SuspendFor(NewObject("Cover"));
  // The finger is still down, but nothing shows during the suspension, and the cancellation is
  // kept for the first frame after it.
  EXPECT_EQ(Frames(3), "- - -");
  lifecycle::Resume();
  EXPECT_EQ(Frames(2), "C -");
}

TEST_F(Input, QuickKeyPressesAreAllSeen) {
  for (int press = 0; press < 3; ++press) {
    FeedKey(Key::P, true);
    FeedKey(Key::P, false);
  }
  int presses = 0;
  for (int frame = 0; frame < 10; ++frame) {
    engine_.RunFrame();
    // Counts frames that report a press: three presses run into one would give 1.
    presses += KeyPressed(Key::P);
  }
  EXPECT_EQ(presses, 3);
  EXPECT_FALSE(KeyHeld(Key::P));
}

}  // namespace
}  // namespace engine::input
