#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A scene of the build. Its builder creates and wires all the objects; none of them wakes until it returns.
struct SceneEntry {
  std::string name;
  std::function<void()> build;
};

// A scene change under way.
class SceneLoad {
 public:
  struct State {
    float progress = 0;
    bool done = false;
    Event<> completed;
  };

  explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

  // From 0 to 0.9 while loading, and 1 when done.
  float Progress() const { return state_->progress; }
  bool IsDone() const { return state_->done; }
  // After the new scene has woken and before it starts, provided the owner has survived the change.
  void OnComplete(Component& owner, std::function<void()> call) const { state_->completed.Add(owner, std::move(call)); }

 private:
  std::shared_ptr<State> state_;
};

// A change takes effect at a frame's end and leaves the time scale alone. If several are pending the latest decides the
// scene, and all complete with it. Names ignore case. An unknown scene is logged and changes nothing.
namespace scenes {

// Raised with the scene's name once it has woken.
inline Event<const std::string&> OnLoaded;

// At the end of this frame.
void Load(std::string_view name);
void Load(int buildIndex);
void Reload();
// At the end of the next frame, reporting progress.
SceneLoad LoadWithProgress(std::string_view name);
SceneLoad LoadWithProgress(int buildIndex);

// Halts every object of the scene and drops pending changes. Persistent objects go on.
void Stop();
bool IsChangePending();

const std::string& ActiveName();
int ActiveIndex();
// In order of build index.
std::vector<std::string> Names();

}  // namespace scenes
}  // namespace engine
