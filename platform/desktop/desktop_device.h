/*
 * Answers the Device interface from memory, apart from the id, which is also kept in a file. The
 * journal is borrowed and must outlive the device, while what is needed of the options is copied.
 */
#pragma once

#include <set>

#include "platform/desktop/desktop.h"
#include "platform/device.h"
#include "platform/journal.h"

namespace platform {

// A desktop has no vibrator and no store apps, and grants whatever it is asked for.
class DesktopDevice final : public Device {
 public:
  DesktopDevice(Journal& journal, int versionCode, const DesktopOptions& options);

  void InitializeVibration() override;
  void Vibrate(std::int64_t milliseconds) override;
  void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override;
  void CancelVibration() override;
  bool HasPermission(const std::string& permission) override { return granted_.contains(permission); }
  void RequestPermission(const std::string& permission) override;
  void OpenUrl(const std::string& url) override;
  bool StartIntent(const Intent& intent) override;
  std::optional<int> VersionCode() override { return versionCode_; }
  std::string UniqueId() override;

 private:
  Journal& journal_;
  int versionCode_;
  // May be empty, in which case OpenUrl only writes to the journal.
  LinkOpener openLink_;
  std::filesystem::path idFile_;
  std::optional<std::uint64_t> idSeed_;
  // Filled by the first UniqueId call, so later calls do not read the file again.
  std::string id_;
  // Not saved: a new device object starts with nothing granted.
  std::set<std::string> granted_;
};

}  // namespace platform
