#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "platform/answer_queue.h"
#include "platform/desktop/desktop.h"
#include "platform/http.h"
#include "platform/journal.h"

namespace platform {

// The leaderboard service of a build with no host. It answers the same two requests from a file, and its boards rank
// this device's own runs: those of the last day ("daily"), of the last seven ("weekly"), or "all".
class LocalLeaderboard final : public Http {
 public:
  LocalLeaderboard(Journal& journal, AnswerQueue& answers, std::filesystem::path file, WallClock now)
      : journal_(journal), answers_(answers), file_(std::move(file)), now_(std::move(now)) {}

  std::shared_ptr<const HttpCall> Send(const HttpRequest& request) override;

  struct Run {
    int game = 0;
    int score = 0;
    std::int64_t time = 0;  // Seconds since 1970.
  };

 private:
  using Reply = std::function<void(const HttpAnswer&)>;

  void Submit(const HttpRequest& request, const Reply& reply);
  HttpAnswer Fetch(const HttpRequest& request);
  std::vector<Run>& Runs();
  std::int64_t Now() const;

  Journal& journal_;
  AnswerQueue& answers_;
  std::filesystem::path file_;
  WallClock now_;
  std::optional<std::vector<Run>> runs_;  // Best first; read at first use.
  bool mayWrite_ = true;                  // False if an unusable file could not be set aside.
  std::jthread writer_;                   // Syncing a file can take longer than a frame.
};

}  // namespace platform
