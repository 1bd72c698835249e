#pragma once

#include "engine/physics/collider.h"

namespace engine {

// Delivers the physics callbacks to both sides of a pair: on each, to the collider's object and then to its body's. Who
// is to be told is settled first, so a handler that switches the other side off does not silence it.
class ContactMail {
 public:
  static void TriggerBegin(Collider& a, Collider& b) { Send(a, b, &Component::OnTriggerBegin); }
  static void TriggerEnd(Collider& a, Collider& b) { Send(a, b, &Component::OnTriggerEnd); }
  // The other side gets the contact turned round.
  static void ContactBegin(const Contact& contact) { Send(contact, &Component::OnContactBegin); }
  static void ContactEnd(const Contact& contact) { Send(contact, &Component::OnContactEnd); }

 private:
  using Readers = std::vector<Component*>;

  static void Send(Collider& a, Collider& b, void (Component::*callback)(Collider&));
  static void Send(const Contact& contact, void (Component::*callback)(const Contact&));
  static Readers ReadersOf(const Collider& collider);
  template <class News>
  static void Tell(const Readers& readers, void (Component::*callback)(News&), News& news);
};

}  // namespace engine
