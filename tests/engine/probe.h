/*
 * Records a component's life as lines such as "name wake" in a story that several probes can
 * share, so that the order between them can be read from one list. Wake, frame and step also run a
 * function that the test may set.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/frame/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/spawn.h"

namespace engine {

using Story = std::vector<std::string>;

// Writes its callbacks into a story, and runs whatever a test hangs on them.
class Probe : public Component {
 public:
  // The story is kept by reference and OnDestroyed still writes to it, so it must outlive the
  // probe.
  Probe(Story& story, std::string name, int priority = 0)
      : story_(story), name_(std::move(name)), priority_(priority) {}

  std::function<void()> onWake;
  std::function<void()> onFrame;
  std::function<void()> onStep;

  void Note(const std::string& what) { story_.push_back(name_ + " " + what); }

 private:
  void Note(const std::string& what, const std::function<void()>& then) {
    // The line is written first, so whatever the function sets off comes after it in the story.
    Note(what);
    if (then) then();
  }

  int Priority() const override { return priority_; }
  void OnWake() override { Note("wake", onWake); }
  void OnEnabled() override { Note("on"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step", onStep); }
  void OnFrame() override { Note("frame", onFrame); }
  void OnLateFrame() override { Note("late"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnQuit() override { Note("quit"); }
  void OnDisabled() override { Note("off"); }
  void OnDestroyed() override { Note("gone"); }

  Story& story_;
  std::string name_;
  int priority_;
};

inline void RunFrames(int count) {
  for (int i = 0; i < count; ++i) Engine::Current().RunFrame();
}

}  // namespace engine
