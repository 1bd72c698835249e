/*
 * Fills one entry with a game's icon, name and link, keeps it pulsing, and opens the link on a
 * click.
 */
#include "hub/services/more_games/more_game_item.h"

#include "engine/animation/tween.h"
#include "hub/core/language/game_multi_lang.h"
#include "hub/services/outside.h"

namespace hub {
namespace {

constexpr engine::Vec3 kPulseScale{1.05f, 1.05f, 1};
constexpr float kPulseSeconds = 0.8f;

}  // namespace

void MoreGameItem::FillData(engine::Art image, std::string name, std::string url) {
  gameIconImage->art = std::move(image);
  // The typeface is fetched as the entry is filled, so a later change of font does not reach it by
  // itself.
  gameNameText->text = std::move(name);
  gameNameText->SetTypeface(GameMultiLang::LoadFont());
  moreGameUrl = std::move(url);
}

void MoreGameItem::OnGameClick() { Device().OpenUrl(moreGameUrl); }

void MoreGameItem::OnStart() { engine::ScaleTo(Owner(), kPulseScale, kPulseSeconds).PingPong(); }

}  // namespace hub
