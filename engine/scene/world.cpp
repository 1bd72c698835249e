/*
 * Drives objects and components from creation to release. Refresh wakes and enables components,
 * StartNewcomers starts them and enters them in the callback lists, and Run calls those lists.
 * Destruction has two stages: TearDown and Dismantle notify and retire, while Bury later frees the
 * memory, so raw pointers in the lists stay valid during callbacks. Since callbacks can create or
 * condemn more, loops work on lists swapped out beforehand or on a fixed count.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

World* current = nullptr;

// Teardown callbacks may build new objects, whose own teardown may do so again.
constexpr int kMostTeardownRounds = 8;

}  // namespace

World::World() { current = this; }

World::~World() {
  components_.clear();
  objects_.clear();
  // Cleared last, so World::Current() still works in the destructors run above.
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

Object& World::Create(std::string name) { return *objects_.emplace_back(new Object(std::move(name), nextId_++)); }

void World::Adopt(Object& owner, std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.owner_ = &owner;
  // An OnDestroyed callback can still add a component to its dying owner. Such a component is
  // retired at once without waking, and stays in components_ until Bury.
  if (owner.dying_) {
    added.dying_ = true;
    added.Retire();
    return;
  }
  owner.components_.push_back(&added);
  Refresh({&added});
}

void World::EndConstruction() {
  // Only the end of the outermost construction wakes anything. The list is emptied first because
  // OnWake may begin a construction of its own.
  if (--constructions_ == 0) Refresh(std::exchange(unwoken_, {}));
}

void World::Refresh(const std::vector<Component*>& components) {
  for (Component* component : components) {
    if (component->awake_ || component->dying_) continue;
    if (constructions_ > 0) {
      unwoken_.push_back(component);
    } else if (component->owner_->active_ && !component->owner_->halted_) {
      // Set before the callback, so a Refresh from within OnWake can't wake the component twice.
      component->awake_ = true;
      Guarded(component, [component] { component->OnWake(); });
    }
  }
  // A second pass, so that every component of the batch that can wake has done so before any is
  // enabled. Those held back by a construction aren't awake and stay unchanged here.
  for (Component* component : components) RefreshLive(*component);
}

void World::RefreshLive(Component& component) {
  const bool live = component.awake_ && component.enabled_ && !component.dying_ && component.owner_->active_;
  if (live == component.live_) return;
  if (!live) {
    component.live_ = false;
    Guarded(&component, [&] { component.OnDisabled(); });
  } else if (!component.owner_->halted_ && !component.doomed_ && !component.owner_->IsDoomed()) {
    component.live_ = true;
    // A component disabled and enabled again before its start can be listed twice; the started_
    // test in StartNewcomers skips the second entry.
    if (!component.started_) newcomers_.push_back(&component);
    Guarded(&component, [&] { component.OnEnabled(); });
  }
}

void World::StartNewcomers() {
  std::vector<Component*> waiting;
  // OnStart may enable further components, so this repeats until no new ones arrive. Those that
  // may not run yet are kept in waiting, or the loop would never end.
  while (!newcomers_.empty()) {
    auto batch = std::exchange(newcomers_, {});
    // Lower priorities start first, and equal ones keep the order in which they were enabled.
    std::ranges::stable_sort(batch, {}, [](const Component* component) { return component->Priority(); });
    for (Component* component : batch) {
      if (component->started_ || !component->live_ || component->doomed_ || component->owner_->IsDoomed()) continue;
      if (!MayRun(*component->owner_)) {
        waiting.push_back(component);
        continue;
      }
      Enlist(*component);
      Guarded(component, [component] { component->OnStart(); });
    }
  }
  newcomers_ = std::move(waiting);
}

void World::Enlist(Component& component) {
  component.started_ = true;
  const auto priority = [](const Component* other) { return other->Priority(); };
  for (auto* list : {&stepped_, &framed_, &lateFramed_}) {
    // Goes in behind its equals: with priorities 0, 0, 5 in the list, a new 0 lands third.
    list->insert(std::ranges::upper_bound(*list, component.Priority(), {}, priority), &component);
  }
}

// The lists change only in StartNewcomers and Bury, never during a callback.
void World::Run(std::vector<Component*>& list, void (Component::*callback)(), bool Component::*wanted) {
  for (Component* component : list) {
    if (component->live_ && MayRun(*component->owner_)) Guarded(component, [&] { (component->*callback)(); });
  }
  // The flag is read after the pass, so a callback can still change it. Enlist runs only for
  // unstarted components, so one dropped here isn't put back.
  std::erase_if(list, [wanted](const Component* component) { return !(component->*wanted); });
}

void World::BeginStep() {
  for (Object* object : smoothed_) object->RestartStepSmoothing();
  Run(stepped_, &Component::OnStep, &Component::wantsSteps_);
}

void World::EndStep() {
  // BeginStep set both ends to the pose before the step, so the difference is now what the step
  // moved. Dereferencing is valid because SetStepSmoothing changes stepMotion_ and this list
  // together.
  for (Object* object : smoothed_) object->stepMotion_->after = object->local_;
}

void World::TrackStepMotion(Object& object, bool on) {
  if (on) {
    smoothed_.push_back(&object);
  } else {
    std::erase(smoothed_, &object);
  }
}

void World::Broadcast(const std::function<void(Component&)>& tell) {
  // Callbacks may add components and so reallocate the vector; hence an index, and a count taken
  // beforehand that leaves the newcomers out.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    Component& component = *components_[i];
    const Object& owner = *component.owner_;
    if (component.awake_ && !component.dying_ && owner.active_ && !owner.halted_) {
      Guarded(&component, [&] { tell(component); });
    }
  }
}

void World::ReportFocus(bool focused) {
  Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void World::ReportPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void World::ReportQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

void World::Condemn(Object& object, float seconds) { condemned_.push_back({object, time::Now() + seconds}); }

// All are disabled, then all are told, and only then do their handles empty.
void World::Dismantle(const std::vector<Component*>& components) {
  // Marked first, so that RefreshLive takes each for not live and no callback can wake or enable
  // another of them.
  for (Component* component : components) component->dying_ = true;
  for (Component* component : components) {
    component->StopAllRoutines();
    RefreshLive(*component);
  }
  for (Component* component : components) {
    if (component->awake_) Guarded(component, [component] { component->OnDestroyed(); });
  }
  for (Component* component : components) {
    std::erase(component->owner_->components_, component);
    component->Retire();
  }
  hasDead_ = true;
}

void World::TearDown(const std::vector<Object*>& roots) {
  std::vector<Object*> objects;
  std::vector<Component*> components;
  for (Object* root : roots) {
    root->ForTree([&](Object& object) {
      // If an object and its child are both due, the child is reached twice but collected once.
      if (object.dying_) return;
      object.dying_ = true;
      object.active_ = false;
      objects.push_back(&object);
      std::ranges::copy_if(object.components_, std::back_inserter(components),
                           [](const Component* component) { return !component->dying_; });
    });
  }
  Dismantle(components);
  for (Object* object : objects) {
    if (object->parent_ && object->parent_->IsAlive()) std::erase(object->parent_->children_, object);
    object->Retire();
  }
}

std::vector<Object*> World::Roots(bool persistentToo) const {
  std::vector<Object*> roots;
  for (const auto& object : objects_) {
    if (!object->dying_ && !object->parent_ && (persistentToo || !object->persistent_)) roots.push_back(object.get());
  }
  return roots;
}

void World::TearDownScene() {
  // Roots are gathered anew each round to catch objects built by teardown callbacks. The limit
  // ends the loop if they keep building more.
  for (int round = 0; round < kMostTeardownRounds && !Roots(false).empty(); ++round) TearDown(Roots(false));
}

void World::TearDownEverything() {
  TearDownScene();
  for (int round = 0; round < kMostTeardownRounds && !Roots(true).empty(); ++round) TearDown(Roots(true));
}

void World::HaltScene() {
  for (Object* root : Roots(false)) root->Halt();
}

bool World::DestroyDue() {
  std::vector<Object*> due;
  std::erase_if(condemned_, [&](const Sentence& sentence) {
    // A sentence whose object is already gone is dropped without waiting for its time.
    if (sentence.object && sentence.due > time::Now()) return false;
    if (sentence.object) due.push_back(sentence.object.Get());
    return true;
  });
  // Only after erase_if has finished, since callbacks may append to condemned_.
  if (!due.empty()) TearDown(due);

  const auto components = std::exchange(condemnedComponents_, {});
  for (const auto& component : components) {
    // Tested just before use, because an earlier teardown may have emptied the handle.
    if (component) Dismantle({component.Get()});
  }
  return !due.empty() || !components.empty();
}

void World::Bury() {
  // Another round takes up what the callbacks of the last one condemned.
  for (int round = 0; round < kMostTeardownRounds && DestroyDue();) ++round;
  if (!std::exchange(hasDead_, false)) return;

  const auto isDead = [](const auto& pointer) { return !pointer->IsAlive(); };
  // The raw pointers must go before their targets are freed below, since isDead reads through
  // them.
  for (auto* list : {&newcomers_, &stepped_, &framed_, &lateFramed_}) std::erase_if(*list, isDead);
  std::erase_if(smoothed_, isDead);
  std::erase_if(components_, isDead);
  std::erase_if(objects_, isDead);
}

}  // namespace engine
