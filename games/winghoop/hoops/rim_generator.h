#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/spawn.h"

namespace winghoop {

using HoopTemplate = engine::Template<>;

// The hoops of each tier.
struct GameplayData {
  std::vector<HoopTemplate> _easyList, _normalList, _hardList, _expertList;

  const HoopTemplate& GetEasyRim() const { return engine::Random().Pick(_easyList); }
  const HoopTemplate& GetNormalRim() const { return engine::Random().Pick(_normalList); }
  const HoopTemplate& GetHardRim() const { return engine::Random().Pick(_hardList); }
  const HoopTemplate& GetExpertRim() const { return engine::Random().Pick(_expertList); }
};

// Keeps a row of hoops standing ahead of the ball, harder and further apart in height as the run goes on.
class RimGenerator : public engine::Component {
 public:
  engine::Handle<engine::Object> _ball;
  HoopTemplate _firstRimPrefabs;
  GameplayData _data;
  float _gamBetweenRim = 4;
  float _rimOffset = 1.25f;
  float minMaxYPos = 2;  // the top of the range of heights

 private:
  static constexpr float _ballDistanceFromLastRim = 20;

  void OnStart() override;
  void OnFrame() override;
  void SelectRim();
  void PlaceRim();

  HoopTemplate _selectedRim;
  engine::Vec2 _lastHoopPosition{0};  // where the next hoop will stand
  int _rimSpawnIndex = 0;
};

}  // namespace winghoop
