#pragma once

#include "engine/audio/audio.h"

namespace SkidLane {

// The game's tune, which plays on through its reloads.
class BackgroundMusic : public engine::Component {
 public:
  static inline engine::Handle<BackgroundMusic> instance;

  engine::Handle<engine::Speaker> bgMusicAudiosource;
  float currentVolume = 1;  // the full volume

  void PlayMusic();
  // True fades in, false out.
  void FadeMusic(bool inOut);

 private:
  void OnWake() override;
  void OnStart() override { PlayMusic(); }
  engine::Routine Fade(bool inOut);
  engine::Routine ComeBack();

  engine::RoutineHandle fade_;
  bool fadedOut_ = false;
};

}  // namespace SkidLane
