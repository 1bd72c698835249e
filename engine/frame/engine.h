#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/frame/system.h"
#include "engine/frame/time.h"
#include "engine/scene/scenes.h"

namespace engine {

// Everything that the engine takes from outside, so that the same setup and touches give the same run.
struct Setup {
  std::vector<SceneEntry> scenes;  // in order of build index
  std::uint64_t seed = 1;
  std::function<WallTime()> wallClock;  // if empty, a clock that follows the frames from a fixed date
  std::function<void()> takeAnswers;    // delivers the answers of outside services, at the start of each frame
  std::filesystem::path dataFolder;     // if empty, nothing is stored on disk
  int displayRefreshRate = 0;
  bool playsSound = false;  // whether to open the sound device
};

enum class Drawing { Skip, Draw };

// The frame. One engine exists at a time; it needs no window until a frame is drawn.
class Engine {
 public:
  explicit Engine(Setup setup = {});
  ~Engine();
  static Engine& Current();

  const Setup& GetSetup() const;

  // Builds and wakes the scene of build index 0.
  void LoadFirstScene();
  void RunFrame(float seconds = 1.f / 60, Drawing drawing = Drawing::Skip);
  // Draws the scene as it stands, without advancing it.
  void Draw();

  // Reported at the start of the next frame.
  void SetFocus(bool focused);
  void SetPaused(bool paused);

  // Reports a focus loss and the quit. No frame runs afterwards.
  void Quit();
  bool HasQuit() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace engine
