/*
 * Acts out a device by writing each request to the journal, and keeps just enough state to answer
 * questions about it. Permissions asked for go into a set that HasPermission consults. The device
 * id is read from its file on first use, or made and stored there if the file holds no valid one.
 */
#include "platform/desktop/desktop_device.h"

#include <random>

#include "platform/files.h"

namespace platform {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kIdLength = 32;

// Strict, so a file with upper-case digits or a trailing newline counts as unusable and gets a new
// id.
bool IsId(const std::string& text) {
  return text.size() == kIdLength && text.find_first_not_of(kHexDigits) == std::string::npos;
}

std::string NewId(std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::string id(kIdLength, '0');
  // The standard fixes this generator's output, so a seed gives the same id on every platform.
  // Sixteen divides its range evenly, so no digit is favoured.
  for (char& digit : id) digit = kHexDigits[random() % kHexDigits.size()];
  return id;
}

}  // namespace

DesktopDevice::DesktopDevice(Journal& journal, int versionCode, const DesktopOptions& options)
    : journal_(journal),
      versionCode_(versionCode),
      openLink_(options.openLink),
      idFile_(options.dataFolder / kDeviceIdFile),
      idSeed_(options.deviceIdSeed) {}

void DesktopDevice::InitializeVibration() { journal_.Record("vibration initialize"); }

void DesktopDevice::Vibrate(std::int64_t milliseconds) { journal_.Record("vibrate {} ms", milliseconds); }

void DesktopDevice::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) {
  journal_.Record("vibrate in {} steps, repeating from {}", pattern.size(), repeat);
}

void DesktopDevice::CancelVibration() { journal_.Record("cancel vibration"); }

void DesktopDevice::RequestPermission(const std::string& permission) {
  journal_.Record("permission request {}", permission);
  granted_.insert(permission);
}

void DesktopDevice::OpenUrl(const std::string& url) {
  journal_.Record("open {}", url);
  if (!url.empty() && openLink_) openLink_(url);
}

bool DesktopDevice::StartIntent(const Intent& intent) {
  journal_.Record("intent {} {} package \"{}\"",
                  intent.action == Intent::Action::ACTION_VIEW ? "ACTION_VIEW" : "ACTION_EDIT", intent.data,
                  intent.package);
  return false;
}

std::string DesktopDevice::UniqueId() {
  if (id_.empty()) id_ = ReadFile(idFile_).value_or("");
  if (!IsId(id_)) {
    id_ = NewId(idSeed_ ? *idSeed_ : std::random_device()());
    // An unusable file is kept under a spare name before the new one is written. If it cannot be
    // moved it is left alone, and the new id lasts only as long as this object.
    if (SetAside(idFile_)) WriteFile(idFile_, id_);
  }
  return id_;
}

}  // namespace platform
