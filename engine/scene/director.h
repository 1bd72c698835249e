#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scenes.h"

namespace engine {

// Keeps the list of scenes and carries out changes between them. For the engine's own use.
class Director {
 public:
  Director(std::vector<SceneEntry> scenes, std::function<void()> betweenScenes);
  ~Director();
  static Director& Current();

  const std::vector<SceneEntry>& Scenes() const { return scenes_; }
  int ActiveIndex() const { return active_; }

  SceneLoad Request(int index, int framesToWait);
  bool IsChangePending() const { return change_.has_value(); }
  void DropChange() { change_.reset(); }
  void EndFrame();

 private:
  struct Change {
    int index = 0;
    int framesToWait = 0;
    std::vector<std::shared_ptr<SceneLoad::State>> loads;
  };

  std::vector<SceneEntry> scenes_;
  std::function<void()> betweenScenes_;
  int active_ = -1;
  std::optional<Change> change_;
};

}  // namespace engine
