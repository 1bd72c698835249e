/*
 * Judges a drop from the moment GameManager raises finishDrop. OnFrame refreshes the dot that was
 * hit, marks the matching rings and sets the combo, then hands over to DestroyRings. That routine
 * collects the marked rings, pays for them, plays the effects and waits until they have vanished.
 * Last it refreshes every dot and raises finishCheckAfterDestroy, which GameManager needs before
 * it offers the next piece.
 */
#include "games/halorun/board/dot_manager.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "games/halorun/game_manager.h"
#include "games/halorun/ui_manager.h"

namespace HaloRun {

using namespace engine;

namespace {

constexpr int kRingsPerCoin = 5;
constexpr float kComboSoundGap = 0.3f;
constexpr float kComboBurstSeconds = 1;
constexpr float kRingBurstSeconds = 2;

// In the order of `DotManager::kLines`.
enum LineName { TopRow, MiddleRow, BottomRow, LeftColumn, CenterColumn, RightColumn, Falling, Rising };

// The lines through each dot, in the order in which they are examined.
const std::array<std::vector<LineName>, 9> kLinesThrough{{{TopRow, Falling, LeftColumn},
                                                          {TopRow, CenterColumn},
                                                          {TopRow, RightColumn, Rising},
                                                          {RightColumn, MiddleRow},
                                                          {CenterColumn, Falling, Rising, MiddleRow},
                                                          {LeftColumn, MiddleRow},
                                                          {LeftColumn, BottomRow, Rising},
                                                          {BottomRow, CenterColumn},
                                                          {RightColumn, BottomRow, Falling}}};

// Relies on the dot order within kLines. A line through the centre is looked up by its first dot,
// 0 to 3: 0-4-8 gives 45 and 3-4-5 gives 90. Of the outer lines, those with middle dot 1 or 7 are
// rows and lie flat at 90; the two side columns stay at 0.
float AngleOfLine(int firstDot, int secondDot) {
  constexpr int kCentreDot = 4;
  constexpr std::array<float, 4> kThroughCentre{45, 0, 135, 90};
  if (secondDot == kCentreDot) return kThroughCentre.at(firstDot);
  return secondDot == 1 || secondDot == 7 ? 90 : 0;
}

}  // namespace

void DotManager::OnWake() {
  for (int i = 0; i < std::ssize(dots); ++i) {
    dots[i]->dotIndex = i;
    dots[i]->CheckRing();
  }
}

void DotManager::OnFrame() {
  // The exchange consumes the flag, so one drop starts one round of judging.
  if (!std::exchange(gameManager->finishDrop, false)) return;
  dots[dotIndex]->CheckRing();
  CaculateCombo();
  StartRoutine(DestroyRings());
}

// Only lines through the dropped dot are examined, since the others have not changed. A combo of 2
// becomes 4 when the drop completes a row and a diagonal; a drop that matches nothing resets it to
// 0.
void DotManager::CaculateCombo() {
  previousCombo = gameManager->combo;
  int matches = 0;
  for (const LineName name : kLinesThrough[dotIndex]) {
    const auto [first, middle, last] = kLines[name];
    matches += ComboLine(first, middle, last);
  }
  matches += ComboDotIndex(dotIndex);
  gameManager->combo = matches > 0 ? previousCombo + matches : 0;
}

// Tries each choice of one ring per dot, at most 27, by colour and regardless of size. If all
// three dots hold both red and blue, both colours are marked and each gets a beam, but the line
// still adds 1 to the combo.
int DotManager::ComboLine(int firstDot, int secondDot, int thirdDot) {
  int matched = 0;
  for (const auto& first : RingsAt(firstDot)) {
    for (const auto& second : RingsAt(secondDot)) {
      for (const auto& third : RingsAt(thirdDot)) {
        if (first->colorIndex != second->colorIndex || first->colorIndex != third->colorIndex) continue;
        first->destroyed = second->destroyed = third->destroyed = true;
        AddForListLine(firstDot, secondDot, first->colorIndex);
        matched = 1;
      }
    }
  }
  return matched;
}

// Marking is a flag, so a ring that also belongs to a matching line is still collected and paid
// for once.
int DotManager::ComboDotIndex(int index) {
  if (!dots[index]->isSameColor) return 0;
  for (const auto& ring : RingsAt(index)) ring->destroyed = true;
  return 1;
}

void DotManager::AddForListLine(int firstDot, int secondDot, int colorIndex) {
  const Line line{dots[secondDot]->Owner().Position2D(), AngleOfLine(firstDot, secondDot),
                  gameManager->ringColors[colorIndex]};
  // Two rings of one colour on a dot find the same line twice; one beam is enough.
  if (std::ranges::count(listLine, line) == 0) listLine.push_back(line);
}

Routine DotManager::DestroyRings() {
  for (const auto& dot : dots) {
    std::ranges::copy_if(RingsOn(dot->Owner()), std::back_inserter(listDestroyRing), &RingController::destroyed);
  }
  co_await NextFrame();

  if (gameManager->combo > 1) CelebrateCombo();
  Pay(static_cast<int>(listDestroyRing.size()));
  CreateAndDestroyLine();
  for (const auto& ring : listDestroyRing) Vanish(*ring);
  // This matches the life Vanish gives the rings, so the board is judged again after they have
  // faded. With nothing to clear there is no such wait.
  co_await Seconds(listDestroyRing.empty() ? 0 : bigRingScale);

  // They may last to the end of this frame, and must not be counted.
  for (const auto& ring : std::exchange(listDestroyRing, {})) {
    if (ring) ring->Owner().SetParent(nullptr);
  }
  CheckAllDot();
}

// Five rings at combo 2 bring 10 points. Coins start at five rings and round up: 5 give 1, 6 give
// 2, 11 give 3.
void DotManager::Pay(int ringCount) {
  if (const int points = gameManager->combo * ringCount; points > 0) {
    ScoreManager::Instance->AddScore(points);
    SoundManager::Play(&SoundManager::lineDestroy);
  }
  if (ringCount >= kRingsPerCoin) CoinManager::Instance->AddCoins((ringCount + kRingsPerCoin - 1) / kRingsPerCoin);
}

void DotManager::CelebrateCombo() {
  cameraControler->ShakeCamera();
  StartRoutine(uIManager->ComboText(comboText));
  // The counter lives in screen space, so its centre is converted to place the burst over it in
  // the world.
  const Vec2 counter = Camera::Main()->ScreenToWorld(uIManager->txtCombo->Get<Box>()->ScreenRect().Center());
  Spawn(gameManager->comboExplode, {.position = Vec3(counter, 0)}).DestroyAfter(kComboBurstSeconds);
  StartRoutine(PlayComboSounds());
}

Routine DotManager::PlayComboSounds() {
  for (int played = 0; played < gameManager->combo; ++played) {
    SoundManager::Play(&SoundManager::lineDestroy);
    co_await Seconds(kComboSoundGap);
  }
}

void DotManager::CreateAndDestroyLine() {
  // Emptying the list here keeps these beams from being drawn again after the next drop.
  for (const Line& line : std::exchange(listLine, {})) {
    Object& beam =
        Spawn(gameManager->line, {.position = Vec3(line.Position, 0), .rotation = FromEuler({0, 0, line.Angle})});
    beam.Get<Tintable>()->SetColor(line.Color);
    beam.Get<Animator>()->SetEnabled(true);
    beam.DestroyAfter(bigRingScale);
  }
}

void DotManager::Vanish(RingController& ring) {
  Object& burst = Spawn(gameManager->ringExplode, {.position = ring.Owner().Position()});
  burst.Get<Tintable>()->SetColor(gameManager->ringColors[ring.colorIndex]);
  burst.DestroyAfter(kRingBurstSeconds);
  ring.Get<Animator>()->SetEnabled(true);
  ring.Owner().DestroyAfter(bigRingScale);
}

// The flags must be fresh before finishCheckAfterDestroy is raised, because GameManager picks the
// next piece from them. This runs even when nothing was cleared, or no further piece would come.
void DotManager::CheckAllDot() {
  for (const auto& dot : dots) dot->CheckRing();
  finishCheckAfterDestroy = true;
}

}  // namespace HaloRun
