#pragma once

#include <string>

#include "engine/scene/component.h"
#include "hub/services/update/store_release.h"

namespace hub {

// Asks the build's store for its latest release, once for each load of the menu, and offers a newer one.
class CheckUpdate : public engine::Component {
 public:
  static constexpr int kUnknownVersion = -1;

  engine::Handle<engine::Object> updatePupUp;  // The backdrop.
  engine::Handle<engine::Object> updatePanel;
  engine::Handle<engine::Object> laterButton;
  std::string playStoreUrl, myketUrl, bazarUrl;
  bool isForceUpdate = false;

  void CheckForUpdate(int versionCode);
  static int GetVersionCode();

  void ShowUpdatePanel();
  void CloseUpdatePanel();
  void OnUpdateButton();

 private:
  void OnStart() override;

  engine::Routine AskStore(platform::HttpRequest request);
  void Consider(const StoreRelease& release);
  const std::string& StorePage() const;
};

}  // namespace hub
