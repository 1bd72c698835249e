#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/frame/system.h"
#include "engine/physics/body.h"
#include "engine/physics/contact_book.h"
#include "engine/physics/stage.h"
#include "engine/physics/trigger_book.h"

namespace engine::physics {

// An object's place and size as one kind of physics sees them.
struct Frame {
  Pose pose;
  Vec3 scale{1};

  bool IsSound() const {
    return physics::IsSound(pose.position) && physics::IsSound(pose.rotation.w) && physics::IsSound(scale);
  }
};

// All colliders and bodies of one kind of physics, and their step. A subclass brings the library.
class Space : public System {
 public:
  Vec3 gravity{0, -9.81f, 0};
  float greatestSpin = 7;  // radians per second

  virtual Frame FrameOf(const Object& object) const = 0;

  std::uint64_t NewId() { return ++lastId_; }
  void Enter(Presence& presence);
  void Leave(Presence& presence);
  void Enter(Body& body);
  void Leave(Body& body);

  // Those that are switched on, in order of creation.
  const std::vector<Presence*>& Presences() const { return presences_; }
  // The nearest on or above the object. The version changes whenever a body comes or goes.
  Body* BodyOver(const Object& object) const;
  std::uint32_t BodiesVersion() const { return bodiesVersion_; }

  void SetLayersMeet(int a, int b, bool meet);
  bool LayersMeet(const Collider& a, const Collider& b) const;
  ContactBook& Contacts() { return contacts_; }
  // Slower meetings do not bounce, or nothing would ever come to rest.
  float LeastBounceSpeed() const { return 1 + glm::length(gravity) * time::kStep; }

  void Step() final;
  void OnSceneChange() override { apart_ = {}; }

 private:
  static constexpr int kLayerCount = 32;

  // Moves the stage's dynamic actors on by one step and notes their contacts. Calls no game code.
  virtual void Simulate(Stage& stage) = 0;

  std::vector<Presence*> Present() const;
  void SortOutMovers(std::vector<Body*>& dynamic, std::vector<Body*>& coasting);
  void Deliver(const std::vector<Body*>& moved);

  std::uint64_t lastId_ = 0;
  std::vector<Presence*> presences_;
  std::vector<Body*> bodies_;
  std::unordered_map<const Object*, Body*> bodyOn_;  // only ever looked up
  std::uint32_t bodiesVersion_ = 0;
  std::array<LayerMask, kLayerCount> apart_{};
  TriggerBook triggers_;
  ContactBook contacts_;
};

}  // namespace engine::physics
