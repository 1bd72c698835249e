/*
 * Turns the paths of one step into begins and ends of trigger overlaps. Review drops broken pairs,
 * examines each trigger with what meets its path, queues exits for overlaps that were not
 * confirmed and then starts new paths. Deliver sends what Review has queued.
 */
#include "engine/physics/trigger_book.h"

#include <tuple>

#include "engine/physics/bounds_index.h"
#include "engine/physics/contact_mail.h"
#include "engine/physics/space.h"

namespace engine::physics {
namespace {

// An overlap lasts until the gap is wider than this, so that something resting on the border does not flicker.
constexpr float kExitGap = 3e-3f;

bool IsTriggerPair(const Presence& a, const Presence& b) {
  // Two colliders without a body count as equal here too, so they never trigger each other.
  return a.body != b.body && a.space.LayersMeet(a.collider, b.collider);
}

}  // namespace

void TriggerBook::Review(const std::vector<Presence*>& present) {
  std::erase_if(overlaps_, [](const auto& overlap) { return !overlap.second.pair.IsUnbroken(); });

  std::vector<Presence*> triggers;
  std::vector<Bounds> paths;
  for (Presence* presence : present) {
    if (!presence->collider.isTrigger) continue;
    triggers.push_back(presence);
    // Widened so that a known overlap within the exit gap is still found and confirmed.
    paths.push_back(Grown(presence->PathBounds(), kExitGap));
  }

  const BoundsIndex index(paths);
  for (Presence* visitor : present) {
    index.ForEachMeeting(visitor->PathBounds(), [&](std::size_t place) {
      Presence& trigger = *triggers[place];
      // Two triggers meet from both sides: of 3 and 7, only 7 visiting 3 counts. A trigger meeting
      // itself is skipped as well.
      const bool seenFromOtherSide = visitor->collider.isTrigger && visitor->id <= trigger.id;
      if (!seenFromOtherSide && IsTriggerPair(trigger, *visitor)) Examine(trigger, *visitor);
    });
  }
  CloseUnconfirmed();
  for (Presence* presence : present) presence->StartPath();
}

void TriggerBook::Examine(Presence& a, Presence& b) {
  const auto areWithin = [&](float gap) { return AreWithin(gap, *a.figure, a.pose, *b.figure, b.pose); };
  const Pair::Key key = Pair::KeyOf(a, b);
  if (const auto known = overlaps_.find(key); known != overlaps_.end()) {
    known->second.confirmed = !(a.HasChangedOnPath() || b.HasChangedOnPath()) || areWithin(kExitGap);
    return;
  }

  const auto impact = FirstImpact(a.Path(), b.Path());
  const bool moved = a.Path().from != a.pose || b.Path().from != b.pose;
  // The sweep tells that they met, not that they still do, so after a move the end poses are
  // tested too.
  const bool inside = moved ? areWithin(impact ? kExitGap : kTouchGap) : impact.has_value();
  if (!impact && !inside) return;
  // Entering at 0.3 and being out again at the end gives an entry at 0.3 that passed through, and
  // no overlap to remember.
  entries_.push_back({Pair(a, b), impact ? impact->time : 1, !inside});
  if (inside) overlaps_.emplace(key, Overlap{Pair(a, b)});
}

void TriggerBook::CloseUnconfirmed() {
  for (auto overlap = overlaps_.begin(); overlap != overlaps_.end();) {
    // Takes the confirmation back while reading it, so that the next Review has to give it anew.
    if (std::exchange(overlap->second.confirmed, false)) {
      ++overlap;
      continue;
    }
    // Switching a body off is switching its colliders off, which reports no end.
    const Pair& pair = overlap->second.pair;
    if (pair.First().Follow() && pair.Second().Follow()) exits_.push_back(pair);
    overlap = overlaps_.erase(overlap);
  }
}

// A pair that an earlier pair's handler has broken is dropped: what was taken once cannot be taken again.
void TriggerBook::Deliver() {
  // Sorting reads ids through the pairs, so it has to come before a handler can destroy a
  // collider.
  std::ranges::sort(entries_, {}, [](const Entry& entry) {
    return std::tuple(entry.time, entry.pair.First().id, entry.pair.Second().id);
  });
  const auto entries = std::exchange(entries_, {});
  const auto send = [](const Pair& pair, void (*mail)(Collider&, Collider&)) {
    if (pair.IsUnbroken()) mail(pair.First().collider, pair.Second().collider);
  };

  for (const Pair& exit : std::exchange(exits_, {})) send(exit, &ContactMail::TriggerEnd);
  for (const Entry& entry : entries) {
    send(entry.pair, &ContactMail::TriggerBegin);
    if (entry.passedThrough) send(entry.pair, &ContactMail::TriggerEnd);
  }
}

}  // namespace engine::physics
