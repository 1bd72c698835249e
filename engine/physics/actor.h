#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/presence.h"

namespace engine::physics {

// A solid collider's place in an actor.
struct Part {
  Presence* presence = nullptr;
  std::shared_ptr<const Figure> figure;
  Pose offset;
};

// What a library simulates for one step: a dynamic body, or a single collider that is in the way of one.
struct Actor {
  std::uint64_t id = 0;
  Body* body = nullptr;  // null for an obstacle
  std::vector<Part> parts;

  // Of the centre of mass. The library leaves its outcome in these three.
  Pose pose;
  Vec3 velocity{0};
  Vec3 spin{0};

  // For dynamic bodies only.
  Vec3 acceleration{0};
  float mass = 0;
  Vec3 inertia{0};
  Vec3 center{0};  // from the object's origin, along its axes
  Vec3 linearFreedom{1};
  Vec3 angularFreedom{1};
  Pose start;
  Vec3 origin{0};  // the object's own pose at the start
  Quat facing = kNoRotation;

  void Attach(Presence& presence);
  // How far it goes in this step if nothing stops it.
  Vec3 Travel() const;
};

// Two actors that may meet in this step.
struct Encounter {
  const Actor* mover;
  const Actor* other;
};

bool AreAlike(const std::vector<Part>& a, const std::vector<Part>& b);

// One convex piece of a collider.
struct Piece {
  const Presence* presence = nullptr;
  int index = 0;
};

// Whether a contact is with a seam: the piece lies wholly at or under the floor that the same body is touching, and yet
// would push it some other way. Both normals point at the body.
bool IsSeam(const Piece& piece, Vec3 normal, const Piece& floor, Vec3 floorNormal);

float FrictionBetween(const Collider& a, const Collider& b);
float BouncinessBetween(const Collider& a, const Collider& b);

// The library's bodies, one for each actor. A Rig is made from the world and an actor, and has Fits(actor) and
// Load(actor); it is kept from step to step for as long as it fits, so that the library can keep its contacts warm.
template <class Rig>
class RigSet {
 public:
  // The rigs, in the order of the actors.
  template <class World>
  std::vector<Rig*> Load(World& world, std::vector<Actor>& actors) {
    ++round_;
    std::vector<Rig*> loaded;
    for (Actor& actor : actors) {
      Slot& slot = slots_[actor.id];
      if (!slot.rig || !slot.rig->Fits(actor)) slot.rig = std::make_unique<Rig>(world, actor);
      slot.round = round_;
      slot.rig->Load(actor);
      loaded.push_back(slot.rig.get());
    }
    std::erase_if(slots_, [this](const auto& slot) { return slot.second.round != round_; });
    return loaded;
  }

 private:
  struct Slot {
    std::unique_ptr<Rig> rig;
    std::uint64_t round = 0;
  };

  std::map<std::uint64_t, Slot> slots_;
  std::uint64_t round_ = 0;
};

}  // namespace engine::physics
