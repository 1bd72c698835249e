#pragma once

#include <memory>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/answer_queue.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/journal.h"
#include "platform/notifications.h"
#include "platform/settings.h"

namespace platform {

// The whole outside world. It must outlive the scenes, and the app calls `answers.Deliver()` as each frame starts.
struct Services {
  Settings settings;
  Journal journal;
  AnswerQueue answers;

  std::unique_ptr<AdMob> adMob;
  std::unique_ptr<TapsellPlus> tapsell;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Push> push;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Device> device;
  std::unique_ptr<Http> web;
  std::unique_ptr<Http> leaderboard;  // The web again, or a service on this device when the settings name no host.
};

}  // namespace platform
