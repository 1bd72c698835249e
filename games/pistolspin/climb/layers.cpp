/*
 * Grows the level by one layer per trigger contact and clears it away again. The static amount is
 * both the count of layers and the index of the next one, so it fixes height and template alike.
 * Leaving a trigger destroys a layer or swaps a placeholder for its pickups.
 */
#include "games/pistolspin/climb/layers.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "games/pistolspin/data.h"
#include "games/pistolspin/names.h"

namespace PistolSpin {

using namespace engine;

namespace {

float NextHeight() { return static_cast<float>(LayersSpawn::amount) * LayersSpawn::kSpacing; }

}  // namespace

void LayersSpawn::SpawnHighscoreLine() {
  Spawn(Data::highscoreLine, {.position = Vec3(0, NextHeight() + kMarkerRise, 0)});
}

void LayersSpawn::OnStart() {
  // The static count outlives a scene, so it restarts here.
  amount = 0;
  while (amount < kOpeningLayers) AddLayer(Draw(-7, 15, 0));
}

void LayersSpawn::OnTriggerBegin(Collider& other) {
  if (other.HasTag(tag::kLayer)) AddLayer(DrawTemplate(amount));
}

int LayersSpawn::DrawTemplate(int index) {
  // The order decides for shared multiples: 120 divides by all four and takes this first case.
  if (index % 40 == 0) return Draw(17, 20, 17);
  if (index % 15 == 0) return Draw(8, 11, 8);
  if (index % 10 == 0) return Draw(1, 7, 4);
  if (index % 5 == 0) return Draw(10, 15, 12);
  return Draw(-3, 4, 0);
}

int LayersSpawn::Draw(int least, int most, int leastKept) {
  n = Random().Int(least, most + 1);
  // Draw(1, 7, 4) turns 1 to 3 into 0, so three draws in seven are empty.
  return n < leastKept ? 0 : n;
}

void LayersSpawn::AddLayer(int layerTemplate) {
  Spawn(Data::layers.at(layerTemplate), {.position = Vec3(0, NextHeight(), 0)});
  ++amount;
}

void Layer::OnTriggerEnd(Collider& other) {
  if (other.HasTag(tag::kCleanUp)) Owner().Destroy();
}

void BulletPlace::OnTriggerEnd(Collider& other) {
  if (menu || !other.HasTag(tag::kCamera)) return;
  bulletPlace->SetActive(true);
  Owner().SetActive(false);
}

void HighscoreLine::OnTriggerBegin(Collider& other) {
  const Handle<Animator> animation = Get<Animator>();
  if (other.HasTag(tag::kGunCopy) && !animation->IsPlaying()) animation->Play("HighscoreFadeOut");
}

}  // namespace PistolSpin
