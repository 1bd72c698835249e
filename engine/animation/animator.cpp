/*
 * Runs clips as the states of a machine. Once a frame the system advances the animators that are
 * live and running: a transition may change the state, then time moves on, the pose is applied and
 * the cues passed are called. A cue is outside code that may itself call Play or Stop, so both
 * raise plays_, by which the caller notices that its clip is no longer the current one.
 */
#include "engine/animation/animator.h"

#include "engine/frame/system.h"

namespace engine {

class Animators : public System {
 public:
  Rank Order() const override { return Rank::Animation; }

  void Animate() override {
    // Reached by index and up to a count taken beforehand, because a cue may wake new animators
    // and make the list grow and move. Those have their turn the next time.
    for (std::size_t i = 0, count = awake.size(); i < count; ++i) {
      Animator* animator = awake[i].Get();
      if (animator && animator->IsLive() && animator->IsRunning()) Guarded(animator, [&] { animator->Advance(); });
    }
    std::erase_if(awake, [](const Handle<Animator>& animator) { return !animator; });
  }

  std::vector<Handle<Animator>> awake;
};

void Animator::OnWake() { SystemOf<Animators>().awake.emplace_back(*this); }

void Animator::OnEnabled() {
  // After a mere disabling clip_ is still set, so the default state does not start over.
  if (!clip_ && !defaultState.empty()) Play(defaultState);
}

// Merely disabled, it keeps its place.
void Animator::OnDisabled() {
  if (Owner().IsActive()) return;
  Stop();
  triggers_.clear();
}

// A deque leaves its elements in place when it grows at the end, so clip_ stays valid if clips are
// added while one plays.
void Animator::Add(Clip clip) { clips_.push_back(std::move(clip)); }

void Animator::OnTrigger(std::string trigger, std::string to, std::string_view from) {
  transitions_.push_back({std::string(from), std::move(to), std::move(trigger)});
}

void Animator::OnFlag(std::string flag, bool value, std::string to, std::string_view from) {
  transitions_.push_back({std::string(from), std::move(to), std::move(flag), value});
}

const Clip* Animator::Find(std::string_view state) const {
  const auto found = std::ranges::find(clips_, state, &Clip::Name);
  return found == clips_.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view state) {
  const Clip* clip = Find(state);
  if (!clip) {
    log::Error("\"{}\" has no animation named \"{}\"", Owner().name, state);
    return;
  }
  // The old state is given up only now that the new clip is known to exist. Playing the same clip
  // again raises plays_ too, a restart that comparing clip_ would miss.
  Stop();
  clip_ = clip;
  Pose(0);
}

void Animator::Stop() {
  clip_ = nullptr;
  elapsed_ = 0;
  pass_ = 0;
  nextCue_ = 0;
  finished_ = false;
  ++plays_;
}

void Animator::SetTrigger(std::string_view trigger) { triggers_.emplace(trigger); }

void Animator::ResetTrigger(std::string_view trigger) { triggers_.erase(std::string(trigger)); }

void Animator::SetFlag(std::string_view flag, bool value) {
  if (value) {
    flags_.emplace(flag);
  } else {
    flags_.erase(std::string(flag));
  }
}

bool Animator::Flag(std::string_view flag) const { return flags_.contains(flag); }

const std::string& Animator::State() const {
  static const std::string kNone;
  return clip_ ? clip_->Name() : kNone;
}

bool Animator::IsPlaying() const { return clip_ && !finished_; }

float Animator::NormalizedTime() const {
  if (!clip_) return 0;
  return clip_->Length() > 0 ? static_cast<float>(elapsed_ / clip_->Length()) : 1;
}

float Animator::Length(std::string_view state) const {
  const Clip* clip = Find(state);
  return clip ? clip->Length() : 0;
}

// Transitions are tried in the order they were added, and the first that leads elsewhere ends the
// search, so at most one is taken per frame.
void Animator::TakeTransition() {
  for (const Transition& transition : transitions_) {
    if (transition.from != kAnyState && transition.from != State()) continue;
    // A trigger for the state that is playing is used up, or it would bring that state back later.
    const bool called = transition.flagValue ? Flag(transition.parameter) == *transition.flagValue
                                             : triggers_.erase(transition.parameter) > 0;
    if (called && transition.to != State()) return Play(transition.to);
  }
}

void Animator::Advance() {
  TakeTransition();
  if (!clip_) return;
  // A negative speed counts as 0: pass_ and nextCue_ only move forward and could not follow time
  // backwards.
  elapsed_ += (realTime ? time::RealDelta() : time::Delta()) * std::max(speed, 0.f);
  if (finished_) return;

  const float length = clip_->Length();
  if (clip_->loops_ && length > 0) {
    // With a length of 2, going from 1.9 to 2.1 makes the pass 1: the cues left up to 2 are
    // called, then counting restarts and those up to 0.1 follow. A frame that spans several passes
    // skips the cues of the passes in between.
    if (const auto pass = static_cast<std::int64_t>(elapsed_ / length); pass > pass_) {
      if (!PassCues(length)) return;
      pass_ = pass;
      nextCue_ = 0;
    }
    const auto clipTime = static_cast<float>(std::fmod(elapsed_, length));
    Pose(clipTime);
    PassCues(clipTime);
    return;
  }

  const auto clipTime = static_cast<float>(elapsed_);
  finished_ = clipTime >= length;
  Pose(clipTime);
  if (PassCues(clipTime) && finished_ && !clip_->next_.empty()) Play(clip_->next_);
}

bool Animator::PassCues(float clipTime) {
  const std::uint32_t play = plays_;
  while (clip_ && plays_ == play && nextCue_ < clip_->cues_.size() && clip_->cues_[nextCue_].time <= clipTime) {
    // nextCue_ is raised before the call. Raised afterwards, it would skip the first cue of a
    // state that the call had just started.
    clip_->cues_[nextCue_++].call();
  }
  return clip_ && plays_ == play;
}

void Animator::Pose(float clipTime) const {
  for (const auto& track : clip_->tracks_) track(clipTime);
}

}  // namespace engine
