/*
 * Runs the cycle of offering a piece, dragging it and dropping it. GenerateRings picks a kind that
 * fits, and its rings fly to the holder, randomPoint. FollowTouch then moves the holder with the
 * finger, and Drop hands the rings to a dot. Their arrival raises finishDrop for DotManager; once
 * it reports a settled board and the holder's return is flagged, OnFrame offers the next piece.
 * The run ends when no kind fits on any dot.
 */
#include "games/halorun/game_manager.h"

#include "engine/core/random.h"
#include "engine/frame/lifecycle.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "games/halorun/ui_manager.h"

namespace HaloRun {

using namespace engine;
using enum RingType;

namespace {

constexpr int kFrameRate = 60;
constexpr float kReach = 1;  // of a press from the piece's home, and of a release from a dot
constexpr float kRaise = 0.3f;
constexpr float kSnapSeconds = 0.1f;

// The rings of each kind of piece, from kind 1 on.
const std::array<std::vector<RingType>, 6> kKinds{{{BIG_RING},
                                                   {NORMAL_RING},
                                                   {SMALL_RING},
                                                   {BIG_RING, NORMAL_RING},
                                                   {BIG_RING, SMALL_RING},
                                                   {NORMAL_RING, SMALL_RING}}};

Routine Fly(Handle<Object> object, Vec2 to, float seconds) {
  const Vec2 from = object->Position2D();
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += time::Delta();
    object->SetPosition({Lerp(from, to, elapsed / seconds), 0});
    co_await NextFrame();
  }
}

bool WasTouchCancelled() { return std::ranges::count(input::Touches(), TouchPhase::Cancelled, &Touch::phase) > 0; }

}  // namespace

void GameManager::SetGameState(kits::GameState state) {
  // The exchange happens before the listeners are called, so GameState() already gives them the
  // new state. Setting the same state again announces nothing.
  if (state != _gameState) GameStateChanged(state, std::exchange(_gameState, state));
}

void GameManager::OnStart() {
  lifecycle::SetFrameRate(kFrameRate);
  ScoreManager::Instance->Reset();
  scoreCounter = scoreToAddNewRingColor;

  const Camera& camera = *Camera::Main();
  // New rings start one unit below the middle of the screen's lower edge.
  originalRingPostion = camera.ViewportToWorld({0.5f, 0}) - kUp;
  theLeftPosition = camera.ViewportToWorld({1, 0});
  // Home is recorded once, before any drag moves the holder.
  firstRandomPointPosition = randomPoint->Position2D();
  StartRoutine(StartPlaying());
}

Routine GameManager::StartPlaying() {
  while (UIManager::firstLoad()) co_await NextFrame();
  GenerateRings();
  SetGameState(kits::GameState::Playing);
}

void GameManager::OnFrame() {
  // This comes before the pause check, so that pausing or a cancelled touch sends the piece home
  // without dropping it.
  if (allowDrag && (isPaused || WasTouchCancelled())) EndDrag();
  if (isPaused) return;
  FollowTouch();

  // A drag that ends away from the dots brings the holder home but does not settle the board, so
  // it earns no new piece.
  if (!dotManager->finishCheckAfterDestroy || !finishMoveRandomPointBack) return;
  dotManager->finishCheckAfterDestroy = finishMoveRandomPointBack = false;
  UpdateColorNumber();
  GenerateRings();
  uIManager->CheckAndShowWatchAdOption();
}

void GameManager::FollowTouch() {
  const Vec2 point = Camera::Main()->ScreenToWorld(input::Position());
  if (input::Pressed()) {
    // finishMoveRing is part of HasPiece, so a piece that is still flying in cannot be picked up.
    allowDrag = HasPiece() && glm::distance(point, firstRandomPointPosition) < kReach;
    // A piece caught on its way home must stop flying, or the routine and the finger would both
    // move it.
    if (allowDrag) homeward_.Stop();
  } else if (allowDrag && input::Held()) {
    randomPoint->SetPosition({point.x, point.y + kRaise, Camera::Main()->Owner().Position().z + 1});
  } else if (allowDrag) {
    // Drop goes first: an accepted piece leaves the holder, which returns empty, while a refused
    // one stays on it and travels back.
    Drop(point);
    EndDrag();
  }
}

void GameManager::Drop(Vec2 point) {
  DotController& dot = TheNearestDot(point);
  if (glm::distance(point, dot.Owner().Position2D()) >= kReach || !AllowDrop(dot)) return;

  SoundManager::Play(&SoundManager::dropRing);
  // Must be set before the rings land, since DotManager reads it as soon as finishDrop is raised.
  dotManager->dotIndex = dot.dotIndex;
  for (const auto& ring : randomPoint->Children()) {
    ring->SetParent(dot.Owner());
    StartRoutine(MoveRingToDot(ring, dot.Owner().Position2D()));
  }
}

// Both rings of a piece arrive in the same frame, so the board judges the drop once.
Routine GameManager::MoveRingToDot(Handle<Object> ring, Vec2 dot) {
  co_await Fly(ring, dot, kSnapSeconds);
  finishDrop = true;
}

void GameManager::EndDrag() {
  allowDrag = false;
  homeward_ = StartRoutine(MoveHolderHome());
}

Routine GameManager::MoveHolderHome() {
  co_await Fly(randomPoint, firstRandomPointPosition, kSnapSeconds);
  finishMoveRandomPointBack = true;
}

DotController& GameManager::TheNearestDot(Vec2 mouseUpPosition) const {
  const auto distance = [&](const auto& dot) { return glm::distance(mouseUpPosition, dot->Owner().Position2D()); };
  return *std::ranges::min(dotManager->dots, {}, distance);
}

// Reads the dot's flags from its last CheckRing. One shared size is enough to refuse: a big and
// small piece cannot go on a dot that holds a big ring.
bool GameManager::AllowDrop(const DotController& theNearestDot) const {
  return std::ranges::none_of(RingsOn(*randomPoint),
                              [&](const auto& ring) { return theNearestDot.Has(ring->ringType); });
}

// The score must pass the threshold, not just reach it. With the defaults, 31 points bring the
// fifth colour and move the threshold to 60. A jump to 100 still adds one colour per call, the
// rest following with later pieces.
void GameManager::UpdateColorNumber() {
  if (ScoreManager::Instance->Score() <= scoreCounter || initialColorNumber >= std::ssize(ringColors) - 1) return;
  ++initialColorNumber;
  scoreCounter += scoreToAddNewRingColor;
}

// Kinds count from 1, hence the kind - 1. A kind qualifies if all its rings fit together on at
// least one dot: if every dot lacks just the small ring, only kind 3 is left. The dots' flags must
// be up to date here.
void GameManager::GenerateRings() {
  for (const auto& dot : dotManager->dots) {
    for (int kind = 1; kind <= std::ssize(kKinds); ++kind) {
      if (std::ranges::none_of(kKinds[kind - 1], [&](RingType type) { return dot->Has(type); })) AddValueForList(kind);
    }
  }
  if (listCreateRings.empty()) {
    SoundManager::Play(&SoundManager::gameOver);
    gameOver = true;
    return GameOver();
  }
  const int kind = Random().Pick(listCreateRings);
  listCreateRings.clear();
  for (const RingType ring : kKinds[kind - 1]) StartRoutine(CreateAndMoveRing(ring));
}

void GameManager::AddValueForList(int value) {
  // A kind is listed once however many dots would take it, so roomy boards do not weight the
  // choice.
  if (std::ranges::count(listCreateRings, value) == 0) listCreateRings.push_back(value);
}

Routine GameManager::CreateAndMoveRing(RingType ring) {
  finishMoveRing = false;
  const auto& pattern = ring == BIG_RING ? bigRing : ring == NORMAL_RING ? normalRing : smallRing;
  const Handle<RingController> made = Spawn(pattern, {.position = Vec3(originalRingPostion, 0)});
  // Each ring draws its own colour, so the two rings of a piece may differ.
  made->colorIndex = Random().Int(0, initialColorNumber);
  made->Get<Tintable>()->SetColor(ringColors[made->colorIndex]);

  co_await Fly(made->Owner(), firstRandomPointPosition, ringMovingTime);
  made->Owner().SetParent(randomPoint);
  finishMoveRing = true;
}

// The old rings move to a temporary carrier so that the holder stays at home for the next piece.
// Until that arrives the holder is empty, and HasPiece keeps it from being dragged.
Routine GameManager::ChangeRing() {
  const Handle<Object> carrier = NewObject("SwappedPiece", randomPoint->Position());
  for (const auto& ring : randomPoint->Children()) ring->SetParent(carrier);
  co_await Fly(carrier, carrier->Position2D() + Vec2(theLeftPosition.x + 1, 0), ringMovingTime);
  GenerateRings();
  carrier->Destroy();
}

}  // namespace HaloRun
