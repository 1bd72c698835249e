/*
 * Serves score submissions and board requests from a list of runs, sorted best first and loaded
 * from a JSON file at first use. Send picks the handler by path and passes each answer through the
 * answer queue. Submit changes the list on the calling thread and leaves the file to a writer
 * thread, while Fetch filters the list in memory and never waits for the disk once it is loaded.
 */
#include "platform/desktop/local_leaderboard.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/files.h"

namespace platform {

// The JSON library finds this by the namespace of Run, so it has to stay in platform, under this
// name. The keys must match those that ParseRuns reads.
void to_json(nlohmann::json& json, const LocalLeaderboard::Run& run) {
  json = {{"game", run.game}, {"score", run.score}, {"time", run.time}};
}

namespace {

using Json = nlohmann::json;
using Run = LocalLeaderboard::Run;

constexpr std::string_view kSubmitPath = "/v1/tp_cnt/set_score/";
constexpr std::string_view kBoardPath = "/v1/tp_cnt/get_lbd/";
constexpr std::size_t kBoardRows = 50;
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kWeek = 7 * kDay;

const HttpAnswer kSaved{true, R"({"saved":true})"};
const HttpAnswer kNothingToSave{true, R"({"saved":false})"};
const HttpAnswer kNotSaved{false, "The score could not be stored"};
const HttpAnswer kBadRequest{false, "Bad request"};

std::string Field(const HttpFields& fields, std::string_view name) {
  const auto found = std::ranges::find(fields, name, &HttpFields::value_type::first);
  return found == fields.end() ? "" : found->second;
}

// Text after the digits is ignored, so "12/x" gives 12. Text that does not start with a number, or
// one too large for an int, gives nothing.
std::optional<int> LeadingNumber(std::string_view text) {
  int number = 0;
  if (std::from_chars(text.begin(), text.end(), number).ec != std::errc()) return std::nullopt;
  return number;
}

// The start itself is outside the period: with now at 1000000, "daily" gives 913600, and a run
// must be from 913601 or later to show.
std::optional<std::int64_t> StartOf(std::string_view period, std::int64_t now) {
  if (period == "daily") return now - kDay;
  if (period == "weekly") return now - kWeek;
  if (period == "all") return std::numeric_limits<std::int64_t>::min();
  return std::nullopt;
}

// Nothing unless the member is a whole number that fits.
template <class Number>
std::optional<Number> WholeMember(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  // The parser stores non-negative numbers as unsigned, and one above the signed maximum would
  // turn negative if read as signed. The range check comes before the cast, so a score of
  // 3000000000 is refused rather than wrapped.
  if (found->is_number_unsigned()) {
    const auto value = found->get<std::uint64_t>();
    return std::in_range<Number>(value) ? std::optional<Number>(static_cast<Number>(value)) : std::nullopt;
  }
  const auto value = found->get<std::int64_t>();
  return std::in_range<Number>(value) ? std::optional<Number>(static_cast<Number>(value)) : std::nullopt;
}

// Nothing if any run is not as this board writes it.
std::optional<std::vector<Run>> ParseRuns(const std::string& text) {
  const Json list = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!list.is_array()) return std::nullopt;
  std::vector<Run> runs;
  for (const Json& item : list) {
    if (!item.is_object()) return std::nullopt;
    const auto game = WholeMember<int>(item, "game");
    const auto score = WholeMember<int>(item, "score");
    const auto time = WholeMember<std::int64_t>(item, "time");
    if (!game || !score || !time) return std::nullopt;
    runs.push_back({*game, *score, *time});
  }
  // Stable, so runs with equal scores keep their order from the file, the earlier submitted first.
  std::ranges::stable_sort(runs, std::greater(), &Run::score);
  return runs;
}

// Forgets the game's runs that no board will show again: a boardful of better ones will stay as long as they would.
void Prune(std::vector<Run>& runs, int game, std::int64_t now) {
  std::vector<Run> kept;
  for (const Run& run : runs) {
    // The list is best first, so the runs already kept score at least as high as this one. One
    // that is as recent stays on every board as long as this run does. Once this run is over a
    // week old it can show only under "all", where age does not count.
    const auto outlastsIt = [&](const Run& better) {
      return better.game == game && (better.time >= run.time || run.time <= now - kWeek);
    };
    if (run.game != game || std::cmp_less(std::ranges::count_if(kept, outlastsIt), kBoardRows)) kept.push_back(run);
  }
  runs = std::move(kept);
}

}  // namespace

std::shared_ptr<const HttpCall> LocalLeaderboard::Send(const HttpRequest& request) {
  journal_.Record("local leaderboard {}", request.Describe());
  const auto call = std::make_shared<HttpCall>();
  // Called from this thread or from the writer. The queued function shares ownership of the call,
  // so it can still fill in the answer after the caller has let go.
  const Reply reply = [this, call](const HttpAnswer& answer) {
    answers_.Post([call, answer] { call->answer = answer; });
  };
  if (request.path == kSubmitPath) {
    Submit(request, reply);
  } else {
    reply(Fetch(request));
  }
  return call;
}

void LocalLeaderboard::Submit(const HttpRequest& request, const Reply& reply) {
  const std::optional<int> game = LeadingNumber(Field(request.form, "game_setup_id"));
  const std::optional<int> score = LeadingNumber(Field(request.form, "score"));
  if (!game || !score) return reply(kBadRequest);
  if (*score <= 0) return reply(kNothingToSave);

  std::vector<Run>& runs = Runs();
  // Goes behind runs of equal score: a new 70 among 90, 70, 70, 50 lands just before the 50.
  runs.insert(std::ranges::upper_bound(runs, *score, std::greater(), &Run::score), {*game, *score, Now()});
  Prune(runs, *game, Now());
  // The run stays in memory and shows on the boards until the program ends, though it is reported
  // as not stored.
  if (!mayWrite_) return reply(kNotSaved);

  // Waiting first keeps the writes in order. Assignment alone would join the old thread only after
  // the new one had started, and an older list could then replace a newer one.
  if (writer_.joinable()) writer_.join();
  // The thread works on its own copy of the list, so later submissions can change the original
  // meanwhile.
  writer_ = std::jthread([this, runs, reply] { reply(WriteFile(file_, Json(runs).dump()) ? kSaved : kNotSaved); });
}

HttpAnswer LocalLeaderboard::Fetch(const HttpRequest& request) {
  if (!request.path.starts_with(kBoardPath)) return kBadRequest;
  const std::optional<int> game = LeadingNumber(request.path.substr(kBoardPath.size()));
  const std::optional<std::int64_t> start = StartOf(Field(request.query, "lbd_type"), Now());
  if (!game || !start) return kBadRequest;

  const std::string player = Field(request.query, "hash");
  Json rows = Json::array();
  for (const Run& run : Runs()) {
    if (run.game != *game || run.time <= *start || rows.size() == kBoardRows) continue;
    rows.push_back({{"rank", rows.size() + 1}, {"score", run.score}, {"user_id", player}});
  }
  // All rows are this device's own, so its best run is simply the first. With no rows the rank is
  // a string, not a number.
  const Json user = rows.empty() ? Json{{"rank", "-"}, {"score", 0}, {"user_id", player}} : rows.front();
  return {true, Json{{"leader_board", rows}, {"user", user}}.dump()};
}

std::vector<Run>& LocalLeaderboard::Runs() {
  if (runs_) return *runs_;
  runs_ = ParseRuns(ReadFile(file_).value_or(""));
  if (!runs_) {
    // Also true when there was no file to move, so a first score can be written.
    mayWrite_ = SetAside(file_);
    runs_.emplace();
  }
  return *runs_;
}

std::int64_t LocalLeaderboard::Now() const { return std::chrono::system_clock::to_time_t(now_()); }

}  // namespace platform
