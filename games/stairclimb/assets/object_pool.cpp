/*
 * Keeps a list of reusable objects for each kind of template, filled at waking. A request returns
 * the first hidden object in its list, and the list grows by one when all are showing. Nothing is
 * marked as taken: being active is the only sign of use.
 */
#include "games/stairclimb/assets/object_pool.h"

#include "engine/core/random.h"

namespace StairClimb {

using namespace engine;

namespace {

Handle<Object> FirstHidden(const std::vector<Handle<Object>>& pool) {
  for (const Handle<Object>& object : pool) {
    if (!object->IsActive()) return object;
  }
  return nullptr;
}

}  // namespace

void ObjectPool::OnWake() {
  Instance = this;
  vars = ManagerVars::GetManagerVars();
  Init();
}

void ObjectPool::Init() {
  Fill(normalPlatformList, {vars->normalPlatformPre});
  Fill(commonPlatformList, vars->commonPlatformGroup);
  Fill(grassPlatformList, vars->grassPlatformGroup);
  Fill(winterPlatformList, vars->winterPlatformGroup);
  Fill(spikePlatformLeftList, {vars->spikePlatformLeft});
  Fill(spikePlatformRightList, {vars->spikePlatformRight});
  Fill(deathEffectList, {vars->deathEffect});
  Fill(diamondList, {vars->diamondPre});
}

void ObjectPool::Fill(Pool& pool, const std::vector<Template>& family) {
  // Each round adds one of every template, so 5 rounds of a family of 4 make 20 objects, with the
  // variants interleaved.
  for (int round = 0; round < initSpawnCount; ++round) {
    for (const Template& recipe : family) Grow(pool, recipe);
  }
}

Object& ObjectPool::Take(Pool& pool, const Template& single) {
  const Handle<Object> hidden = FirstHidden(pool);
  return hidden ? *hidden : Grow(pool, single);
}

Object& ObjectPool::Take(Pool& pool, const std::vector<Template>& family) {
  const Handle<Object> hidden = FirstHidden(pool);
  // Chance plays a part only in growth; otherwise the first hidden object is taken, whatever its
  // variant.
  return hidden ? *hidden : Grow(pool, Random().Pick(family));
}

Object& ObjectPool::Grow(Pool& pool, const Template& recipe) {
  const auto buildHidden = [&recipe](Object& copy) {
    recipe(copy);
    // Hidden while being built, so a new object reaches the caller in the same state as a reused
    // one.
    copy.SetActive(false);
  };
  return *pool.emplace_back(Spawn(buildHidden, {.parent = Owner()}));
}

}  // namespace StairClimb
