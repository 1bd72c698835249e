/*
 * Plays the part of both ad networks on the desktop, over one Stage that they share. Each request
 * or show is written to the journal, and its callbacks go through the answer queue, so they run in
 * a later Deliver and not inside the call. A full-screen ad passes through Stage::Play to the
 * screen, and its end returns by the same queue. Without fill in the settings, or without a
 * screen, requests end in an error and nothing reaches the screen. The services' journal, queue
 * and settings are held by reference and must outlive the networks.
 */
#include "platform/desktop/ad_networks.h"

#include <map>
#include <set>
#include <utility>

namespace platform {
namespace {

using Format = AdScreen::Format;

const std::string kNoFill = "No fill";

// What the networks share: one strip for the banner, and room for one full-screen ad.
class Stage {
 public:
  Stage(Services& services, std::shared_ptr<AdScreen> screen)
      : journal(services.journal), answers_(services.answers), screen_(std::move(screen)) {}

  Journal& journal;

  bool HasScreen() const { return screen_ != nullptr; }
  bool IsBusy() const { return busy_; }

  // Calls back at the start of the next frame.
  template <class Callback, class... Args>
  void Answer(Callback callback, Args... args) {
    // The callback and its arguments are copied, since they run after the caller has returned. An
    // empty callback posts nothing.
    if (callback) answers_.Post([=] { callback(args...); });
  }

  void SetBanner(const void* owner, bool visible) {
    const bool wasVisible = !bannerOwners_.empty();
    if (visible) {
      bannerOwners_.insert(owner);
    } else {
      bannerOwners_.erase(owner);
    }
    // True only when the strip went from no owner to one, or back. If both networks show a banner
    // and one hides its own, the strip stays; it goes when the second leaves. Hiding what was
    // never shown does not touch the screen, which may then be null.
    if (wasVisible == bannerOwners_.empty()) screen_->SetBannerVisible(!wasVisible);
  }

  void Play(Format format, std::function<void()> onReward, std::function<void()> onClosed) {
    // Set before the screen is called and held until the queued answer runs, so that no second ad
    // can start in between.
    busy_ = true;
    screen_->ShowFullScreen(format, [=, this](bool watchedToTheEnd) {
      // Queued here as well, so that a screen which calls back at once still does not run the
      // callbacks inside the show.
      answers_.Post([=, this] {
        // Cleared before the callbacks, so that `onClosed` can already show the next ad.
        busy_ = false;
        if (watchedToTheEnd && format == Format::RewardedVideo && onReward) onReward();
        if (onClosed) onClosed();
      });
    });
  }

 private:
  AnswerQueue& answers_;
  std::shared_ptr<AdScreen> screen_;
  // The addresses serve only as identities and are never followed.
  std::set<const void*> bannerOwners_;
  bool busy_ = false;
};

const char* NameOf(Format format) { return format == Format::Interstitial ? "interstitial" : "rewarded"; }

class DesktopAd final : public FullScreenAd {
 public:
  DesktopAd(Stage& stage, Format format) : stage_(stage), format_(format) {}
  // Uses the stage, which the ad holds by plain reference: the ad must be gone before the networks
  // let go of the stage.
  ~DesktopAd() override { stage_.journal.Record("admob destroy {}", NameOf(format_)); }

  bool CanShow() const override { return !spent_ && !stage_.IsBusy(); }

  void Show(std::function<void()> onReward, std::function<void()> onClosed) override {
    // A refused show calls neither callback, so a caller that waits for the close has to ask
    // CanShow first.
    if (!CanShow()) return;
    spent_ = true;
    stage_.journal.Record("admob show {}", NameOf(format_));
    stage_.Play(format_, std::move(onReward), std::move(onClosed));
  }

 private:
  Stage& stage_;
  Format format_;
  bool spent_ = false;
};

class DesktopBanner final : public BannerView {
 public:
  // Whether it fills is settled when the banner is created; a full-screen ad settles it when its
  // load is answered.
  DesktopBanner(Stage& stage, std::string unitId, bool fill) : stage_(stage), unitId_(std::move(unitId)), fill_(fill) {}

  ~DesktopBanner() override {
    stage_.journal.Record("admob destroy banner");
    // Takes the address out of the owners; left in, it would keep the strip visible with no banner
    // behind it.
    stage_.SetBanner(this, false);
  }

  void Load(std::function<void()> onLoaded, std::function<void(const std::string&)> onFailed) override {
    stage_.journal.Record("admob load banner {}", unitId_);
    if (!fill_) return stage_.Answer(onFailed, kNoFill);
    loaded_ = true;
    // The strip appears now, a little before `onLoaded` runs. After an earlier Hide it stays dark
    // until Show.
    Refresh();
    stage_.Answer(onLoaded);
  }

  void Show() override {
    stage_.journal.Record("admob show banner");
    hidden_ = false;
    Refresh();
  }

  void Hide() override {
    stage_.journal.Record("admob hide banner");
    hidden_ = true;
    Refresh();
  }

 private:
  void Refresh() { stage_.SetBanner(this, loaded_ && !hidden_); }

  Stage& stage_;
  std::string unitId_;
  bool fill_;
  bool loaded_ = false;
  bool hidden_ = false;
};

class DesktopAdMob final : public AdMob {
 public:
  DesktopAdMob(std::shared_ptr<Stage> stage, const AdMobSettings& settings)
      : stage_(std::move(stage)), settings_(settings) {}

  void Initialize() override { stage_->journal.Record("admob initialize"); }

  void LoadInterstitial(const std::string& unitId, OnLoad onLoad) override {
    Load(Format::Interstitial, unitId, std::move(onLoad));
  }

  void LoadRewarded(const std::string& unitId, OnLoad onLoad) override {
    Load(Format::RewardedVideo, unitId, std::move(onLoad));
  }

  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override {
    return std::make_unique<DesktopBanner>(*stage_, unitId, Fills());
  }

 private:
  bool Fills() const { return settings_.fill && stage_->HasScreen(); }

  void Load(Format format, const std::string& unitId, OnLoad onLoad) {
    stage_->journal.Record("admob load {} {}", NameOf(format), unitId);
    // Wrapped in a std::function because Answer tests its callback, which a capturing lambda does
    // not allow. The ad is made only on delivery, since a unique_ptr could not be captured in a
    // function that must be copyable. `onLoad` is called unchecked and must not be empty.
    stage_->Answer(std::function([this, format, onLoad] {
      if (!Fills()) return onLoad(nullptr, kNoFill);
      onLoad(std::make_unique<DesktopAd>(*stage_, format), "");
    }));
  }

  std::shared_ptr<Stage> stage_;
  // A reference, so a changed `fill` counts from the next answer on.
  const AdMobSettings& settings_;
};

class DesktopTapsell final : public TapsellPlus {
 public:
  DesktopTapsell(std::shared_ptr<Stage> stage, const TapsellSettings& settings)
      : stage_(std::move(stage)), settings_(settings) {}

  void Initialize(const std::string&, OnMessage onSuccess, OnMessage) override {
    stage_->journal.Record("tapsell initialize");
    stage_->Answer(onSuccess, std::string("Tapsell"));
  }

  void RequestRewardedVideoAd(const std::string& zoneId, OnAd onResponse, OnMessage onError) override {
    Request("rewarded", zoneId, onResponse, onError);
  }

  void ShowRewardedVideoAd(const std::string& responseId, ShowCallbacks callbacks) override {
    ShowFullScreen(Format::RewardedVideo, responseId, callbacks);
  }

  void RequestInterstitialAd(const std::string& zoneId, OnAd onResponse, OnMessage onError) override {
    Request("interstitial", zoneId, onResponse, onError);
  }

  void ShowInterstitialAd(const std::string& responseId, ShowCallbacks callbacks) override {
    ShowFullScreen(Format::Interstitial, responseId, callbacks);
  }

  void RequestStandardBannerAd(const std::string& zoneId, BannerSize, OnAd onResponse, OnMessage onError) override {
    Request("banner", zoneId, onResponse, onError);
  }

  void ShowStandardBannerAd(const std::string& responseId, Gravity, Gravity, ShowCallbacks callbacks) override {
    // A banner needs no room on the stage, so it opens even while a full-screen ad is showing.
    if (Open("banner", responseId, callbacks)) stage_->SetBanner(this, true);
  }

  void HideStandardBannerAd() override {
    stage_->journal.Record("tapsell hide banner");
    stage_->SetBanner(this, false);
  }

 private:
  void Request(std::string_view kind, const std::string& zoneId, const OnAd& onResponse, const OnMessage& onError) {
    stage_->journal.Record("tapsell request {} {}", kind, zoneId);
    if (!settings_.fill || !stage_->HasScreen()) return stage_->Answer(onError, kNoFill);
    // One count serves all kinds: a rewarded request and then an interstitial one give
    // "rewarded-1" and "interstitial-2".
    const Ad ad{fmt::format("{}-{}", kind, ++responses_), zoneId};
    unspent_[ad.responseId] = ad;
    stage_->Answer(onResponse, ad);
  }

  // Spends the response id and reports the opening, or the error.
  std::optional<Ad> Open(std::string_view kind, const std::string& responseId, const ShowCallbacks& callbacks,
                         bool hasRoom = true) {
    stage_->journal.Record("tapsell show {} {}", kind, responseId);
    // Taken out before the room is looked at, so an id refused because another ad is showing is
    // spent as well, and the caller has to request a new ad.
    const auto held = unspent_.extract(responseId);
    if (!held || !hasRoom) {
      stage_->Answer(callbacks.onShowError, std::string(held ? "Another ad is showing" : "Unknown response id"));
      return std::nullopt;
    }
    // Posted before ShowFullScreen starts to play, so the opening arrives ahead of the reward and
    // the close.
    stage_->Answer(callbacks.onAdOpened, held.mapped());
    return held.mapped();
  }

  void ShowFullScreen(Format format, const std::string& responseId, const ShowCallbacks& callbacks) {
    const std::optional<Ad> ad = Open(NameOf(format), responseId, callbacks, !stage_->IsBusy());
    // The ad was copied out of `unspent_`, so the callbacks can still name it after its entry is
    // gone.
    if (ad) stage_->Play(format, Bound(callbacks.onAdRewarded, *ad), Bound(callbacks.onAdClosed, *ad));
  }

  static std::function<void()> Bound(const OnAd& callback, const Ad& ad) {
    // Stays empty, so that Play skips it. A lambda round an empty callback would pass Play's test
    // and throw when called.
    if (!callback) return {};
    return [=] { callback(ad); };
  }

  std::shared_ptr<Stage> stage_;
  const TapsellSettings& settings_;
  std::map<std::string, Ad> unspent_;
  int responses_ = 0;
};

}  // namespace

void InstallAdNetworks(Services& services, std::shared_ptr<AdScreen> screen) {
  // One stage for both, so an ad of one network blocks a full-screen ad of the other. It lives
  // until the last network releases it.
  const auto stage = std::make_shared<Stage>(services, std::move(screen));
  services.adMob = std::make_unique<DesktopAdMob>(stage, services.settings.adMob);
  services.tapsell = std::make_unique<DesktopTapsell>(stage, services.settings.tapsell);
}

}  // namespace platform
