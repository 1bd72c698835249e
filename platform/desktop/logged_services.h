/*
 * Implements analytics, push and notifications on top of a journal that the classes borrow and
 * that must outlive them. Analytics borrows the answer queue as well, because it alone has a
 * callback to deliver.
 */
#pragma once

#include "platform/analytics.h"
#include "platform/answer_queue.h"
#include "platform/journal.h"
#include "platform/notifications.h"

// Services that a desktop lacks: they note what was asked and send nothing.
namespace platform {

class LoggedAnalytics final : public Analytics {
 public:
  LoggedAnalytics(Journal& journal, AnswerQueue& answers) : journal_(journal), answers_(answers) {}

  void CheckDependencies(std::function<void(int status)> onComplete) override;
  void LogEvent(const std::string& name, const std::string& parameterName, int value) override;

 private:
  Journal& journal_;
  AnswerQueue& answers_;
};

class LoggedPush final : public Push {
 public:
  explicit LoggedPush(Journal& journal) : journal_(journal) {}

  void Initialize(const std::string& appId) override;

 private:
  Journal& journal_;
};

// Keeps no list of what was sent or scheduled, so a cancel is recorded the same way whether or not
// there was anything to cancel.
class LoggedNotifications final : public Notifications {
 public:
  explicit LoggedNotifications(Journal& journal) : journal_(journal) {}

  void CancelAllScheduled() override;
  void CancelAll() override;
  void CancelAllDisplayed() override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const Notification& notification, const std::string& channelId) override;

 private:
  Journal& journal_;
};

}  // namespace platform
