/*
 * Routes log lines through spdlog to two sinks: standard error and a fan-out to the living
 * Listeners. The static Sinks object builds both and installs the default logger, so direct spdlog
 * calls reach them as well as Write.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <vector>

namespace engine::log {
namespace {

spdlog::level::level_enum ToLibrary(Level level) {
  if (level == Level::Error) return spdlog::level::err;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

// The library has more levels than Level: critical counts as Error, while trace and debug count as
// Info.
Level FromLibrary(spdlog::level::level_enum level) {
  if (level >= spdlog::level::err) return Level::Error;
  return level == spdlog::level::warn ? Level::Warning : Level::Info;
}

class ListenerSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  void Add(const Listener::Callback* callback) {
    std::lock_guard lock(mutex_);
    callbacks_.push_back(callback);
  }

  void Remove(const Listener::Callback* callback) {
    std::lock_guard lock(mutex_);
    std::erase(callbacks_, callback);
  }

 private:
  // The base class calls this with mutex_ held, the same lock that Add and Remove take. Once
  // Remove has returned on another thread, the callback is no longer running and will not be
  // called again.
  void sink_it_(const spdlog::details::log_msg& message) override {
    // The payload is the bare text, without the time and level that the pattern adds on the
    // console.
    const std::string_view line(message.payload.data(), message.payload.size());
    for (const auto* callback : callbacks_) (*callback)(FromLibrary(message.level), line);
  }
  void flush_() override {}

  // Not owned. Each points into a Listener, which cannot be copied and takes its entry out when
  // destroyed.
  std::vector<const Listener::Callback*> callbacks_;
};

// Installed as the library's default logger, which the platform layer writes to directly.
struct Sinks {
  Sinks() {
    auto logger = std::make_shared<spdlog::logger>("ludomax", spdlog::sinks_init_list{console, listeners});
    logger->set_pattern("%H:%M:%S.%e [%l] %v");
    spdlog::set_default_logger(std::move(logger));
  }

  std::shared_ptr<spdlog::sinks::sink> console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  std::shared_ptr<ListenerSink> listeners = std::make_shared<ListenerSink>();
};

const Sinks sinks;

}  // namespace

void Write(Level level, std::string_view line) { spdlog::log(ToLibrary(level), line); }

// Set on the console sink rather than on the logger, which would silence the listeners too.
void SetThreshold(Level level) { sinks.console->set_level(ToLibrary(level)); }

Listener::Listener(Callback callback) : callback_(std::move(callback)) { sinks.listeners->Add(&callback_); }

Listener::~Listener() { sinks.listeners->Remove(&callback_); }

}  // namespace engine::log
