#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Component;
class World;

// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

// Whether a search also finds what is switched off.
enum class Search { ActiveOnly, All };

// A thing in the scene: a name, a pose, ordered children, and the components that make it what it is. References to
// objects and components stay valid to the end of the frame; anything kept longer is kept as a Handle.
class Object final : public Tracked {
 public:
  std::string name;
  std::string tag;
  int layer = 0;  // 0 to 31, for cameras and physics; a new child starts on its parent's

  // Rises in order of creation.
  std::uint64_t Id() const { return id_; }

  // Components.

  // Inside a scene's or template's builder the component wakes when the building is done; elsewhere at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first component that is a T, which may be an interface.
  template <class T>
  Handle<T> Get() const {
    for (auto* component : components_) {
      if (T* match = dynamic_cast<T*>(component)) return Handle<T>(*match, AsTracked(*component));
    }
    return nullptr;
  }

  // These three look on this object first.
  template <class T>
  Handle<T> GetInParents() const {
    const Handle<T> own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }

  template <class T>
  Handle<T> GetInChildren(Search search = Search::ActiveOnly) const {
    const auto all = GetAllInChildren<T>(search);
    return all.empty() ? nullptr : all.front();
  }

  template <class T>
  std::vector<Handle<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Handle<T>> found;
    for (auto* component : ComponentsInTree(search)) {
      if (T* match = dynamic_cast<T*>(component)) found.emplace_back(*match, AsTracked(*component));
    }
    return found;
  }

  // The live list, for walks that change nothing.
  const std::vector<Component*>& Components() const { return components_; }

  // Family.

  Object& NewChild(std::string childName, Vec3 localPosition = Vec3(0));
  Handle<Object> Parent() const { return parent_; }
  // An empty handle makes this a root of the scene. The object keeps its world pose and becomes its new parent's last
  // child.
  void SetParent(Handle<Object> parent);
  // True of the object itself too.
  bool IsWithin(const Object& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Handle<Object> Child(int index) const;
  // By name, or by a path such as "Panel/Title". Finds inactive children too.
  Handle<Object> FindChild(std::string_view path) const;
  // A copy, so the walk may move and destroy children.
  std::vector<Handle<Object>> Children() const { return {children_.begin(), children_.end()}; }
  // The live list, for walks that change nothing.
  const std::vector<Object*>& ChildList() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Life.

  // Switching on wakes and enables at once. Switching off disables, and ends the routines of the whole subtree.
  void SetActive(bool active);
  // The object's own switch, whatever its parents' are.
  bool IsSwitchedOn() const { return switchedOn_; }
  // Switched on, and so are all its parents.
  bool IsActive() const { return active_; }

  // At the frame's end, with its children.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();
  // Will be gone at the frame's end.
  bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

  // Makes this a root that survives scene changes, with whatever is or will be under it.
  void Persist();
  bool IsPersistent() const { return parent_ ? parent_->IsPersistent() : persistent_; }

  // Nothing in this subtree is ever called again, bar its teardown.
  void Halt();
  bool IsHalted() const { return halted_; }

  // Pose, relative to the parent.

  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalEuler() const { return ToEuler(local_.rotation); }
  Vec3 LocalScale() const { return local_.scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // Pose, in the world.

  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const { return WorldPose().scale; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  const Mat4& Matrix() const;
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;

  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  // About the object's own axes.
  void Turn(Vec3 degrees) { SetLocalRotation(local_.rotation * FromEuler(degrees)); }
  void TurnAround(Vec3 worldAxis, float degrees) { SetRotation(AroundAxis(worldAxis, degrees) * Rotation()); }
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(Facing(point - Position(), up)); }

  // For flat games: x and y in the world, keeping z, and the counter-clockwise angle in [0, 360).
  Vec2 Position2D() const { return Position(); }
  void SetPosition2D(Vec2 position) { SetPosition({position, Position().z}); }
  float Angle() const { return Euler().z; }
  void SetAngle(float degrees) { SetEuler({0, 0, degrees}); }

  // A jump, not a move: nothing on the way is touched and nothing is drawn in between.
  void Teleport(Vec3 position);
  // These change whenever the world pose may have changed, and whenever this or a parent was teleported.
  std::uint32_t PoseVersion() const;
  std::uint32_t TeleportCount() const { return teleports_; }

  // Drawing between physics steps.

  // Spreads what the object moves during a step over the frames up to the next. Moving bodies switch it on themselves;
  // switch it on for a camera or anything else that moves in OnStep.
  void SetStepSmoothing(bool on);
  // Leaves what the object has moved so far in this step unsmoothed.
  void RestartStepSmoothing();
  // Where the object is drawn this frame. A camera that follows a body in OnLateFrame follows this.
  Vec3 DrawnPosition() const { return DrawnMatrix()[3]; }
  Mat4 DrawnMatrix() const;

 private:
  friend class Component;
  friend class World;

  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Mat4 ToMatrix() const;
  };

  // The local pose at both ends of the latest physics step.
  struct StepMotion {
    Pose before;
    Pose after;
  };

  Object(std::string objectName, std::uint64_t id) : name(std::move(objectName)), id_(id) {}

  static const Tracked& AsTracked(const Component& component);
  void Attach(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsInTree(Search search) const;
  void Link(Object* parent);
  void RefreshActive();
  const Pose& WorldPose() const;
  void InvalidatePose();
  bool IsSmoothed() const { return stepMotion_ || (parent_ && parent_->IsSmoothed()); }

  // Visits this object and all under it, parents first. The visit must not change the family.
  template <class Visit>
  void ForTree(const Visit& visit) {
    visit(*this);
    for (Object* child : children_) child->ForTree(visit);
  }

  std::uint64_t id_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<Component*> components_;

  bool switchedOn_ = true;
  bool active_ = true;
  bool persistent_ = false;
  bool halted_ = false;
  bool doomed_ = false;
  bool dying_ = false;

  Pose local_;
  mutable Pose world_;
  mutable Mat4 matrix_{1};
  mutable bool poseStale_ = true;
  mutable std::uint32_t poseVersion_ = 0;
  std::uint32_t teleports_ = 0;
  std::optional<StepMotion> stepMotion_;
};

// A new root of the current scene.
Object& NewObject(std::string name, Vec3 position = Vec3(0));

}  // namespace engine
