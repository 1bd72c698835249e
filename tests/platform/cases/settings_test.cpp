/*
 * Tests LoadSettings on the example file, on small texts, through a pipe and on bad input. Load()
 * puts a text in a scratch file and loads that. The refusals form a table of texts and the words
 * that the SettingsError must hold. Where a bad text holds "hush", it plays a secret or private
 * value that no message may repeat.
 */
#include "platform/settings.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/files.h"
#include "tests/platform/support/scratch_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

Settings Load(std::string_view text) {
  // The folder ends with this function, so the settings returned must not need their file any
  // more.
  const testing_support::ScratchFolder folder;
  WriteFile(folder / "settings.json", text);
  return LoadSettings(folder / "settings.json");
}

TEST(Settings, TheExampleLoadsAndNamesNoHostOrSecret) {
  const Settings settings = LoadSettings(LUDOMAX_EXAMPLE_SETTINGS);
  EXPECT_FALSE(settings.CurrentStore().moreGames.empty());
  for (const WebService& service : {settings.leaderboard, settings.myket.releases, settings.bazar.releases}) {
    // Joined, the two are empty only if both are.
    EXPECT_EQ(service.host + service.token, "");
  }
}

TEST(Settings, TheStoreChoosesItsSectionAndAbsentKeysKeepTheirDefaults) {
  const Settings settings = Load(R"({"store": "bazar", "adMob": {"fill": false},
      "myket": {"rateUrl": "m"}, "bazar": {"rateUrl": "b", "releases": {"host": "api.example:8443"}}})");
  // Both stores give a rateUrl, so "b" can only come from the section that "store" names.
  EXPECT_EQ(settings.CurrentStore().rateUrl, "b");
  EXPECT_EQ(settings.CurrentStore().releases.host, "api.example:8443");
  EXPECT_FALSE(settings.adMob.fill);
  EXPECT_TRUE(settings.tapsell.fill);
  EXPECT_EQ(settings.runsBetweenInterstitials, 4);
}

// The settings may come through a pipe, so that their secrets need never lie on the disk.
TEST(Settings, AreReadThroughAPipe) {
  const testing_support::ScratchFolder folder;
  const std::filesystem::path pipe = folder / "settings";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // A writer whose reader has gone then gets a write error instead of a signal that would end the
  // whole test process.
  const auto ignored = std::signal(SIGPIPE, SIG_IGN);
  // Opening a pipe for writing waits for a reader, so it needs a thread beside the one that loads.
  std::thread writer([&] { std::ofstream(pipe) << R"({"store": "myket", "myket": {"rateUrl": "m"}})"; });

  std::optional<Settings> settings;
  try {
    settings = LoadSettings(pipe);
  } catch (const SettingsError&) {
    ::close(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK));  // lets a writer still waiting for a reader go
  }
  // Joined before the assertion: leaving the test with the thread still joinable would end the
  // process.
  writer.join();
  std::signal(SIGPIPE, ignored);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->CurrentStore().rateUrl, "m");
}

TEST(Settings, ABadFileIsRefusedByItsKeyAndNeverQuoted) {
  // Some of these could slip through a looser check: 4294967297 is 2^32 + 1 and cut to 32 bits
  // would be 1, and the line break in a token would start a header of its own. A list entry is
  // named by its index from 0, as in moreGames[1].
  const std::pair<const char*, const char*> cases[] = {
      {R"({"store": "hush"})", "\"store\""},
      {R"({"versionCode": "hush"})", "\"versionCode\""},
      {R"({"versionCode": 4294967297})", "\"versionCode\""},
      {R"({"runsBetweenInterstitials": 0})", "\"runsBetweenInterstitials\""},
      {R"({"adMob": {"fill": 1}})", "\"adMob.fill\""},
      {R"({"tapsell": []})", "\"tapsell\""},
      {R"({"leaderboard": {"tokn": "hush"}})", "\"leaderboard.tokn\""},
      {R"({"leaderboard": {"host": "http://hush"}})", "\"leaderboard.host\""},
      {R"({"myket": {"releases": {"token": "hush\r\nHost: x"}}})", "\"myket.releases.token\""},
      {R"({"bazar": {"moreGames": [{}, {"url": 3}]}})", "\"bazar.moreGames[1].url\""},
      {R"({"caFile": "hush.pem"})", "\"caFile\""},
      {R"({"leaderboard": {"token": "hush)", "not JSON"},
      {R"({"versionCode": 1e999})", "out of range"},
      {"[]", "one JSON object"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT([&] { Load(text); },
                testing::ThrowsMessage<SettingsError>(AllOf(HasSubstr(complaint), Not(HasSubstr("hush")))))
        << text;
  }
  EXPECT_THROW(LoadSettings("no such file"), SettingsError);
}

}  // namespace
}  // namespace platform
