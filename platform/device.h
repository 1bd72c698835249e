#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A request that another app show something.
struct Intent {
  enum class Action { ACTION_VIEW, ACTION_EDIT };

  Action action = Action::ACTION_VIEW;
  std::string data;
  std::string package;  // Empty if any app may take it.
};

// The phone itself: its vibrator, its permissions, its other apps and what it knows of this one.
class Device {
 public:
  virtual ~Device() = default;

  virtual void InitializeVibration() = 0;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  // Pauses and buzzes in turn, in milliseconds. It loops from the index `repeat`, unless that is -1.
  virtual void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) = 0;
  virtual void CancelVibration() = 0;

  virtual bool HasPermission(const std::string& permission) = 0;
  virtual void RequestPermission(const std::string& permission) = 0;

  virtual void OpenUrl(const std::string& url) = 0;
  // False if no app took it.
  virtual bool StartIntent(const Intent& intent) = 0;

  // The installed app's version code; nothing if the lookup failed.
  virtual std::optional<int> VersionCode() = 0;
  virtual std::string UniqueId() = 0;
};

}  // namespace platform
