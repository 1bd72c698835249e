/*
 * Builds the SceneLoader together with the header and the loading screen, and gives it handles to
 * their parts and the store links from the settings. Both overlays are created from the loader's
 * own object. The header starts disabled. LoadingDress takes the loading screen's colours and
 * title from the registry in each late frame, so the loader needn't pass them on.
 */
#include "hub/core/layout/loader_screens.h"

#include <cmath>

#include "hub/core/canvas_order.h"
#include "hub/core/language/tr.h"
#include "hub/core/layout/game_theme.h"
#include "hub/core/loader/header_tab_canvas.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/menu/safe_area.h"
#include "hub/core/menu/ui_gradient.h"
#include "hub/look/look.h"
#include "hub/services/outside.h"

namespace hub {
namespace {

using namespace engine;

constexpr float kHeaderShadowHeight = 14;
constexpr Vec2 kHeaderButtonSize{168, look::kHeaderHeight};
constexpr float kHeaderTitleSize = 66;

constexpr Vec2 kLoadingIconOffset{0, 230};
constexpr float kBobHeight = 14;
constexpr float kBobsPerSecond = 1.2f;

// Dresses the loading screen in the colours and title of what is being loaded, and keeps its icon afloat.
class LoadingDress : public Component {
 public:
  Handle<Image> backdrop, track, bar;
  Handle<Text> title, percent;
  Handle<Box> icon;

 private:
  void OnLateFrame() override {
    const GameDataCard& registry = Registry();
    // The menu takes the hub's own paper and ink, while a game's loading screen takes the colours
    // of its card.
    const bool toMenu = registry.ActiveGameName == kMenuSceneName;
    const Color textColor = toMenu ? look::kInk : registry.GetActiveTextGameColor();
    backdrop->color = toMenu ? look::kPaper : registry.GetActiveBaseGameColor();
    title->color = percent->color = bar->color = textColor;
    track->color = textColor.WithAlpha(0.2f);
    // The menu's scene name goes through TitleKey too, so the language table needs a text under
    // that name in upper case. Without it, the lookup would log an error in every frame.
    title->text = Tr(TitleKey(registry.ActiveGameName));
    // Swings the icon between 230 - 14 = 216 and 230 + 14 = 244, 1.2 times a second. Real time
    // keeps it moving while the game's time stands still.
    icon->offset.y = kLoadingIconOffset.y + kBobHeight * std::sin(time::RealNow() * kBobsPerSecond * 2 * kPi);
  }
};

// Returns the button's icon.
Image& HeaderButton(Object& bar, std::string name, Vec2 side, std::string_view art, SceneLoader& loader,
                    void (SceneLoader::*action)()) {
  const Place place = Place::Against(side, {0, 0}, kHeaderButtonSize);
  Button& button = look::BareButton(bar, std::move(name), place, OverGameTheme());
  button.clicked.Add(loader, action);
  return look::Picture(button.Owner(), "Icon", Place::Centered({88, 88}), art);
}

void HeaderShadow(Object& bar) {
  // The negative offset hangs the strip just below the bar, where the gradient fades it from 0.2
  // to nothing.
  Image& shadow = NewImage(bar, "Shadow", Place::BottomBar(kHeaderShadowHeight, -kHeaderShadowHeight), {});
  UIGradient& gradient = shadow.Owner().Add<UIGradient>();
  gradient.m_color1 = look::kInk.WithAlpha(0.2f);
  gradient.m_color2 = look::kInk.WithAlpha(0);
}

void Header(SceneLoader& loader) {
  Canvas& canvas = NewOverlay(loader.Owner(), "Header", CanvasOrder::kHeader);
  canvas.SetEnabled(false);
  loader.headerCanvas = canvas;
  Object& safe = NewBox(canvas.Owner(), "SafeArea", Place::Fill());
  // The whole bar is built inside this box, so the header follows when the SafeArea adjusts it.
  safe.Add<SafeArea>().SafeRects = {safe.Get<Box>()};

  loader.headerBack = NewImage(safe, "Bar", Place::TopBar(look::kHeaderHeight), {});
  // Keeps a touch on the bar, beside its buttons, from reaching the scene beneath.
  loader.headerBack->takesTouches = true;
  Object& bar = loader.headerBack->Owner();
  HeaderShadow(bar);

  // Leaves a button's width of 168 free on both sides, so that the title's box doesn't run under
  // the buttons.
  const Place between = Place::Fill({.left = kHeaderButtonSize.x, .right = kHeaderButtonSize.x});
  loader.headerTitleText = look::Title(bar, "Title", between, "", look::kInk, kHeaderTitleSize);
  canvas.Owner().Add<HeaderTabCanvas>().headerTitleText = loader.headerTitleText;

  loader.menuSprite = HeaderButton(bar, "HeaderBack", anchor::kLeft, look::icon::kBack, loader, &SceneLoader::ExitBTN);
  // HeaderButton returns the icon, which sits directly under the button, so its parent is the
  // button's object. The two buttons on the right are reached in the same way.
  loader.menuBtn = loader.menuSprite->Owner().Parent();
  loader.leaderboardSprite = HeaderButton(bar, "HeaderLeaderboard", anchor::kRight, look::icon::kLeaderboard, loader,
                                          &SceneLoader::LoadLeaderboard);
  loader.LeaderBoardBtn = loader.leaderboardSprite->Owner().Parent();
  // Has the same place at the right edge as the leaderboard button, so only one of the two should
  // show at a time.
  loader.moreGamesBtn =
      HeaderButton(bar, "HeaderMoreGames", anchor::kRight, look::icon::kGrid, loader, &SceneLoader::MoreGames)
          .Owner()
          .Parent();
}

void LoadingBar(Object& screen, SceneLoader& loader, LoadingDress& dress) {
  // White is only a start for the track and the bar, as LoadingDress recolours them.
  dress.track = look::Pill(screen, "Progress", Place::Centered({640, 36}, {0, -370}), kWhite);
  dress.bar = look::Pill(dress.track->Owner(), "Bar", Place::Fill(), kWhite);

  Slider& slider = dress.track->Owner().Add<Slider>();
  // The bar only displays progress, so the player can't drag it.
  slider.interactable = false;
  // Progress is given in percent: a value of 50 fills half of the 640 units.
  slider.max = 100;
  slider.fill = dress.bar->Get<Box>();
  loader.loadingSlider = slider;
  // Both hold the same text: the loader to write the number, the dress to colour it.
  loader.progressText = dress.percent = look::Label(screen, "Percent", Place::Centered({400, 80}, {0, -450}), "");
}

void LoadingScreen(SceneLoader& loader) {
  Object& screen = NewOverlay(loader.Owner(), "LoadingScreen", CanvasOrder::kLoadingScreen).Owner();
  loader.loadingCanvas = screen;
  LoadingDress& dress = screen.Add<LoadingDress>();

  dress.backdrop = NewImage(screen, "Backdrop", Place::Fill(), {.color = look::kPaper});
  // Keeps touches from reaching the scene behind while the loading screen shows.
  dress.backdrop->takesTouches = true;
  // The discs overlap, so white covers 1 - 0.9 * 0.9 = 19 percent within the smaller one and 10
  // percent in the rim of 85 units around it.
  for (const float diameter : {860.f, 690.f}) {
    look::Pill(screen, "Halo", Place::Centered(Vec2(diameter), kLoadingIconOffset), kWhite.WithAlpha(0.1f));
  }
  loader.iconImage = look::Picture(screen, "Icon", Place::Centered({620, 620}, kLoadingIconOffset), "Icons/LUDOMAX");
  // LoadingDress rewrites this box's vertical offset in each late frame, so a height set elsewhere
  // would be lost. To move the icon, change kLoadingIconOffset, which moves the halos too.
  dress.icon = loader.iconImage->Get<Box>();
  dress.title = look::Title(screen, "Title", Place::Centered({960, 150}, {0, -260}), "", look::kInk, 96);
  LoadingBar(screen, loader, dress);
}

// Copies the links of all three stores, whichever one the build is for, and leaves the choice to
// the loader.
void StoreLinks(SceneLoader& loader) {
  const platform::Settings& settings = BuildSettings();
  loader.googlePlayMoreAppsUrl = settings.playstore.moreAppsUrl;
  loader.googlePlayRateUrl = settings.playstore.rateUrl;
  loader.myketMoreAppsUrl = settings.myket.moreAppsUrl;
  loader.myketRateUrl = settings.myket.rateUrl;
  loader.bazarMoreAppsUrl = settings.bazar.moreAppsUrl;
  loader.bazarRateUrl = settings.bazar.rateUrl;
}

}  // namespace

// The loader comes first, because each step after it writes into its fields.
void BuildSceneLoader() {
  SceneLoader& loader = NewObject("SceneLoader").Add<SceneLoader>();
  Header(loader);
  LoadingScreen(loader);
  StoreLinks(loader);
}

}  // namespace hub
