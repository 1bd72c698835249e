/*
 * Declares the interfaces for the device's own notifications and for pushed ones, with the plain
 * structs that the first of them takes. A channel carries an id, and Send names the channel for
 * its notification by such an id.
 */
#pragma once

#include <array>
#include <chrono>
#include <string>

namespace platform {

struct NotificationChannel {
  enum class Importance { Default = 3 };

  std::string id;
  std::string name;
  Importance importance = Importance::Default;
  std::string description;
};

struct Notification {
  enum class Style { BigPicture = 1 };

  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::system_clock::time_point fireTime;
  std::chrono::seconds repeatInterval{};
  std::array<float, 4> color{};
  bool autoCancel = false;
  Style style = Style::BigPicture;
};

// The device's own notifications.
class Notifications {
 public:
  // Services owns the implementation through a unique_ptr to this base, so deleting it correctly
  // depends on the virtual destructor.
  virtual ~Notifications() = default;

  virtual void CancelAllScheduled() = 0;
  virtual void CancelAll() = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Send(const Notification& notification, const std::string& channelId) = 0;
};

// Notifications pushed from outside.
class Push {
 public:
  virtual ~Push() = default;

  virtual void Initialize(const std::string& appId) = 0;
};

}  // namespace platform
