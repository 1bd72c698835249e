/*
 * Offers one getter for each kind of object, all resting on the two Take overloads, which differ
 * only in how they grow a list. Objects are lent by reference and stay in their list, so the
 * caller shows them to claim them and hides them to give them back. Asking twice without showing
 * the first gives the same object twice.
 */
#pragma once

#include <vector>
#include "games/stairclimb/assets/manager_vars.h"

namespace StairClimb {

// Hands out hidden objects for the caller to place and show. Hiding one returns it.
class ObjectPool : public engine::Component {
 public:
  static inline engine::Handle<ObjectPool> Instance;

  // Counted per template, not per list, and read when the pool wakes, so later changes have no
  // effect.
  int initSpawnCount = 5;

  engine::Object& GetNormalPlatform() { return Take(normalPlatformList, vars->normalPlatformPre); }
  engine::Object& GetCommonPlatformGroup() { return Take(commonPlatformList, vars->commonPlatformGroup); }
  engine::Object& GetGrassPlatformGroup() { return Take(grassPlatformList, vars->grassPlatformGroup); }
  engine::Object& GetWinterPlatformGroup() { return Take(winterPlatformList, vars->winterPlatformGroup); }
  engine::Object& GetLeftSpikePlatform() { return Take(spikePlatformLeftList, vars->spikePlatformLeft); }
  engine::Object& GetRightSpikePlatform() { return Take(spikePlatformRightList, vars->spikePlatformRight); }
  engine::Object& GetDeathEffect() { return Take(deathEffectList, vars->deathEffect); }
  engine::Object& GetDiamond() { return Take(diamondList, vars->diamondPre); }

 private:
  using Pool = std::vector<engine::Handle<engine::Object>>;
  using Template = ManagerVars::Template;

  // Looks up the templates before Init, which copies from them.
  void OnWake() override;
  void Init();
  void Fill(Pool& pool, const std::vector<Template>& family);
  engine::Object& Take(Pool& pool, const Template& single);
  engine::Object& Take(Pool& pool, const std::vector<Template>& family);
  // Adds one hidden object under the pool's own object and returns it.
  engine::Object& Grow(Pool& pool, const Template& recipe);

  engine::Handle<ManagerVars> vars;
  Pool normalPlatformList;
  Pool commonPlatformList;
  Pool grassPlatformList;
  Pool winterPlatformList;
  Pool spikePlatformLeftList;
  Pool spikePlatformRightList;
  Pool deathEffectList;
  Pool diamondList;
};

}  // namespace StairClimb
