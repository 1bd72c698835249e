/*
 * Lets the player slide a row of skins and buy or select the one in the middle. OnWake finds the
 * controls and hides the panel, and Init builds the row from ManagerVars. From then on the row's
 * offset decides: OnFrame turns it into selectIndex, and the sizes, labels and click handlers
 * follow that index. Purchases and the choice go through GameManager.
 */
#include "games/stairclimb/panels/shop_panel.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "games/stairclimb/climb/game_manager.h"
#include "hub/core/language/tr.h"

namespace StairClimb {

using namespace engine;

namespace {

constexpr float kRowHeight = 302;
constexpr float kSelectedSize = 160;
constexpr float kOtherSize = 80;
constexpr float kSnapSeconds = 0.2f;
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

// Skin 0 rests at offset 0 and each later one a pitch further left, so skin 3 is centred at -480.
float RowOffsetFor(int index) { return -ShopPanel::kItemPitch * static_cast<float>(index); }

}  // namespace

void ShopPanel::OnWake() {
  Listen(EventDefine::ShowShopPanel, &ShopPanel::Show);
  vars = ManagerVars::GetManagerVars();
  parent = Owner().FindChild("ScroolRect/Parent")->Get<Box>();
  txt_Name = Owner().FindChild("txt_Name")->Get<Text>();
  txt_Diamond = Owner().FindChild("Header/Diamond/Text")->Get<Text>();
  btn_Back = Owner().FindChild("Header/btn_Back")->Get<Button>();
  btn_Select = Owner().FindChild("btn_Select")->Get<Button>();
  btn_Buy = Owner().FindChild("btn_Buy")->Get<Button>();
  price_ = btn_Buy->Owner().GetInChildren<Text>(Search::All);
  Subscribe(btn_Back->clicked, &ShopPanel::OnBackButtonClick);
  Subscribe(btn_Select->clicked, &ShopPanel::OnSelectButtonClick);
  Subscribe(btn_Buy->clicked, &ShopPanel::OnBuyButtonClick);

  // A mouse wheel drags the row too, and lifts no finger.
  ScrollView& view = *Owner().FindChild("ScroolRect")->Get<ScrollView>();
  // Without the cancel, a running snap would go on pulling the row against the drag.
  Subscribe(view.dragBegan, [this] { snap_.Cancel(); });
  Subscribe(view.dragEnded, &ShopPanel::Snap);
  Owner().SetActive(false);
}

void ShopPanel::Init() {
  const GameManager& game = *GameManager::Instance;
  // The two extra pitches leave an empty place at either end: with 4 skins the row is 960 wide and
  // the items sit at 160 to 640.
  parent->size = {static_cast<float>(vars->SkinCount() + 2) * kItemPitch, kRowHeight};
  for (int i = 0; i < vars->SkinCount(); ++i) {
    // PictureOf finds a skin by child number, so the row's children must stand in skin order with
    // nothing before them.
    Object& item = Spawn(vars->skinChooseItemPre, {.parent = parent->Owner()});
    item.Get<Box>()->offset = {kItemPitch * static_cast<float>(1 + i), 0};
    Image& picture = *PictureOf(i).Get<Image>();
    picture.art = vars->skinSpriteList[i];
    picture.color = game.GetSkinUnlocked(i) ? kWhite : kLockedTint;
  }
  parent->offset.x = RowOffsetFor(game.GetCurrentSelectedSkin());
}

void ShopPanel::OnFrame() {
  // An offset of -330 gives 2.06 and so skin 2. The clamp covers a row pulled past its ends. This
  // comes before Snap, which slides to the new index.
  selectIndex = std::clamp(RoundToInt(parent->offset.x / -kItemPitch), 0, vars->SkinCount() - 1);
  if (input::Released()) Snap();
  SetItemSize(selectIndex);
  RefreshUI(selectIndex);
}

void ShopPanel::Snap() {
  // A release and the end of a drag can both lead here, and only one slide may move the row.
  snap_.Cancel();
  snap_ = SlideTo(parent, {RowOffsetFor(selectIndex), 0}, kSnapSeconds);
}

void ShopPanel::SetItemSize(int index) {
  for (int i = 0; i < vars->SkinCount(); ++i) {
    PictureOf(i).Get<Box>()->size = Vec2(i == index ? kSelectedSize : kOtherSize);
  }
}

void ShopPanel::RefreshUI(int index) {
  const bool unlocked = GameManager::Instance->GetSkinUnlocked(index);
  txt_Name->text = vars->skinNameList[index];
  txt_Diamond->text = std::to_string(GameManager::Instance->GetAllDiamond());
  btn_Select->Owner().SetActive(unlocked);
  btn_Buy->Owner().SetActive(!unlocked);
  price_->text = std::to_string(vars->skinPrice[index]);
}

void ShopPanel::OnBuyButtonClick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  GameManager& game = *GameManager::Instance;
  // RefreshUI wrote this label for the same selectIndex, so it is the price of the skin in the
  // middle. It must stay a bare number, as stoi throws on text without one.
  const int price = std::stoi(price_->text);
  if (game.GetAllDiamond() < price) {
    EventCenter::Broadcast(EventDefine::Hint, hub::Tr("STAIRCLIMB_TOO_FEW_DIAMONDS"));
    log::Info("钻石不足，不能购买");
    return;
  }
  game.UpdateAllDiamond(-price);
  game.SetSkinUnloacked(selectIndex);
  PictureOf(selectIndex).Get<Image>()->color = kWhite;
  bought();
}

void ShopPanel::OnSelectButtonClick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  EventCenter::Broadcast(EventDefine::ChangeSkin, selectIndex);
  GameManager::Instance->SetSelectedSkin(selectIndex);
  ReturnToStart();
}

void ShopPanel::OnBackButtonClick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  ReturnToStart();
}

void ShopPanel::ReturnToStart() {
  EventCenter::Broadcast(EventDefine::ShowMainPanel);
  startPanel->SetActive(true);
  Owner().SetActive(false);
}

}  // namespace StairClimb
