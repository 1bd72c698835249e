#pragma once

#include <memory>
#include <string>

namespace testing_support {

// A server on a free port of this machine that accepts every connection and never sends a byte back. It keeps each
// connection until the client closes it, and counts them.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  std::string Host() const;
  int Accepted() const;         // Since the start.
  int OpenConnections() const;  // Accepted, and not yet closed by the client.

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The threads that this process has now, for tests that a load must not multiply.
int ThreadsOfThisProcess();

}  // namespace testing_support
