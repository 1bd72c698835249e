/*
 * Drives the leaderboard screen through the running hub by tapping its controls and reading back
 * what the canvas shows. The first fixture submits runs and reads the board with the leaderboard
 * settings untouched; the second points them at a loopback HTTPS server whose replies the test
 * chooses, and also checks what that server received. Scores go out through APIManager, and
 * fetched rows come back through LeaderboardCanvas once its loading panel closes. Replies have to
 * be set before the tap or run that triggers the request. Network waits take real time and pass no
 * game time, so tests step frames separately for anything that animates or expires.
 */
#include "engine/frame/time.h"
#include "engine/input/feed.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/leaderboard/api_manager.h"
#include "hub/services/leaderboard/leaderboard_canvas.h"
#include "platform/desktop/https_client.h"
#include "tests/hub/services/services_fixture.h"
#include "tests/platform/support/loopback_server.h"
#include "tests/platform/support/silent_server.h"

namespace hub::Leaderboard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing_support::LoopbackServer;

// Several replies repeat this token back, so the log check in ~WebBoard also covers text that came
// from the server.
const std::string kToken = "7e57c0de7e57c0de";
// The id that appears in requests as game_setup_id=833 and in the path get_lbd/833.
constexpr int kWingHoop = 833;

class LocalBoard : public HubServices {
 protected:
  void Play() {
    Launch();
    OpenGame();
  }

  // The best score never falls: after runs of 12 and 7 it is still 12, while both runs are
  // submitted.
  void FinishRun(int score) {
    Registry().SetActiveGameBestScore(std::max(score, Registry().GetActiveGameBestScore()));
    APIManager::Instance->SetLeaderboardData(kWingHoop, score);
  }

  // The loading panel has to be active by the time Tap returns, because StepUntil tests its
  // condition before running a frame and would otherwise not wait at all. The Step afterwards lets
  // 30 frames of game time pass. If the wait times out, the ASSERT leaves StepUntil alone, and the
  // test carries on from here.
  void TapAndLoad(std::string_view control) {
    Tap(control);
    StepUntil([] { return !Panel().loadingPanel->IsActive(); });
    Step(kSecond / 2);
  }

  static LeaderboardCanvas& Panel() { return *LeaderboardCanvas::Instance; }
  static auto Items() { return Panel().leaderboardContent->GetAllInChildren<LeaderboardItem>(); }

  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& item : Items()) {
      rows.push_back(item->rankText->text + " " + item->usernameText->text + " " + item->scoreText->text);
    }
    return rows;
  }

  // The separators stay when a field is empty, so a user with a name but no rank or score reads "
  // me ".
  static std::string UserRow() {
    return Panel().userRankText->text + " " + Panel().userNameText->text + " " + Panel().userScoreText->text;
  }

  // The first eight characters of the device id stand for the player, both as the name in local
  // rows and as the hash in requests.
  std::string PlayerKey() const { return services->device->UniqueId().substr(0, 8); }
};

class WebBoard : public LocalBoard {
 protected:
  WebBoard() {
    settings.leaderboard = {server.Host(), kToken};
    settings.caFile = server.CertificateFile();
  }
  // Checking in the destructor covers the whole body of each test on this fixture. The log belongs
  // to the base class, so it still exists here.
  ~WebBoard() override { EXPECT_FALSE(Logged(kToken)); }

  // The header button cannot be used while the board covers it, so an open board is closed first.
  // That lets a test call this repeatedly, each time with a new reply.
  void OpenOn(LoopbackServer::Reply reply) {
    server.Answer("get_lbd", std::move(reply));
    if (SceneLoader::Instance->isLeaderboardActive) Tap("BoardClose");
    TapAndLoad("HeaderLeaderboard");
  }

  static std::string BoardOf(const std::string& name) {
    const std::string row = R"({"rank": 1, "score": 9, "user_id": ")" + name + "\"}";
    return R"({"leader_board": [)" + row + R"(], "user": )" + row + "}";
  }

  LoopbackServer server;
};

TEST_F(LocalBoard, AFreshInstallShowsItsOwnRunsAndChangesPeriod) {
  Play();
  TapAndLoad("HeaderLeaderboard");
  EXPECT_THAT(Texts(), Contains("No scores yet"));
  Tap("HeaderBack");

  FinishRun(12);
  FinishRun(7);
  TapAndLoad("HeaderLeaderboard");
  const std::string me = PlayerKey();
  EXPECT_THAT(Rows(), ElementsAre("1 " + me + " 12", "2 " + me + " 7"));
  EXPECT_EQ(UserRow(), "1 " + me + " 12");
  EXPECT_THAT(Texts(), Not(Contains("No scores yet")));

  // Empties the journal, so the calls compared below start with the toggles.
  services->journal.Take();
  // Four toggles and a reopening cause three fetches. Daily is already selected and the second
  // weekly press changes nothing, so neither fetches; reopening goes back to daily.
  for (const char* toggle : {"BoardDaily", "BoardWeekly", "BoardWeekly", "BoardAll"}) TapAndLoad(toggle);
  Tap("BoardClose");
  TapAndLoad("HeaderLeaderboard");
  const auto fetch = [&](const char* period) { return testing::EndsWith(fmt::format("={}&hash={}", period, me)); };
  EXPECT_THAT(Calls(""), ElementsAre(fetch("weekly"), fetch("all"), fetch("daily")));
  EXPECT_EQ(Rows().size(), 2);
}

TEST_F(LocalBoard, ItsCloseButtonGivesTheHeaderBack) {
  Play();
  TapAndLoad("HeaderLeaderboard");
  Tap("BoardClose");
  EXPECT_EQ(engine::time::Scale(), 1);
  EXPECT_TRUE(CanTap("HeaderLeaderboard"));
  EXPECT_THAT(Texts(), Contains("Wing Hoop"));
  Tap("HeaderBack");
  EXPECT_TRUE(SceneLoader::Instance->IsLoading());
}

TEST_F(WebBoard, SendsExactlyTheseRequestsAndNoneBeforeABestScore) {
  // The reply echoes the token in the form used by the request address, so logging this body
  // unchanged would fail the fixture's log check.
  server.Answer("set_score", {.body = R"({"echo": "?token=)" + kToken + "\"}"});
  Play();
  // With a run of 0 the best score stays 0, so nothing is sent and savingFinish stays true.
  FinishRun(0);
  EXPECT_TRUE(APIManager::Instance->savingFinish);

  // With the best at 40, a run of 7 is sent as score=7: the request carries the run, not the best.
  Registry().SetActiveGameBestScore(40);
  FinishRun(7);
  EXPECT_FALSE(APIManager::Instance->savingFinish);
  StepUntil([] { return APIManager::Instance->savingFinish; });
  OpenOn({.body = "{}"});

  std::vector<std::string> sent;
  // The GET has an empty body, hence the trailing space in its expected text.
  for (const auto& request : server.Requests())
    sent.push_back(request.method + " " + request.target + " " + request.body);
  EXPECT_THAT(sent, ElementsAre("POST /v1/tp_cnt/set_score/?token=" + kToken +
                                    " game_setup_id=833&score=7&user_hash_id=" + PlayerKey(),
                                "GET /v1/tp_cnt/get_lbd/833/?lbd_type=daily&hash=" + PlayerKey() + " "));
  EXPECT_EQ(server.Requests()[0].headers["Content-Type"], "application/x-www-form-urlencoded");
}

TEST_F(WebBoard, AFailedSubmitIsOnlyLogged) {
  Play();
  const std::pair<LoopbackServer::Reply, const char*> cases[] = {
      {{.status = 500, .body = "bad " + kToken}, "Error :bad"}, {{.body = "<html>"}, "NO DATA"}};
  for (const auto& [reply, words] : cases) {
    server.Answer("set_score", reply);
    FinishRun(5);
    // Logged searches everything since the start, so the two cases need different words; otherwise
    // the second wait would end at once.
    StepUntil([&, words = words] { return Logged(words); });
    EXPECT_FALSE(APIManager::Instance->savingFinish);
  }
  // Two runs, two requests: a failed submit is not sent again.
  EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(WebBoard, ShowsTheFirstFiftyRowsWithMedalsForThree) {
  std::string rows;
  // Scores are 100 - rank, from 99 down to 40, except that rank 10 scores 0. That row is left out
  // but still uses one of the fifty places, so 49 rows remain and the last is "50 p 50".
  for (int rank = 1; rank <= 60; ++rank) {
    rows += fmt::format(R"({}{{"rank": "{}", "score": {}, "user_id": "p"}})", rank > 1 ? "," : "", rank,
                        rank == 10 ? 0 : 100 - rank);
  }
  Play();
  OpenOn({.body = R"({"leader_board": [)" + rows + R"(], "user": {"rank": "99+", "score": 3, "user_id": "\"me7\""}})"});

  ASSERT_EQ(Rows().size(), 49);
  EXPECT_EQ(Rows().back(), "50 p 50");
  const auto items = Items();
  EXPECT_TRUE(items[1]->silverMedal->IsActive());
  EXPECT_FALSE(items[1]->goldMedal->IsActive());
  EXPECT_EQ(items[1]->backImage->color, items[1]->silverRankColor);
  EXPECT_EQ(items[3]->backImage->color, Registry().GetActiveBaseGameColor());
  EXPECT_EQ(UserRow(), "99+ me7 3");
  // The id arrives with extra quotes around it, shows as me7, and its last character selects
  // avatar7.
  EXPECT_EQ(Panel().userAvatarImage->art, engine::Art::Load("Avatars/avatar7"));

  engine::input::FeedWheel({540, 1000}, -100);
  Step(3 * kSecond);
  // "99" is the first row's score and "50" the last row's rank and score, so they tell the two
  // ends of the list apart. The user's "99+" does not count, because Contains compares whole
  // texts.
  EXPECT_THAT(Texts(), testing::AllOf(Contains("50"), Not(Contains("99"))));
  TapAndLoad("BoardWeekly");
  EXPECT_THAT(Texts(), Contains("99")) << "a new board starts at its top";
}

TEST_F(WebBoard, MalformedRowsAreSkippedAndHostileNamesStayPlainText) {
  Play();
  // Seven entries are dropped: three that are not objects, then a score of "9x", a rank of 1.5, a
  // score too big for a 32-bit int and a rank that is an object. Numbers written as strings are
  // accepted, a name of bare quotes becomes "username", and a line break in a name becomes a
  // space.
  OpenOn({.body = R"({"leader_board": [7, null, [], {"rank": 1, "score": "9x"}, {"rank": 1.5, "score": 9},
      {"rank": 1, "score": 99999999999}, {"rank": {}, "score": 9}, {"rank": 8, "score": "9", "user_id": "\"\""},
      {"rank": 9, "score": 8, "user_id": "<size=900>\nA"}], "user": {"user_id": "\""}})"});
  EXPECT_THAT(Rows(), ElementsAre("8 username 9", "9 <size=900> A 8"));
  EXPECT_THAT(Texts(), Contains("<size=900> A"));
  // This art ends in the last letter of "username", just as avatar7 ends in that of me7.
  const engine::Art avatar = engine::Art::Load("Avatars/avatare");
  EXPECT_EQ(Panel().userAvatarImage->art, avatar);

  // These names end in a multi-byte character, a path separator or a null character, or are far
  // too long, and all must give the placeholder's picture.
  for (const std::string& name :
       {std::string("é"), std::string("a/"), std::string("\\u0000"), std::string(9000, 'W')}) {
    OpenOn({.body = BoardOf(name)});
    EXPECT_EQ(Panel().userAvatarImage->art, avatar);
    EXPECT_LT(Panel().userNameText->text.size(), 50);
  }

  // These are valid JSON of the wrong shape. They count as an answer with nothing in it, so the
  // board is ready but empty, unlike the replies in the next test.
  for (const char* body : {"[]", "3", R"({"leader_board": {"rank": 1}, "user": []})"}) {
    OpenOn({.body = body});
    EXPECT_TRUE(APIManager::Instance->DataReadyToGet) << body;
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(UserRow(), " username ");
  }
}

TEST_F(WebBoard, AnUnusableAnswerSaysSoForTwoSecondsAndLeavesNoOldScore) {
  Play();
  // The 500 carries a perfectly good board, so its status alone must rule it out. The last two
  // bodies are well-formed JSON, refused for their length and their nesting.
  const LoopbackServer::Reply replies[] = {{.status = 500, .body = BoardOf("me")},
                                           {.body = ""},
                                           {.body = "<html>"},
                                           {.body = std::string(4'000'000, ' ') + "{}"},
                                           {.body = std::string(50'000, '[') + std::string(50'000, ']')}};
  for (const auto& reply : replies) {
    // Loads a good board first, so that there is an old rank and score to clear. The name
    // survives, which is why the user row reads " me ".
    OpenOn({.body = BoardOf("me")});
    OpenOn(reply);
    EXPECT_THAT(Texts(), Contains("No Internet Connection"));
    EXPECT_FALSE(APIManager::Instance->DataReadyToGet);
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(UserRow(), " me ");
    Step(2 * kSecond);
    EXPECT_THAT(Texts(), Not(Contains("No Internet Connection")));
  }
}

TEST_F(WebBoard, AnUntrustedOrWrongHostServerIsSentNothing) {
  const LoopbackServer impostor("elsewhere.example");
  settings.caFile = impostor.CertificateFile();
  // The first peer's certificate is not the one in caFile; the second's is, but it was issued for
  // another host name. as_const gives both pointers the same type, which the braced list needs.
  for (const LoopbackServer* peer : {&std::as_const(server), &impostor}) {
    settings.leaderboard.host = peer->Host();
    Play();
    FinishRun(5);
    TapAndLoad("HeaderLeaderboard");
    EXPECT_THAT(Texts(), Contains("No Internet Connection"));
    EXPECT_THAT(peer->Requests(), IsEmpty());
  }
}

TEST_F(WebBoard, AHangEndsLikeALostConnection) {
  Play();
  // Swapped in before the first fetch, so the hang ends after 200 milliseconds.
  services->leaderboard = std::make_unique<platform::HttpsClient>(
      services->journal, services->answers,
      platform::HttpsClient::Options{.caFile = settings.caFile, .timeout = std::chrono::milliseconds(200)});
  OpenOn({.hangs = true});
  EXPECT_THAT(Texts(), Contains("No Internet Connection"));
}

TEST_F(WebBoard, WhileAFetchHangsTheBoardWorksAndOnlyTheLatestAnswerCounts) {
  server.Answer("daily", {.body = BoardOf("daily"), .hangs = true});
  server.Answer("weekly", {.status = 500, .hangs = true});
  server.Answer("=all", {.body = BoardOf("all")});
  Play();
  Tap("HeaderLeaderboard");
  const float angle = Panel().loadingImage->Angle();
  Step(kSecond / 2);
  // Half a second turns the image by 150 degrees, or 300 a second. Wrap keeps the difference right
  // when the angle passes a full turn.
  EXPECT_NEAR(engine::Wrap(Panel().loadingImage->Angle() - angle, 360), 150, 0.1);
  // Each request reaches the server before the next press abandons it, so that its answer could still come back.
  StepUntil([&] { return server.Requests().size() == 1; });
  Tap("BoardWeekly");
  StepUntil([&] { return server.Requests().size() == 2; });
  TapAndLoad("BoardAll");

  server.Release();
  // Gives the released daily and weekly answers real time to arrive. A late daily answer would
  // replace the row, and weekly's 500 would log "Error :".
  const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  StepUntil([&] { return std::chrono::steady_clock::now() > settled; });
  EXPECT_THAT(Rows(), ElementsAre("1 all 9"));
  EXPECT_FALSE(Logged("Error :"));
}

TEST_F(WebBoard, TogglesPressedAgainstASilentServerHoldFewThreadsAndConnectionsAndQuitAtOnce) {
  const testing_support::SilentServer silent;
  settings.leaderboard.host = silent.Host();
  Play();
  const int threadsBefore = testing_support::ThreadsOfThisProcess();
  Tap("HeaderLeaderboard");
  // Alternating matters, because pressing the selected period again fetches nothing.
  for (int press = 0; press < 120; ++press) Tap(press % 2 == 0 ? "BoardWeekly" : "BoardAll");

  // Once every press has reached the server, only the latest fetch is left waiting. Two seconds, and the abandoned ones
  // would be as good as kept.
  const auto settled = [&] {
    return silent.OpenConnections() == 1 && testing_support::ThreadsOfThisProcess() <= threadsBefore + 2;
  };
  const auto start = std::chrono::steady_clock::now();
  // The first 300 milliseconds are always waited out, since the counts could look settled before
  // the presses reach the server. Giving up after two seconds lets the check below report the
  // counts.
  StepUntil([&] {
    const auto waited = std::chrono::steady_clock::now() - start;
    return waited > std::chrono::milliseconds(300) && (settled() || waited > std::chrono::seconds(2));
  });
  EXPECT_TRUE(settled()) << silent.OpenConnections() << " connections and "
                         << testing_support::ThreadsOfThisProcess() - threadsBefore << " threads more";
  EXPECT_TRUE(Panel().loadingPanel->IsActive());

  const auto quitting = std::chrono::steady_clock::now();
  // The latest fetch is still waiting here, so this times a shutdown with a request in flight.
  app.reset();
  services.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::seconds(2));
}

}  // namespace
}  // namespace hub::Leaderboard
