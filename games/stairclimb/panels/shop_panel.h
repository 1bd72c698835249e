#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "games/stairclimb/assets/manager_vars.h"
#include "games/stairclimb/events/event_center.h"

namespace StairClimb {

// A row of skins to drag sideways. The one in the middle can be bought with diamonds, and then selected.
class ShopPanel : public EventListener {
 public:
  static constexpr float kItemPitch = 160;

  engine::Handle<engine::Object> startPanel;
  engine::Event<> bought;  // for effects

  int SelectIndex() const { return selectIndex; }

 private:
  void OnWake() override;
  void OnStart() override { Init(); }
  void OnFrame() override;

  void Show() { Owner().SetActive(true); }
  void Init();
  void Snap();
  void SetItemSize(int index);
  void RefreshUI(int index);
  engine::Object& PictureOf(int index) const { return *parent->Owner().Child(index)->Child(0); }

  void OnBuyButtonClick();
  void OnSelectButtonClick();
  void OnBackButtonClick();
  void ReturnToStart();

  engine::Handle<ManagerVars> vars;
  int selectIndex = 0;
  engine::Handle<engine::Box> parent;  // the row
  engine::Handle<engine::Text> txt_Name;
  engine::Handle<engine::Text> txt_Diamond;
  engine::Handle<engine::Button> btn_Back;
  engine::Handle<engine::Button> btn_Select;
  engine::Handle<engine::Button> btn_Buy;
  engine::Handle<engine::Text> price_;
  engine::Tween snap_;
};

}  // namespace StairClimb
