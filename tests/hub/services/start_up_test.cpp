/*
 * Checks what the hub asks of the platform services when the menu loads and when the app loses
 * focus. Most expectations read the journal of outside calls; the analytics test swaps in its own
 * service, so that it can decide when each dependency check ends and with what status. Events pass
 * through StartPlugin, which drops them until the check of the kept instance has succeeded.
 */
#include "engine/storage/preferences.h"
#include "hub/services/start_plugin.h"
#include "tests/hub/services/services_fixture.h"

namespace hub {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// An analytics service whose checks complete when the test says so.
class SlowAnalytics final : public platform::Analytics {
 public:
  // Callbacks in the order they were asked for: index 0 is the kept copy's, index 1 that of the
  // copy destroyed later.
  std::vector<std::function<void(int)>> checks;
  std::vector<std::string> events;

  void CheckDependencies(std::function<void(int)> onComplete) override { checks.push_back(std::move(onComplete)); }
  void LogEvent(const std::string& name, const std::string&, int) override { events.push_back(name); }
  // Runs the callback on another thread and joins it, so its effects are complete on return. The
  // thread takes a copy, which lets a test complete the same check twice.
  void Complete(std::size_t check, int status) { std::thread(checks.at(check), status).join(); }
};

using StartUp = HubServices;

TEST_F(StartUp, EachLoadOfTheMenuStartsTheServicesAgainAndAFreshBuildSendsNothing) {
  Launch();
  OpenGame();
  const std::vector<std::string> calls = Calls("");
  for (const char* call :
       {"admob initialize", "vibration initialize", R"(push initialize "")", R"(analytics event "Enter" "Splash" 1)",
        R"(analytics event "total_game_enter" "game_enter_counter" 1)"}) {
    // The menu has loaded twice by now, so each of these calls appears twice, while the permission
    // is requested once.
    EXPECT_THAT(calls, Contains(call).Times(2));
  }
  EXPECT_THAT(calls, Contains("permission request android.permission.POST_NOTIFICATIONS").Times(1));
  EXPECT_THAT(calls, Contains(R"(analytics event "total_play_WingHoop" "play_counter_WingHoop" 1)"));
  EXPECT_THAT(calls, Contains(StartsWith("web")).Times(0));
}

TEST_F(StartUp, EventsAreDroppedUntilTheKeptCopysOwnCheckSucceeds) {
  SlowAnalytics* analytics = nullptr;
  Launch([&] {
    auto slow = std::make_unique<SlowAnalytics>();
    // The hub's services own the object from here on; this pointer just lets the test reach it.
    analytics = slow.get();
    services->analytics = std::move(slow);
  });
  OpenGame();
  analytics->Complete(0, 1);
  StartPlugin::Instance->SetEventFireBase("after a failed check", "Score: ", 1);
  EXPECT_THAT(analytics->events, IsEmpty());

  analytics->Complete(1, platform::Analytics::kAvailable);
  StartPlugin::Instance->SetEventFireBase("after the destroyed copy's check", "Score: ", 1);
  // The destroyed copy's check still sends its own two start events, but it does not open the way
  // for events sent through the kept instance.
  EXPECT_THAT(analytics->events, ElementsAre("Enter", "total_game_enter"));

  analytics->Complete(0, platform::Analytics::kAvailable);
  StartPlugin::Instance->SetEventFireBase("Wing Hoop", "Score: ", 1);
  EXPECT_EQ(analytics->events.back(), "Wing Hoop");
}

TEST_F(StartUp, LosingTheFocusReplacesTheReminderInThePlayersLanguage) {
  Launch();
  EXPECT_THAT(Calls("notifications"), IsEmpty());
  app->SetFocus(false);
  Step();
  // The three cancels come before the send, so reminders do not pile up. The repeat of 259200
  // seconds is three days.
  EXPECT_THAT(
      Calls("notifications"),
      ElementsAre("notifications cancel scheduled", "notifications cancel all", "notifications cancel displayed",
                  R"(notifications channel "default_channel" name "LUDO MAX" importance 3 description )"
                  R"("channel_description")",
                  R"(notifications send on "default_channel" title "Ludomax: Offline MiniGames" text )"
                  R"("Breake Your Score!!" icons "icon" "logo" at 2026-01-04T12:00:00Z every 259200s )"
                  "color (0, 0, 1, 1) auto-cancel true style 1"));

  settings.persianName = "نام";
  // The language is stored during Launch, so the relaunched hub picks it up and uses the Persian
  // name and text.
  Launch([] { engine::prefs::SetString("_language", "Fa"); });
  app->SetFocus(false);
  Step();
  EXPECT_THAT(Calls("notifications send"), ElementsAre(HasSubstr(R"(title "نام" text "رکورد بزن")")));
}

}  // namespace
}  // namespace hub
