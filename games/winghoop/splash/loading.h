#pragma once

#include "engine/scene/component.h"

namespace winghoop {

// The splash before the game. The first time, it stops the clock to ask about personalised ads.
class Loading : public engine::Component {
 public:
  engine::Handle<engine::Object> _loadingIcon;
  engine::Handle<engine::Object> GDPR;  // the consent panel
  float _splashDelay = 2;
  float _loadingIconRotateSpeed = 200;

  void OnUserClickAccept() { StoreAnswer(Consent::Accepted); }
  void OnUserClickCancel() { StoreAnswer(Consent::Declined); }
  void StartGame();

 private:
  enum class Consent { Unanswered = -1, Accepted, Declined };

  void OnStart() override;
  void OnFrame() override;
  void StoreAnswer(Consent answer);
};

// Removes its object as soon as the hub's menu has been loaded.
class DestroyThisInGDPR : public engine::Component {
  void OnWake() override;
};

}  // namespace winghoop
