/*
 * Replaces the pending reminder whenever the app loses focus. SetNotif clears the old
 * notifications and schedules a new one, so time and language are those of the moment of leaving.
 */
#include "hub/services/reminder/base_notification.h"

#include "engine/frame/time.h"
#include "hub/core/language/game_multi_lang.h"
#include "hub/services/outside.h"

namespace hub {
namespace {

constexpr std::chrono::days kReminderInterval{3};
constexpr std::array<float, 4> kBlue{0, 0, 1, 1};

const platform::NotificationChannel kChannel{
    .id = "default_channel", .name = "LUDO MAX", .description = "channel_description"};

platform::Notification Reminder() {
  // Every language other than English gets the Persian title and text.
  const bool isEnglish = GameMultiLang::currentLanguage == Language::English;
  // With an interval of three days, leaving on a Monday at 18:00 makes the reminder due on
  // Thursday at 18:00, and again every three days after that.
  const std::chrono::system_clock::time_point now{std::chrono::milliseconds(engine::time::Wall().unixMillis)};
  return {.title = isEnglish ? "Ludomax: Offline MiniGames" : BuildSettings().persianName,
          .text = isEnglish ? "Breake Your Score!!" : "رکورد بزن",
          .smallIcon = "icon",
          .largeIcon = "logo",
          .fireTime = now + kReminderInterval,
          .repeatInterval = kReminderInterval,
          .color = kBlue,
          .autoCancel = true,
          .style = platform::Notification::Style::BigPicture};
}

}  // namespace

void BaseNotification::OnFocus(bool focused) {
  if (!focused) SetNotif();
}

void BaseNotification::SetNotif() const {
  platform::Notifications& notifications = *Outside().notifications;
  // Clearing has to come before Send, or it would take the new reminder away too.
  notifications.CancelAllScheduled();
  notifications.CancelAll();
  notifications.CancelAllDisplayed();
  // Android drops a notification whose channel does not exist, so the channel is registered first
  // and Send uses the same id.
  notifications.RegisterChannel(kChannel);
  notifications.Send(Reminder(), kChannel.id);
}

}  // namespace hub
