/*
 * Starts ads, vibration, push messages and analytics as the component wakes, and asks for the
 * notification permission. Analytics becomes usable later, when its dependency check reports back;
 * until then SetEventFireBase drops events.
 */
#include "hub/services/start_plugin.h"

#include "engine/core/log.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/menu/scroller.h"
#include "hub/services/outside.h"

namespace hub {
namespace {

constexpr char kNotificationPermission[] = "android.permission.POST_NOTIFICATIONS";

}  // namespace

void StartPlugin::OnWake() {
  KeepFirstCopy(Instance);
  BackgroundLoad();
}

void StartPlugin::OnStart() {
  // The scroller can be absent, and then the loader's scroll value stays as it was.
  if (Scroller::Instance) SceneLoader::Instance->scrollValue = Scroller::Instance->ScrollbarComponent->Value();
}

void StartPlugin::BackgroundLoad() {
  Outside().adMob->Initialize();
  AccessToFile();
  CheckFirebaseIfReady();
  Device().InitializeVibration();
  Outside().push->Initialize(BuildSettings().pushAppId);
}

// Concerns the permission to post notifications, not files, and asks only if it has not been
// granted.
void StartPlugin::AccessToFile() {
  if (!Device().HasPermission(kNotificationPermission)) Device().RequestPermission(kNotificationPermission);
}

void StartPlugin::CheckFirebaseIfReady() {
  platform::Analytics& analytics = *Outside().analytics;
  // The lambda holds its own share of the flag and does not capture this, so it can finish after
  // the component is gone.
  analytics.CheckDependencies([&analytics, ready = firebaseReady](int status) {
    *ready = status == platform::Analytics::kAvailable;
    if (!*ready) return;
    engine::log::Info("Firebase is ready for use.");
    // These two go straight to analytics, as the flag has just been set.
    analytics.LogEvent("Enter", "Splash", 1);
    analytics.LogEvent("total_game_enter", "game_enter_counter", 1);
  });
}

void StartPlugin::SetEventFireBase(const std::string& name, const std::string& parameterName, int value) const {
  if (*firebaseReady) Outside().analytics->LogEvent(name, parameterName, value);
}

}  // namespace hub
