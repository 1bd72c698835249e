#pragma once

#include "hub/core/persistent.h"

namespace hub {

// Keeps exactly one reminder pending, due three days after the player last left the app.
class BaseNotification : public Persistent {
 public:
  static inline engine::Handle<BaseNotification> instance;

  void SetNotif() const;

 private:
  void OnWake() override { KeepFirstCopy(instance); }
  void OnFocus(bool focused) override;
};

}  // namespace hub
