/*
 * Lays the track ahead of the ball and looks after the platforms already on it. The starting track
 * sets currentZPos, and each later platform goes one pathSpace beyond it, with its place, load and
 * slide drawn from the band that fits the score. ArrangedList gives the active platforms from back
 * to front, which the colour wave, the search for a resuming place and the recentring build on.
 */
#include "engine/core/random.h"
#include "games/puddlehop/run/game_manager.h"
#include "games/puddlehop/run/score_manager.h"

namespace PuddleHop {

using namespace engine;

namespace {

constexpr float kColorWaveStep = 0.08f;
constexpr float kPauseBeforeResuming = 0.1f;

float ZOf(Handle<PathController> path) { return path->Owner().Position().z; }

bool Happens(float frequency) { return Random().Float() <= frequency; }

void Put(Component& thing, Object& point, PathController& path) {
  thing.Owner().Teleport(point.Position());
  thing.Owner().SetParent(path.Owner());
  thing.Owner().SetActive(true);
}

// A platform whose band cannot make a slide stays still.
void StartSlide(PathController& path, float amount, const MovingPlatformConfig& band) {
  const float speed = Random().Float(band.MinMovingSpeed, band.MaxMovingSpeed);
  if (amount > 0 && speed > 0 && !band.LerpType.empty()) path.Move(amount, speed, Random().Pick(band.LerpType));
}

}  // namespace

void GameManager::CreateStartingTrack() {
  GroundBottomPosition = firstGround->Owner().Position().y;
  currentZPos = ZOf(firstGround);
  listPathControl.push_back(firstGround);
  for (int i = 0; i < groundNumber; ++i) PlaceNextPath(0).Owner().SetActive(true);
}

// Advances currentZPos on each call, so call it only for a platform that will be used. The caller
// activates it.
PathController& GameManager::PlaceNextPath(float x) {
  PathController& path = GetPathControl();
  currentZPos += static_cast<float>(pathSpace);
  path.Owner().Teleport({x, GroundBottomPosition, currentZPos});
  return path;
}

void GameManager::CreatePath() {
  const int score = ScoreManager::Instance->Score();
  // Bands include MinScore but not MaxScore: with 0 to 20 and 20 to 50, a score of 20 takes the
  // second. Where bands overlap, the first listed wins.
  const auto band = std::ranges::find_if(movingPlatformConfig, [score](const MovingPlatformConfig& config) {
    return config.MinScore <= score && score < config.MaxScore;
  });
  // A score outside every band adds no platform and leaves currentZPos alone.
  if (band == movingPlatformConfig.end()) return;

  const float amount = Random().Float(band->MinMovingAmount, band->MaxMovingAmount);
  PathController& path = PlaceNextPath(amount);
  Furnish(path, *band);

  const bool slides = Happens(band->MovingFrequency);
  // An amount of 3 puts a still platform at x 3, but a sliding one starts at 0 and swings between
  // -3 and 3. Its load is already attached as children.
  if (slides) path.Owner().Teleport({0, GroundBottomPosition, currentZPos});
  path.Owner().SetActive(true);
  if (slides) StartSlide(path, amount, *band);
}

// A coin and an obstacle take opposite sides. An obstacle without a coin goes on the right, and
// half the time a second one goes on the left.
void GameManager::Furnish(PathController& path, const MovingPlatformConfig& band) {
  const bool hasCoin = Happens(band.CoinFrequency);
  const bool hasObstacle = Happens(band.ObstacleFrequency);
  if (!hasCoin && !hasObstacle) return;

  const bool onLeft = Happens(0.5f);
  if (hasCoin) {
    Put(GetCoinControl(), onLeft ? *path.leftPoint : *path.rightPoint, path);
    if (hasObstacle) Put(GetObstacle(), onLeft ? *path.rightPoint : *path.leftPoint, path);
  } else {
    if (onLeft) Put(GetObstacle(), *path.leftPoint, path);
    Put(GetObstacle(), *path.rightPoint, path);
  }
}

// Filters and sorts a copy, so listPathControl keeps its order and its inactive platforms.
std::vector<Handle<PathController>> GameManager::ArrangedList() const {
  std::vector<Handle<PathController>> paths = listPathControl;
  std::erase_if(paths, [](Handle<PathController> path) { return !path->Owner().IsActive(); });
  std::ranges::stable_sort(paths, {}, ZOf);
  return paths;
}

// With platforms at 20 and 30, a z of 23 gives 20. A tie goes to the one further back, and with no
// active platform z comes back unchanged.
float GameManager::NearestPathZ(float z) const {
  const auto paths = ArrangedList();
  if (paths.empty()) return z;
  return ZOf(std::ranges::min(paths, {}, [z](Handle<PathController> path) { return std::abs(ZOf(path) - z); }));
}

void GameManager::CountCenterPoint() {
  if (++centerCountTemp != centerPointCount) return;
  centerCountTemp = 0;
  StartRoutine(ChangingGroundColor());
}

Routine GameManager::ChangingGroundColor() {
  co_await NextFrame();
  const int colorCount = static_cast<int>(groundColors.size());
  // With a single colour, the draw below could repeat the previous index for ever.
  if (colorCount < 2) co_return;

  int index = previousColorIndex;
  while (index == previousColorIndex) index = Random().Int(0, colorCount);
  previousColorIndex = index;
  const Color color = groundColors[index];
  groundMaterial->color = color;

  const auto paths = ArrangedList();
  for (const Handle<PathController>& path : paths) {
    path->ChangeGroundColor(color, colorBlendingTime);
    // Ten platforms start their blends over 0.72 s, the rearmost first.
    co_await Seconds(kColorWaveStep);
  }
}

Routine GameManager::MoveAllPathsToCenter() {
  for (const Handle<PathController>& path : ArrangedList()) path->MoveToCenter(pathMovingTime);
  // The extra 0.1 s lets the platforms reach x 0, where PlayerLiving puts the ball, before play
  // goes on.
  co_await Seconds(pathMovingTime + kPauseBeforeResuming);
  PlayGame();
}

}  // namespace PuddleHop
