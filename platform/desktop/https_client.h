#pragma once

#include <chrono>
#include <filesystem>
#include <list>
#include <thread>

#include "platform/answer_queue.h"
#include "platform/http.h"
#include "platform/journal.h"

namespace platform {

// Real HTTPS, with certificate and host name validated. Each request has a thread to itself, since even a handshake
// takes longer than a frame. Destroying the client abandons what is under way.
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
  struct Transfer {
    std::shared_ptr<HttpCall> call;
    std::jthread worker;
  };

  Journal& journal_;
  AnswerQueue& answers_;
  Options options_;
  std::list<Transfer> transfers_;
};

}  // namespace platform
