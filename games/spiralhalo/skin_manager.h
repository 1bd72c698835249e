/*
 * Skin1 to Skin3 pass a fixed look to Choose, which buys it if need be; locks, prices and price
 * texts are indexed by the same number.
 */
#pragma once

#include <vector>
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace SpiralHalo {

// The shop, where tokens buy looks for the breakable parts.
class SkinManager : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> lockedSkinImages;
  // Needs an entry for each of requiredTokenTexts, which are filled from it.
  std::vector<int> requiredTokensToUnlock;
  std::vector<engine::Handle<engine::Text>> requiredTokenTexts;
  engine::Handle<engine::Object> notEnoughTokensText;
  std::vector<engine::Handle<engine::Object>> skins;

  void Skin1() { Choose(0); }
  void Skin2() { Choose(1); }
  void Skin3() { Choose(2); }

  void SkinCheck();
  void InitializeRequiredTokensTexts();

 private:
  void OnStart() override;

  void Choose(int look);
  bool Buy(int look);
};

}  // namespace SpiralHalo
