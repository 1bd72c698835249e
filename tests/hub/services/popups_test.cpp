/*
 * Tests two popups of the main menu: the notice of a newer release and the list of other apps. For
 * the first, the hub is launched against a loopback server playing the store's release service,
 * and a wrapper around the web client shows when the answer is in. The release's version code and
 * name then decide between no popup, one that can be put off and one that leads to the store. For
 * the second, the popup is opened from the menu controller, and its entries, links and scrolling
 * are checked.
 */
#include "hub/core/menu/main_menu_controller.h"
#include "hub/services/more_games/more_game_pup_up.h"
#include "hub/services/update/check_update.h"
#include "tests/hub/services/services_fixture.h"
#include "tests/platform/support/loopback_server.h"

namespace hub {
namespace {

using platform::AppStores;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing_support::LoopbackServer;

// Both tokens contain "hush", so one search of the log in ~Update covers the two of them.
const std::string kMyketToken = "myket-hush";
const std::string kBazarToken = "bazar.hush.hush";

class Update : public HubServices {
 protected:
  // The installed version is 41, so a release with code 42 counts as newer and one with 41 does
  // not.
  Update() {
    settings.versionCode = 41;
    settings.store = AppStores::myket;
    settings.caFile = server.CertificateFile();
    settings.myket = {.pageUrl = "myket://page", .releases = {server.Host(), kMyketToken}};
    settings.bazar = {.pageUrl = "bazaar://page", .releases = {server.Host(), kBazarToken}};
  }
  ~Update() override { EXPECT_FALSE(Logged("hush")); }

  // The real client, noting its latest call so that a test knows when the check is over.
  class Tapped final : public platform::Http {
   public:
    Tapped(std::unique_ptr<Http> client, std::shared_ptr<const platform::HttpCall>& latest)
        : client_(std::move(client)), latest_(latest) {}
    std::shared_ptr<const platform::HttpCall> Send(const platform::HttpRequest& request) override {
      return latest_ = client_->Send(request);
    }

   private:
    std::unique_ptr<Http> client_;
    // Refers to the fixture's own pointer, so the test sees a new call as soon as Send returns.
    std::shared_ptr<const platform::HttpCall>& latest_;
  };

  // The wrapper goes in during Launch, ahead of the check it has to observe. The Step must send
  // the request: before a first call latest is null, and on a relaunch it still holds the previous
  // call with its answer, which would end the wait at once.
  void LaunchOn(LoopbackServer::Reply reply) {
    server.Answer("/", std::move(reply));
    Launch([&] { services->web = std::make_unique<Tapped>(std::move(services->web), latest); });
    Step();
    StepUntil([&] { return latest->answer.has_value(); });
    Step(kSecond / 2);
  }

  // Both arguments are pasted in as raw JSON, so a text needs its own quotes and a caller can also
  // pass [] or {}.
  static LoopbackServer::Reply Myket(const std::string& code, const std::string& name) {
    return {.body =
                R"({"releases": [{"versions": [{"versionCode": )" + code + R"(, "versionNumber": )" + name + "}]}]}"};
  }

  LoopbackServer server;
  std::shared_ptr<const platform::HttpCall> latest;
};

TEST_F(Update, MyketIsAskedExactlyAndLaterClosesThePopup) {
  LaunchOn(Myket("42", R"("1.4.7")"));
  LoopbackServer::Request request = server.Requests().back();
  EXPECT_EQ(request.method + " " + request.target,
            "GET /api/partners/applications/com.zentrova.brainplaycrate/release-bundle?status=3&offset=0&limit=1");
  EXPECT_EQ(request.headers["X-Access-Token"], kMyketToken);
  // The name "1.4.7" is logged as 7, its last part. This popup can be put off, while the one for
  // "2.0.1000" below cannot.
  EXPECT_TRUE(Logged("versionCode Myket:42\nversionname Myket:7\nGetVersionCode editor: 41/42"));

  EXPECT_FALSE(CanTap("WingHoop"));
  Tap("UpdateLater");
  Step(kSecond / 2);
  EXPECT_TRUE(CanTap("WingHoop"));
}

TEST_F(Update, BazarIsAskedExactlyAndAForcedUpdateLeadsOnlyToTheStore) {
  settings.store = AppStores::bazar;
  // The code comes as a string and the name has quotes inside its quotes, and both must still be
  // read.
  LaunchOn({.body = R"({"release": {"packages": [{"version_code": "42", "version_name": "\"2.0.1000\""}]}})"});
  LoopbackServer::Request request = server.Requests().back();
  EXPECT_EQ(request.method + " " + request.target, "GET /v1/apps/releases/last-published");
  EXPECT_EQ(request.headers["CAFEBAZAAR-PISHKHAN-API-SECRET"], kBazarToken);

  EXPECT_FALSE(CanTap("UpdateLater"));
  EXPECT_FALSE(CanTap("Language"));
  Tap("UpdateNow");
  EXPECT_THAT(openedLinks, ElementsAre("bazaar://page"));
  EXPECT_TRUE(app->HasQuit());
}

TEST_F(Update, NoPopupWithoutAUsableNewerRelease) {
  // In turn: the installed version itself, a name whose last part is not a number, a name and a
  // code of the wrong type, a code too big for a 32-bit int, a failed request, an empty body, two
  // wrong shapes, and brackets that never close.
  const LoopbackServer::Reply replies[] = {Myket("41", R"("2.0.1000")"),
                                           Myket("42", R"("2.0.beta")"),
                                           Myket("42", "[]"),
                                           Myket("{}", R"("2.1")"),
                                           Myket("99999999999", R"("2.1")"),
                                           {.status = 500, .body = "no such token: " + kMyketToken},
                                           {.body = ""},
                                           {.body = R"({"releases": []})"},
                                           {.body = R"({"releases": {"versions": 3}})"},
                                           {.body = std::string(100'000, '[')}};
  for (const auto& reply : replies) {
    LaunchOn(reply);
    // An open popup would cover the game's button, so being able to tap it shows that there is
    // none.
    EXPECT_TRUE(CanTap("WingHoop")) << reply.body.substr(0, 100);
  }
}

TEST_F(Update, AnUnknownInstalledVersionIsNotOutdated) {
  // The unknown version is -1, which a plain comparison with 42 would take for outdated.
  settings.versionCode = CheckUpdate::kUnknownVersion;
  LaunchOn(Myket("42", R"("2.0.1000")"));
  EXPECT_TRUE(Logged("GetVersionCode editor: -1/42"));
  EXPECT_TRUE(CanTap("WingHoop"));
}

TEST_F(Update, ThePlaystoreAndAStoreWithoutItsTokenAreNotAsked) {
  // Without its token Myket must make no web call, even though its host is still set.
  settings.myket.releases.token.clear();
  for (const AppStores store : {AppStores::playstore, AppStores::myket}) {
    settings.store = store;
    Launch();
    EXPECT_THAT(Calls("web"), IsEmpty());
  }
}

class MoreGames : public HubServices {
 protected:
  MoreGames() {
    settings.store = AppStores::myket;
    // An entry for a different store, there to show that the list follows the store setting.
    settings.playstore.moreGames = {{"Icons/OrbMeld", "Elsewhere", "https://elsewhere.example"}};
    for (const std::string name : {"A", "B", "C", "D", "E", "F"}) {
      settings.myket.moreGames.push_back({"No/such/icon", name, "myket://" + name});
    }
    Launch();
  }

  void Open() {
    MainMenuController::Instance->MoreGameBTN();
    Step(kSecond);
  }

  static MoreGamePupUp& Popup() { return *MainMenuController::Instance->moreGamePupUp; }
  static float Position() { return Popup().moreGameScrollView->NormalizedPosition(); }
};

TEST_F(MoreGames, ListsThisStoresAppsAndOpensTheirLinks) {
  Open();
  EXPECT_THAT(Texts(), testing::AllOf(Contains("A"), Not(Contains("Elsewhere"))));
  Tap("MoreGame");
  EXPECT_THAT(openedLinks, ElementsAre("myket://A"));
}

TEST_F(MoreGames, ScrollsByItselfUntilTouchedAndStartsOverWhenReopened) {
  for (int showing = 0; showing < 2; ++showing) {
    Open();
    // With the second spent in Open, five seconds of scrolling reach the middle. The second
    // showing gets there in the same time only if it starts from the beginning again, and six
    // children rather than twelve show that entries are not added twice.
    Step(4 * kSecond);
    EXPECT_NEAR(Position(), 0.5, 0.01);
    EXPECT_EQ(Popup().content->ChildCount(), 6);

    // A touch stops the scrolling, so a further second leaves the position where it was.
    TapAt({540, 1500});
    Step(kSecond);
    EXPECT_NEAR(Position(), 0.5, 0.01);
    Tap("MoreGamesClose");
    Step(kSecond / 2);
    EXPECT_TRUE(CanTap("WingHoop"));
  }
}

}  // namespace
}  // namespace hub
