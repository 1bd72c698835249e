/*
 * Compares the installed version with the latest one in the build's store and offers an update if
 * it is behind. OnStart sends the request, AskStore waits for the answer and has it parsed, and
 * Consider decides whether the update is forced before CheckForUpdate compares the codes. The
 * panel's buttons then lead to the store or, unless the update is forced, close the panel.
 */
#include "hub/services/update/check_update.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/frame/lifecycle.h"
#include "hub/services/outside.h"
#include "hub/services/web/loose_json.h"
#include "hub/services/web/server_text.h"

namespace hub {
namespace {

namespace log = engine::log;
using platform::AppStores;

constexpr int kForcedVersionEnding = 1000;
constexpr float kPopSeconds = 0.3f;

}  // namespace

void CheckUpdate::OnStart() {
  // With no request for this store, the check ends here without a message.
  if (const auto request = ReleaseRequest(BuildSettings())) StartRoutine(AskStore(*request));
}

// The request is taken by value because the coroutine outlives the caller's copy.
engine::Routine CheckUpdate::AskStore(platform::HttpRequest request) {
  const auto call = Outside().web->Send(request);
  while (!call->answer) co_await engine::NextFrame();

  const platform::HttpAnswer& answer = *call->answer;
  if (!answer.succeeded) {
    log::Info("Error :{}", ForLog(answer.text));
  } else if (const auto release = ParseRelease(BuildSettings().store, answer.text)) {
    Consider(*release);
  }
}

void CheckUpdate::Consider(const StoreRelease& release) {
  // Anything but myket means bazar here, since ReleaseRequest gives nothing for the playstore.
  const bool isMyket = BuildSettings().store == AppStores::myket;
  if (isMyket) log::Info("versionCode Myket:{}", release.versionCode);
  log::Info("versionname {}:{}", isMyket ? "Myket" : "Cafebazaar", ForLog(release.versionEnding));

  const std::optional<int> ending = loose_json::WholeNumber(release.versionEnding);
  // A version name that does not end in an integer, such as "1.4.7b", stops the check even if its
  // code is higher.
  if (!ending) return;
  // The name "1.4.1000" forces the update, "1.4.7" does not. The flag must be set before
  // CheckForUpdate, because ShowUpdatePanel reads it to hide the later button.
  if (*ending == kForcedVersionEnding) isForceUpdate = true;

  if (!isMyket) log::Info("versionCode Cafebazaar:{}", release.versionCode);
  CheckForUpdate(release.versionCode);
}

void CheckUpdate::CheckForUpdate(int versionCode) {
  const int installed = GetVersionCode();
  // Installed 12 against 15 opens the panel, 15 against 15 does not. A code the store sent in
  // unreadable form arrives as 0 and so offers nothing to an installed version of 0 or above.
  log::Info("GetVersionCode editor: {}/{}", installed, versionCode);
  // An unknown version must not count as outdated: a forced release would lock an up-to-date player out.
  if (installed != kUnknownVersion && installed < versionCode) ShowUpdatePanel();
}

int CheckUpdate::GetVersionCode() {
  const std::optional<int> code = Device().VersionCode();
  if (!code) log::Error("Failed to get version code: the device does not know this package");
  return code.value_or(kUnknownVersion);
}

void CheckUpdate::ShowUpdatePanel() {
  updatePupUp->SetActive(true);
  updatePanel->SetActive(true);
  updatePanel->SetLocalScale(0.f);
  // A closing animation still under way would otherwise go on shrinking the panel.
  engine::CancelTweens(updatePanel);
  engine::ScaleTo(updatePanel, engine::Vec3(1), kPopSeconds);
  if (isForceUpdate) laterButton->SetActive(false);
}

void CheckUpdate::CloseUpdatePanel() {
  engine::CancelTweens(updatePanel);
  // Both objects stay active until the panel has shrunk, or the animation would not be seen.
  engine::ScaleTo(updatePanel, engine::Vec3(0), kPopSeconds).OnComplete(*this, [this] {
    updatePanel->SetActive(false);
    updatePupUp->SetActive(false);
  });
}

void CheckUpdate::OnUpdateButton() {
  // The page is opened first, while the app is still running.
  Device().OpenUrl(StorePage());
  engine::lifecycle::Quit();
}

const std::string& CheckUpdate::StorePage() const {
  switch (BuildSettings().store) {
    case AppStores::myket: return myketUrl;
    case AppStores::bazar: return bazarUrl;
    case AppStores::playstore: break;
  }
  return playStoreUrl;
}

}  // namespace hub
