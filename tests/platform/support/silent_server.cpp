/*
 * One background thread polls the listening socket, a stop event and the accepted connections, and
 * throws away what it reads. The destructor signals the event, joins the thread and only then
 * closes the two descriptors that the thread was polling. The counters are atomic because callers
 * read them while that thread changes them.
 */
#include "tests/platform/support/silent_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

namespace testing_support {
namespace {

constexpr int kBacklog = 512;
constexpr std::size_t kReadSize = 4096;

int Listen() {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays zero, so the system picks a free one, which PortOf reads back.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, kBacklog) != 0) {
    throw std::runtime_error("the silent server cannot listen");
  }
  return listener;
}

int PortOf(int listener) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

}  // namespace

struct SilentServer::State {
  // Until the stop is signalled: take every new connection, read and drop whatever comes, and close what the client
  // has closed.
  void Serve() {
    // Entries 0 and 1 stay in place; the connections follow from index 2.
    std::vector<pollfd> watched = {{listener, POLLIN, 0}, {stop, POLLIN, 0}};
    while (true) {
      ::poll(watched.data(), watched.size(), -1);
      if (watched[1].revents != 0) break;
      // Runs backwards, so that erasing an entry moves only those already handled.
      for (std::size_t i = watched.size() - 1; i >= 2; --i) {
        if (watched[i].revents == 0) continue;
        std::array<char, kReadSize> bytes;
        // Zero means that the client has closed and a negative result is an error; both drop the
        // connection. Bytes beyond one read wake the next poll at once.
        if (::read(watched[i].fd, bytes.data(), bytes.size()) > 0) continue;
        ::close(watched[i].fd);
        watched.erase(watched.begin() + static_cast<std::ptrdiff_t>(i));
        --open;
      }
      if (watched[0].revents != 0) {
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        watched.push_back({connection, POLLIN, 0});
        ++accepted;
        ++open;
      }
    }
    for (std::size_t i = 2; i < watched.size(); ++i) ::close(watched[i].fd);
  }

  int listener = Listen();
  int port = PortOf(listener);
  int stop = ::eventfd(0, EFD_CLOEXEC);
  std::atomic<int> accepted = 0;
  std::atomic<int> open = 0;
  // Must stay the last member: members are initialised in order, and the thread uses all of those
  // above.
  std::thread server{[this] { Serve(); }};
};

SilentServer::SilentServer() : state_(std::make_unique<State>()) {}

SilentServer::~SilentServer() {
  const std::uint64_t one = 1;
  // An event counter takes eight bytes, and any count above zero makes it readable, which ends a
  // poll that has no timeout.
  [[maybe_unused]] const auto written = ::write(state_->stop, &one, sizeof one);
  state_->server.join();
  ::close(state_->stop);
  ::close(state_->listener);
}

std::string SilentServer::Host() const { return "localhost:" + std::to_string(state_->port); }

int SilentServer::Accepted() const { return state_->accepted; }

int SilentServer::OpenConnections() const { return state_->open; }

int ThreadsOfThisProcess() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  // Linux keeps one entry here for each thread, so the calling thread is counted too.
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

}  // namespace testing_support
