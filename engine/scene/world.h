#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Owns every object and component and makes their callbacks. For the engine's own use.
class World {
 public:
  World();
  ~World();
  static World& Current();

  // In order of creation. What was destroyed in this frame is still listed, but not alive.
  const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  Object& Create(std::string name);
  void Adopt(Object& owner, std::unique_ptr<Component> component);
  void BeginConstruction() { ++constructions_; }
  void EndConstruction();
  // Wakes, enables or disables the components, as their flags now demand.
  void Refresh(const std::vector<Component*>& components);

  void Condemn(Object& object, float seconds);
  void Condemn(Component& component) { condemnedComponents_.emplace_back(component); }
  void TearDown(const std::vector<Object*>& roots);
  void TearDownScene();
  void TearDownEverything();
  void HaltScene();
  // Destroys what is due and frees it. No callback may be in progress.
  void Bury();

  // While an object has the stage, only it and its children run.
  void GiveStageTo(Handle<Object> object) { onStage_ = object; }
  bool IsSuspended() const { return static_cast<bool>(onStage_); }
  bool MayRun(const Object& object) const { return !object.halted_ && (!onStage_ || object.IsWithin(*onStage_)); }

  void StartNewcomers();
  void BeginStep();
  void EndStep();
  void RunFrameCallbacks() { Run(framed_, &Component::OnFrame, &Component::wantsFrames_); }
  void RunLateCallbacks() { Run(lateFramed_, &Component::OnLateFrame, &Component::wantsLateFrames_); }
  void ReportFocus(bool focused);
  void ReportPause(bool paused);
  void ReportQuit();

  void TrackStepMotion(Object& object, bool on);
  // The share of the latest step that is not to be drawn yet.
  float StepLag() const { return stepLag_; }
  void SetStepLag(float lag) { stepLag_ = lag; }

 private:
  struct Sentence {
    Handle<Object> object;
    double due;
  };

  void RefreshLive(Component& component);
  void Enlist(Component& component);
  void Run(std::vector<Component*>& list, void (Component::*callback)(), bool Component::*wanted);
  void Broadcast(const std::function<void(Component&)>& tell);
  void Dismantle(const std::vector<Component*>& components);
  std::vector<Object*> Roots(bool persistentToo) const;
  bool DestroyDue();

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t nextId_ = 1;

  int constructions_ = 0;
  std::vector<Component*> unwoken_;
  std::vector<Component*> newcomers_;
  std::vector<Component*> stepped_;
  std::vector<Component*> framed_;
  std::vector<Component*> lateFramed_;
  std::vector<Object*> smoothed_;
  float stepLag_ = 0;
  Handle<Object> onStage_;

  std::vector<Sentence> condemned_;
  std::vector<Handle<Component>> condemnedComponents_;
  bool hasDead_ = false;
};

}  // namespace engine
