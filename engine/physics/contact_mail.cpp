/*
 * Calls a physics callback on the components of both colliders and of their bodies' objects, each
 * side being given the other.
 */
#include "engine/physics/contact_mail.h"

#include "engine/core/guard.h"

namespace engine {

ContactMail::Readers ContactMail::ReadersOf(const Collider& collider) {
  // A copy, so components that a handler adds do not disturb the loop.
  Readers readers = collider.Owner().Components();
  const Object& bodyObject = collider.BodyObject();
  // A collider on its body's own object would otherwise be told twice.
  if (&bodyObject != &collider.Owner()) {
    readers.insert(readers.end(), bodyObject.Components().begin(), bodyObject.Components().end());
  }
  return readers;
}

template <class News>
void ContactMail::Tell(const Readers& readers, void (Component::*callback)(News&), News& news) {
  for (Component* reader : readers) {
    // Checked right before each call, since an earlier handler may have stopped this reader.
    if (reader->awake_ && !reader->dying_ && reader->IsRunning()) Guarded(reader, [&] { (reader->*callback)(news); });
  }
}

void ContactMail::Send(Collider& a, Collider& b, void (Component::*callback)(Collider&)) {
  const Readers ofA = ReadersOf(a);
  const Readers ofB = ReadersOf(b);
  Tell(ofA, callback, b);
  Tell(ofB, callback, a);
}

void ContactMail::Send(const Contact& contact, void (Component::*callback)(const Contact&)) {
  const Readers own = ReadersOf(contact.own);
  const Readers others = ReadersOf(contact.other);
  // A normal of (0, 1, 0) reaches the other side as (0, -1, 0).
  const Contact turned{contact.other, contact.own, contact.point, -contact.normal, -contact.relativeVelocity};
  Tell(own, callback, contact);
  Tell(others, callback, turned);
}

}  // namespace engine
