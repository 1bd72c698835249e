#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

// A state machine whose states are clips. It runs while it is live, and begins in its default state whenever its object
// is switched on.
class Animator : public Component {
 public:
  static constexpr std::string_view kAnyState = {};

  std::string defaultState;  // none if empty
  float speed = 1;
  bool realTime = false;

  void Add(Clip clip);
  // Transitions. One never leads to the state that is already playing.
  void OnTrigger(std::string trigger, std::string to, std::string_view from = kAnyState);
  void OnFlag(std::string flag, bool value, std::string to, std::string_view from = kAnyState);

  // From its beginning, whose pose shows at once.
  void Play(std::string_view state);
  void Stop();
  // A trigger waits until a transition uses it.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  void SetFlag(std::string_view flag, bool value);
  bool Flag(std::string_view flag) const;

  const std::string& State() const;
  // Has a state, and has not reached its end.
  bool IsPlaying() const;
  // Passes through the state so far: it goes on beyond 1.
  float NormalizedTime() const;
  float Length(std::string_view state) const;

 private:
  friend class Animators;

  struct Transition {
    std::string from;
    std::string to;
    std::string parameter;
    std::optional<bool> flagValue;  // none for a trigger
  };

  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

  const Clip* Find(std::string_view state) const;
  void TakeTransition();
  void Advance();
  // Returns false if a cue changed the state.
  bool PassCues(float clipTime);
  void Pose(float clipTime) const;

  std::deque<Clip> clips_;
  std::vector<Transition> transitions_;
  std::set<std::string, std::less<>> triggers_;
  std::set<std::string, std::less<>> flags_;

  const Clip* clip_ = nullptr;
  double elapsed_ = 0;
  std::int64_t pass_ = 0;
  std::size_t nextCue_ = 0;
  std::uint32_t plays_ = 0;
  bool finished_ = false;
};

}  // namespace engine
