/*
 * Holds the list of scenes and swaps the active one at a frame's end. A request only records a
 * pending change; EndFrame counts down its wait, tears the old scene down, runs the hook between
 * scenes, builds the new one and then tells the listeners. Requests made while a change is pending
 * merge into it: the last index wins, the shortest wait holds, and their loads complete together.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/spawn.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kReadyProgress = 0.9f;

Director* current = nullptr;

SceneLoad RequestByName(std::string_view name, int framesToWait) {
  // The unsigned parameter matters: std::tolower is undefined for negative values, which a plain
  // char may hold.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  const auto& scenes = Director::Current().Scenes();
  for (int index = 0; index < std::ssize(scenes); ++index) {
    if (std::ranges::equal(scenes[index].name, name, {}, lower, lower)) {
      return Director::Current().Request(index, framesToWait);
    }
  }
  log::Error("There is no scene named \"{}\"", name);
  // This state joins no change, so EndFrame never completes it.
  return SceneLoad(std::make_shared<SceneLoad::State>());
}

}  // namespace

Director::Director(std::vector<SceneEntry> scenes, std::function<void()> betweenScenes)
    : scenes_(std::move(scenes)), betweenScenes_(std::move(betweenScenes)) {
  current = this;
}

Director::~Director() { current = nullptr; }

Director& Director::Current() { return *current; }

SceneLoad Director::Request(int index, int framesToWait) {
  auto load = std::make_shared<SceneLoad::State>();
  if (index < 0 || index >= std::ssize(scenes_)) {
    log::Error("There is no scene with build index {}", index);
    return SceneLoad(load);
  }
  // Asking again never puts a change off.
  if (!change_) change_ = Change{.framesToWait = framesToWait};
  change_->index = index;
  // With 1 frame still to wait and a new request for 0, the change comes at this frame's end.
  change_->framesToWait = std::min(change_->framesToWait, framesToWait);
  change_->loads.push_back(load);
  return SceneLoad(load);
}

void Director::EndFrame() {
  if (!change_) return;
  // A wait of 1 passes the first time, leaving 0 and reporting 0.9, and the next frame's end makes
  // the change. A wait of 0 goes straight on.
  if (change_->framesToWait-- > 0) {
    for (const auto& load : change_->loads) load->progress = kReadyProgress;
    return;
  }

  // Moving the contents out leaves the optional engaged, so a change still reads as pending
  // throughout the teardown.
  const Change change = std::move(*change_);
  World& world = World::Current();
  world.TearDownScene();
  world.Bury();
  // Whatever the old scene asked for while it was being torn down dies with it.
  change_.reset();
  betweenScenes_();

  // Set before the build, so the new scene's builder already sees its own index and name as the
  // active ones.
  active_ = change.index;
  Guarded(nullptr, [this] {
    const detail::Construction construction;
    scenes_[active_].build();
  });
  scenes::OnLoaded(scenes_[active_].name);
  for (const auto& load : change.loads) {
    // Both fields are set before the event is raised, so its listeners find the load finished.
    load->progress = 1;
    load->done = true;
    load->completed();
  }
  world.Bury();
}

void scenes::Load(std::string_view name) { RequestByName(name, 0); }
void scenes::Load(int buildIndex) { Director::Current().Request(buildIndex, 0); }
// Before the first scene the index is -1, which Request refuses with an error.
void scenes::Reload() { Load(ActiveIndex()); }
SceneLoad scenes::LoadWithProgress(std::string_view name) { return RequestByName(name, 1); }
SceneLoad scenes::LoadWithProgress(int buildIndex) { return Director::Current().Request(buildIndex, 1); }

void scenes::Stop() {
  World::Current().HaltScene();
  Director::Current().DropChange();
}

bool scenes::IsChangePending() { return Director::Current().IsChangePending(); }

int scenes::ActiveIndex() { return Director::Current().ActiveIndex(); }

const std::string& scenes::ActiveName() {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  return ActiveIndex() < 0 ? kNone : Director::Current().Scenes()[ActiveIndex()].name;
}

std::vector<std::string> scenes::Names() {
  std::vector<std::string> names;
  for (const SceneEntry& scene : Director::Current().Scenes()) names.push_back(scene.name);
  return names;
}

}  // namespace engine
