/*
 * Turns the touches found in each step into single begin and end messages. Note records them
 * during the step, Review then picks out the pairs that have parted, and Deliver sends the news.
 * The map holds a touch from its first note until End removes it.
 */
#include "engine/physics/contact_book.h"

#include "engine/physics/contact_mail.h"
#include "engine/physics/space.h"

namespace engine::physics {
namespace {

// A contact lasts until the gap is wider than this, so that one resting in a pile does not flicker.
constexpr float kPartingGap = 0.025f;

bool IsStillClose(const Pair& pair) {
  Presence& a = pair.First();
  Presence& b = pair.Second();
  const auto isSolid = [](Presence& side) { return side.Follow() && !side.collider.isTrigger; };
  const auto isDynamic = [](const Presence& side) { return side.body && side.body->Kind() == BodyKind::Dynamic; };
  // Measured only for pairs that were not noted: both must still be solid, on layers that meet and
  // of different bodies, at least one of them dynamic.
  return isSolid(a) && isSolid(b) && (isDynamic(a) || isDynamic(b)) && a.body != b.body &&
         a.space.LayersMeet(a.collider, b.collider) && AreWithin(kPartingGap, *a.figure, a.pose, *b.figure, b.pose);
}

}  // namespace

Contact ContactBook::Touch::ToContact() const {
  return {pair.First().collider, pair.Second().collider, point, normal, relativeVelocity};
}

void ContactBook::Note(Presence& a, Presence& b, Vec3 point, Vec3 normal, Vec3 relativeVelocity) {
  const Pair::Key key = Pair::KeyOf(a, b);
  if (const auto known = touches_.find(key); known != touches_.end()) {
    // The first point, normal and velocity are kept, and the end reports them again.
    known->second.noted = true;
    return;
  }
  // Stored as seen from the lower id: if a is 7 and b is 3, both vectors are turned round.
  const float sense = a.id < b.id ? 1 : -1;
  touches_.emplace(key, Touch{Pair(a, b), point, normal * sense, relativeVelocity * sense});
  begun_.push_back(key);
}

void ContactBook::Review() {
  for (auto& [key, touch] : touches_) {
    // Clearing the mark makes the next step prove the touch anew.
    const bool noted = std::exchange(touch.noted, false);
    if (!touch.pair.IsUnbroken() || !(noted || IsStillClose(touch.pair))) ended_.push_back(key);
  }
}

void ContactBook::Deliver() {
  // The lists are emptied before any handler runs, so whatever handlers cause does not disturb
  // these loops.
  for (const Pair::Key& key : std::exchange(ended_, {})) End(key);
  for (const Pair::Key& key : std::exchange(begun_, {})) Announce(key);
}

void ContactBook::EndAllOf(const Presence& presence) {
  std::vector<Pair::Key> keys;
  for (const auto& [key, touch] : touches_) {
    if (key.first == presence.id || key.second == presence.id) keys.push_back(key);
  }
  // Ending erases from the map and runs handlers, so the keys are gathered first.
  for (const Pair::Key& key : keys) End(key);
}

// A pair that an earlier pair's handler has broken is never announced, and so has no end either.
void ContactBook::Announce(const Pair::Key& key) {
  const auto found = touches_.find(key);
  if (found == touches_.end() || !found->second.pair.IsUnbroken()) return;
  found->second.announced = true;
  ContactMail::ContactBegin(found->second.ToContact());
}

void ContactBook::End(const Pair::Key& key) {
  // Taken out before the handlers run, so that a nested call finds nothing and the end is sent
  // once.
  const auto removed = touches_.extract(key);
  if (!removed) return;
  const Touch& touch = removed.mapped();
  if (touch.announced && touch.pair.IsAlive()) ContactMail::ContactEnd(touch.ToContact());
}

}  // namespace engine::physics
