/*
 * Turns each call into a line of the journal. Only the dependency check reports back, by way of
 * the answer queue; the other calls are finished once their line is written.
 */
#include "platform/desktop/logged_services.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <thread>

namespace platform {

// The callback runs on a thread of its own, and the queued function waits for it to end. It must
// therefore not wait for the thread that runs the queue, or both would hang. It must also hold a
// function, since an empty one would throw on the new thread and end the program.
void LoggedAnalytics::CheckDependencies(std::function<void(int status)> onComplete) {
  journal_.Record("analytics check");
  // The worker runs between two frames, so that it completes at the same moment of every run.
  answers_.Post([onComplete = std::move(onComplete)] { std::thread(onComplete, kAvailable).join(); });
}

void LoggedAnalytics::LogEvent(const std::string& name, const std::string& parameterName, int value) {
  journal_.Record("analytics event \"{}\" \"{}\" {}", name, parameterName, value);
}

void LoggedPush::Initialize(const std::string& appId) { journal_.Record("push initialize \"{}\"", appId); }

void LoggedNotifications::CancelAllScheduled() { journal_.Record("notifications cancel scheduled"); }

void LoggedNotifications::CancelAll() { journal_.Record("notifications cancel all"); }

void LoggedNotifications::CancelAllDisplayed() { journal_.Record("notifications cancel displayed"); }

void LoggedNotifications::RegisterChannel(const NotificationChannel& channel) {
  journal_.Record("notifications channel \"{}\" name \"{}\" importance {} description \"{}\"", channel.id, channel.name,
                  static_cast<int>(channel.importance), channel.description);
}

// Nothing is scheduled: the fire time is only printed, in UTC, so the line does not depend on the
// machine's time zone.
void LoggedNotifications::Send(const Notification& notification, const std::string& channelId) {
  journal_.Record(
      "notifications send on \"{}\" title \"{}\" text \"{}\" icons \"{}\" \"{}\" at {:%FT%TZ} every {} color ({}) "
      "auto-cancel {} style {}",
      channelId, notification.title, notification.text, notification.smallIcon, notification.largeIcon,
      fmt::gmtime(notification.fireTime), notification.repeatInterval, fmt::join(notification.color, ", "),
      notification.autoCancel, static_cast<int>(notification.style));
}

}  // namespace platform
