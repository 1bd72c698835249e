#pragma once

#include <string>
#include <vector>
#include "engine/audio/audio.h"
#include "engine/render/art.h"
#include "engine/scene/find.h"
#include "engine/scene/spawn.h"

// The game's looks, sounds and templates. The layout fills in the scene's one copy, "ManagerVarsContainer".
class ManagerVars : public engine::Component {
 public:
  using Template = engine::Template<>;

  static engine::Handle<ManagerVars> GetManagerVars() { return engine::Find<ManagerVars>(); }

  std::vector<engine::Art> bgThemeSpriteList;
  std::vector<engine::Art> platformThemeSpriteList;  // the third is winter

  // One entry for each skin.
  std::vector<engine::Art> skinSpriteList;
  std::vector<engine::Art> characterSkinSpriteList;
  std::vector<std::string> skinNameList;
  std::vector<int> skinPrice;

  Template characterPre;
  Template skinChooseItemPre;
  Template normalPlatformPre;
  std::vector<Template> commonPlatformGroup;
  std::vector<Template> grassPlatformGroup;
  std::vector<Template> winterPlatformGroup;
  Template spikePlatformLeft;
  Template spikePlatformRight;
  Template deathEffect;
  Template diamondPre;

  // From one step to the next.
  float nextXPos = 0.554f;
  float nextYPos = 0.645f;

  engine::Sound jumpClip;
  engine::Sound fallClip;
  engine::Sound hitClip;
  engine::Sound diamondClip;
  engine::Sound buttonClip;

  int SkinCount() const { return static_cast<int>(skinSpriteList.size()); }
  engine::Vec3 StepOffset(bool toLeft) const { return {toLeft ? -nextXPos : nextXPos, nextYPos, 0}; }
};
