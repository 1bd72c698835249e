#pragma once

#include "games/stairclimb/events/event_center.h"

namespace StairClimb {

// The start screen.
class MainPanel : public EventListener {
 public:
  engine::Handle<engine::Object> header;  // shown once play starts
  engine::Handle<engine::Object> startPanel;
  engine::Handle<engine::Object> storePanel;

  void OnStartButtonClick();
  void OnShopButtonClick();
  void OnResetButtonClick();
  void Sound();

 private:
  void OnWake() override;
  void OnStart() override;

  void Show() { Owner().SetActive(true); }
  // The climber behind the panel shows the skin itself.
  void ChangeSkin(int /*skinIndex*/) {}
};

}  // namespace StairClimb
