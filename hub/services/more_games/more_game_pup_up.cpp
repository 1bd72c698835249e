/*
 * Fills a strip with the games listed for the build's store and slides its panel in and out. While
 * shown, the strip moves from start to end by itself until a touch stops it. Closing ends in Hide,
 * which rewinds everything for the next opening.
 */
#include "hub/services/more_games/more_game_pup_up.h"

#include "engine/animation/tween.h"
#include "engine/frame/time.h"
#include "engine/input/feed.h"
#include "hub/services/outside.h"

namespace hub {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kAutoScrollSeconds = 10;

engine::Tween SlideToHeight(engine::Box& panel, float height) {
  // Drops a slide still under way, so that opening and closing in quick succession do not pull the
  // panel both ways.
  engine::CancelTweens(panel.Owner());
  return engine::SlideTo(panel, {panel.offset.x, height}, kSlideSeconds);
}

}  // namespace

void MoreGamePupUp::OnStart() {
  moreGameData = ListOfThisStore();
  for (const MoreGameData& game : moreGameData) {
    engine::Spawn(itemTemplate, {.parent = content}).FillData(game.GameIcon, game.GameName, game.GameUrl);
  }
}

void MoreGamePupUp::OnFrame() {
  if (autoScroll < 1 && isAutoScroll) {
    // The progress runs from 0 to 1 in 10 seconds: a frame of 0.02 seconds adds 0.002. The last
    // step can overshoot 1, hence the clamp below.
    autoScroll += engine::time::Delta() / kAutoScrollSeconds;
    moreGameScrollView->SetNormalizedPosition(engine::Clamp01(autoScroll));
  }
  // The popup covers the games, whose view of the touches leaves out those on it.
  if (!engine::input::RawTouches().empty()) isAutoScroll = false;
}

void MoreGamePupUp::ShowMoreGamePupUp() {
  Owner().SetActive(true);
  SlideToHeight(*moreGamePanel, panelPosition->offset.y);
}

void MoreGamePupUp::CloseMoreGamePupUp() {
  // Hiding waits for the end of the slide, as an inactive popup would vanish at once.
  SlideToHeight(*moreGamePanel, 0).OnComplete(*this, [this] { Hide(); });
}

void MoreGamePupUp::Hide() {
  Owner().SetActive(false);
  isAutoScroll = true;
  moreGameScrollView->SetNormalizedPosition(0);
  autoScroll = 0;
}

const std::vector<MoreGameData>& MoreGamePupUp::ListOfThisStore() const {
  switch (BuildSettings().store) {
    case platform::AppStores::myket: return myketGameData;
    case platform::AppStores::bazar: return bazarGameData;
    case platform::AppStores::playstore: break;
  }
  return googlePlayGameData;
}

}  // namespace hub
