#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A real HTTPS server on a free port of this machine, with a self-signed certificate made on the spot.
class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string location;
    bool hangs = false;  // Until Release, or the server's end.
  };

  struct Request {
    std::string method;
    std::string target;
    std::string body;
    std::map<std::string, std::string> headers;
  };

  explicit LoopbackServer(const std::string& certifiedName = "localhost");
  ~LoopbackServer();

  std::string Host() const;
  const std::filesystem::path& CertificateFile() const;

  // Answers every request whose target holds the text. The latest rule that fits wins; with none, the answer is 404.
  void Answer(const std::string& targetHolding, Reply reply);
  void Release();
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace testing_support
