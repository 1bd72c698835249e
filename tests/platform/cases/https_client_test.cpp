/*
 * Tests HttpsClient against local servers: one that replies by rules, one that stays silent, and a
 * name server that can be held up. Answers pass through the AnswerQueue and appear in a call only
 * when the test thread delivers them, so Ask() and Eventually() take turns between short sleeps
 * and Deliver(). Ask() makes a new client for each request, so a change to the fixture's options
 * counts from the next Ask(). The tests about dropping calls or quitting keep a client of their
 * own.
 */
#include "platform/desktop/https_client.h"

#include <gmock/gmock.h>

#include <functional>

#include "platform/files.h"
#include "tests/platform/support/loopback_server.h"
#include "tests/platform/support/quiet_names.h"
#include "tests/platform/support/scratch_folder.h"
#include "tests/platform/support/silent_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::Pair;
using testing_support::LoopbackServer;
using testing_support::SilentServer;

// Waits a few seconds at most, handing over the answers meanwhile.
bool Eventually(AnswerQueue& answers, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // The condition is looked at again after each delivery and before the deadline, so an answer
  // that came in the last round still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
    answers.Deliver();
  }
  return true;
}

class Https : public testing::Test {
 protected:
  HttpAnswer Ask(HttpRequest request) {
    // A request without a host goes to the fixture's server.
    if (request.host.empty()) request.host = server.Host();
    HttpsClient client(journal, answers, options);
    const auto call = client.Send(request);
    // There is no deadline here: the loop relies on the client to answer each request, if only
    // with a failure once options.timeout is up.
    while (!call->answer) {
      std::this_thread::sleep_for(1ms);
      answers.Deliver();
    }
    return *call->answer;
  }

  LoopbackServer server;
  Journal journal;
  AnswerQueue answers;
  // The server's certificate is self-signed, so requests to it succeed only while this file is
  // given. It needs server, declared above.
  HttpsClient::Options options{.caFile = server.CertificateFile()};
};

TEST_F(Https, SendsTheSecretsButJournalsNone) {
  server.Answer("/form", {.body = "thanks"});
  const HttpAnswer answer = Ask({.path = "/form",
                                 .query = {{"a", "1 &2"}},
                                 .form = {{"z", "é"}, {"b", "="}},
                                 .secretQuery = {{"token", "hush"}},
                                 .secretHeaders = {{"X-Key", "hush"}}});
  EXPECT_TRUE(answer.succeeded);
  EXPECT_EQ(answer.text, "thanks");

  const LoopbackServer::Request sent = server.Requests().at(0);
  // Values are percent-encoded, é as its two UTF-8 bytes C3 A9, form fields keep the order given,
  // and the secret query follows the open one.
  EXPECT_EQ(sent.method + " " + sent.target + " " + sent.body, "POST /form?a=1%20%262&token=hush z=%C3%A9&b=%3D");
  EXPECT_THAT(sent.headers, Contains(Pair("X-Key", "hush")));
  // Exactly one journal entry, with the path but without the word used for both secrets.
  EXPECT_THAT(journal.Take(), ElementsAre(AllOf(HasSubstr("/form"), Not(HasSubstr("hush")))));
}

TEST_F(Https, AnUntrustedOrWrongHostCertificateGetsNoRequest) {
  options.caFile.clear();
  EXPECT_FALSE(Ask({.path = "/"}).succeeded);
  EXPECT_TRUE(server.Requests().empty());

  // Its certificate is trusted below, but names another host than the "localhost" in Host(), so
  // only the check of the name can refuse it.
  const LoopbackServer impostor("elsewhere.example");
  options.caFile = impostor.CertificateFile();
  EXPECT_FALSE(Ask({.host = impostor.Host(), .path = "/"}).succeeded);
  EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(Https, ErrorsOversizedAnswersAndEndlessOrPlainRedirectsFail) {
  // In turn: an error status, a body one byte over the limit, a redirect that leads back to
  // itself, since "/again" also holds the "/" of the rule, and a redirect to plain http.
  const LoopbackServer::Reply replies[] = {
      {.status = 500, .body = "{}"},
      {.body = std::string(options.largestAnswer + 1, ' ')},
      {.status = 302, .location = "/again"},
      {.status = 302, .location = "http://" + server.Host() + "/"},
  };
  for (const auto& reply : replies) {
    // Adds one more rule for "/"; the server uses the last that matches.
    server.Answer("/", reply);
    EXPECT_FALSE(Ask({.path = "/"}).succeeded) << reply.status << reply.location;
  }
}

TEST_F(Https, AHangTimesOutAndDoesNotHoldUpQuitting) {
  server.Answer("/", {.hangs = true});
  options.timeout = 200ms;
  EXPECT_FALSE(Ask({.path = "/"}).succeeded);

  // So long that only the client's end can finish the next call. The request must have reached the
  // server before that, hence the wait for "/last".
  options.timeout = 1h;
  auto client = std::make_unique<HttpsClient>(journal, answers, options);
  const auto call = client->Send({.host = server.Host(), .path = "/last"});
  while (server.Requests().empty() || server.Requests().back().target != "/last") std::this_thread::sleep_for(1ms);
  client.reset();
  // The queue outlives the client and still hands over the failed answer of the call it was
  // working on.
  answers.Deliver();
  EXPECT_FALSE(call->answer.value().succeeded);
}

// A player can make requests faster than a silent server lets them time out: those whose calls nobody holds must not
// keep a thread or a connection each.
TEST_F(Https, ADroppedCallIsAbandonedAtOnceAndManyCallsShareOneThread) {
  const SilentServer silent;
  options.timeout = 1h;
  // Counted once the servers run and before the client exists, so that the difference is the
  // client's own.
  const int threadsBefore = testing_support::ThreadsOfThisProcess();
  HttpsClient client(journal, answers, options);
  // The returned call is let go at once, which is what abandons the request.
  for (int dropped = 0; dropped < 120; ++dropped) client.Send({.host = silent.Host(), .path = "/dropped"});
  std::shared_ptr<const HttpCall> kept = client.Send({.host = silent.Host(), .path = "/kept"});
  std::this_thread::sleep_for(300ms);  // For every connection to reach the server.

  EXPECT_TRUE(Eventually(
      answers,
      [&] { return silent.OpenConnections() == 1 && testing_support::ThreadsOfThisProcess() <= threadsBefore + 1; }))
      << silent.OpenConnections() << " connections and " << testing_support::ThreadsOfThisProcess() - threadsBefore
      << " threads more";
  EXPECT_FALSE(kept->answer);

  // Lets go of the last call, so its connection has to close too, with the hour's timeout far off.
  kept.reset();
  EXPECT_TRUE(Eventually(answers, [&] { return silent.OpenConnections() == 0; }));
}

// A name lookup cannot be called off, and each holds a thread until it ends: a quiet name server must not make them
// pile up as the player presses on.
TEST_F(Https, DroppedCallsToAServerWhoseNameHangsShareOneLookup) {
  testing_support::QuietNames names;
  options.timeout = 1h;
  const int threadsBefore = testing_support::ThreadsOfThisProcess();
  HttpsClient client(journal, answers, options);
  std::shared_ptr<const HttpCall> latest;
  for (int press = 0; press < 20; ++press) {
    // Taking the new call drops the one before it, so at most one of the twenty is still wanted.
    latest = client.Send({.host = names.Host(), .path = "/board"});
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(names.LookupsUnderWay(), 1);
  // Room for two threads: one for the client and one for the lookup under way.
  EXPECT_LE(testing_support::ThreadsOfThisProcess(), threadsBefore + 2);

  // The latest is still under way, and answers once the name server has.
  answers.Deliver();
  EXPECT_FALSE(latest->answer);
  names.Release();
  EXPECT_TRUE(Eventually(answers, [&] { return latest->answer.has_value(); }));
  EXPECT_FALSE(latest->answer->succeeded);
}

TEST_F(Https, SecretHeadersFollowARedirectOnlyWithinTheServer) {
  // Both servers are "localhost" and differ only in their port, which is enough to make this
  // another server.
  LoopbackServer other("localhost");
  const testing_support::ScratchFolder folder;
  options.caFile = folder / "both.pem";
  // Both certificates are trusted, so the redirect goes through and only the headers tell the two
  // servers apart.
  WriteFile(options.caFile, *ReadFile(server.CertificateFile()) + *ReadFile(other.CertificateFile()));
  server.Answer("/first", {.status = 302, .location = "/second"});
  server.Answer("/second", {.status = 302, .location = "https://" + other.Host() + "/third"});
  other.Answer("/third", {.body = "arrived"});

  EXPECT_EQ(Ask({.path = "/first", .secretHeaders = {{"X-Key", "hush"}}}).text, "arrived");
  EXPECT_THAT(server.Requests().at(1).headers, Contains(Key("X-Key")));
  EXPECT_THAT(other.Requests().at(0).headers, Not(Contains(Key("X-Key"))));
}

}  // namespace
}  // namespace platform
