/*
 * Shows the short-lived effects of a run: a fading ground, a bonus text and two particle bursts.
 * Each call takes an effect from its pool with TakeFrom, places and wakes it through ShowAt, then
 * sets it going.
 */
#include "games/puddlehop/run/game_manager.h"

namespace PuddleHop {

using namespace engine;

namespace {

constexpr Vec3 kPointingUp{270, 0, 0};

template <class Effect>
Effect& ShowAt(Effect& effect, Vec3 position) {
  // The move comes before the waking, so the effect does not appear for a moment where it was last
  // used.
  effect.Owner().Teleport(position);
  effect.Owner().SetActive(true);
  return effect;
}

}  // namespace

void GameManager::CreateFadingGround(Vec3 pos, Color color, bool isHitCenter, Object& parent) {
  FadingGroundController& ghost = ShowAt(TakeFrom(listFadingGroundControl, fadingGroundPrefab), pos);
  ghost.Owner().SetParent(parent);
  ghost.FadingGround(color, isHitCenter ? groundLargeScale : groundNormalScale, objectFadingTime);
}

void GameManager::CreateTextMesh(Vec3 pos, int bonusScore) {
  ShowAt(TakeFrom(listTextMeshControl, textMeshPrefab), pos).SetScoreAndMoveUp(bonusScore, textMeshMovingUpSpeed);
}

void GameManager::PlayColorSplash(Vec3 pos) {
  Particles& splash = TakeFrom(listColorSplashParticle, colorSplashPrefab);
  splash.Owner().SetEuler(kPointingUp);
  StartRoutine(PlayParticle(ShowAt(splash, pos)));
}

void GameManager::PlayCoinExplode(Vec3 pos) {
  StartRoutine(PlayParticle(ShowAt(TakeFrom(listCoinExplodeParticle, coinExplodePrefab), pos)));
}

Routine GameManager::PlayParticle(Handle<Particles> par) {
  par->Play();
  // The longest life a particle can have: a burst thrown out at once has died away before its
  // owner is switched off.
  co_await Seconds(par->lifetime.max);
  par->Owner().SetActive(false);
}

}  // namespace PuddleHop
