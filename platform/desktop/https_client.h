#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/answer_queue.h"
#include "platform/http.h"
#include "platform/journal.h"

namespace platform {

// Real HTTPS, with certificate and host name validated. One worker thread, started by the first request, carries all
// of the client's requests at once, since even a handshake takes longer than a frame. A request whose call nobody
// holds any longer is abandoned at once, with its connection, though a name lookup that it started is let finish for
// the next request to that server; all that is under way when the client is destroyed is abandoned too, and a call
// still held then answers with a failure.
class HttpsClient final : public Http {
 public:
  struct Options {
    std::filesystem::path caFile;  // Trusted in place of the system's certificates, if given.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    std::size_t largestAnswer = 128 * 1024;  // Bytes: thirty full boards, and still quick to parse.
  };

  HttpsClient(Journal& journal, AnswerQueue& answers, Options options)
      : journal_(journal), answers_(answers), options_(std::move(options)) {}

  std::shared_ptr<const HttpCall> Send(const HttpRequest& request) override;

 private:
  struct Line;

  Journal& journal_;
  AnswerQueue& answers_;
  Options options_;
  std::shared_ptr<Line> line_;  // Shared with the calls, so that dropping one can wake the worker.
  std::jthread worker_;
};

}  // namespace platform
