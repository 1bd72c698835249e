#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "hub/core/persistent.h"

namespace hub {

// Starts the outside services, and is the one door to analytics.
class StartPlugin : public Persistent {
 public:
  static inline engine::Handle<StartPlugin> Instance;

  // Dropped, not queued, while analytics is not ready.
  void SetEventFireBase(const std::string& name, const std::string& parameterName, int value) const;

  void BackgroundLoad();
  void AccessToFile();
  void CheckFirebaseIfReady();

 private:
  void OnWake() override;
  void OnStart() override;

  // Shared with the check, which completes on a worker thread and may outlive a copy that destroys itself.
  std::shared_ptr<std::atomic<bool>> firebaseReady = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace hub
