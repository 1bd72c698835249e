#pragma once

#include <map>
#include <vector>

#include "engine/physics/pair.h"

namespace engine::physics {

// Remembers which solid colliders touch. It is kept apart from the libraries' own contacts, which are lost whenever a
// shape is rescaled or a body changes kind.
class ContactBook {
 public:
  // During a step, as often as the library finds it. The normal and the velocity are those of `a` against `b`.
  void Note(Presence& a, Presence& b, Vec3 point, Vec3 normal, Vec3 relativeVelocity);
  // After the step, once the bodies are in their new places.
  void Review();
  // The ends, then the begins in the order they were found.
  void Deliver();
  // At once, since the collider will not be there for the next step.
  void EndAllOf(const Presence& presence);

 private:
  struct Touch {
    Pair pair;
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 relativeVelocity{0};
    bool noted = true;
    bool announced = false;

    Contact ToContact() const;
  };

  void Announce(const Pair::Key& key);
  void End(const Pair::Key& key);

  std::map<Pair::Key, Touch> touches_;
  std::vector<Pair::Key> begun_;
  std::vector<Pair::Key> ended_;
};

}  // namespace engine::physics
