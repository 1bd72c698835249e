#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"

// Turns a touch between two objects into a call on the victims that the touched object carries.
namespace orbmeld {

template <class T>
class IAttackable_OM {
 public:
  virtual void OnBeingAttacked(T& param, engine::Vec3 hitPoint, engine::Vec3 attackDirection) = 0;
  // Whether it accepts attacks just now.
  virtual bool UsingPhysic() const = 0;
  virtual void SetUsingPhysic(bool on) = 0;

 protected:
  ~IAttackable_OM() = default;
};

template <class T>
class PhysicAttacker_OM : public engine::Component {
 public:
  engine::Handle<T> physicParam;  // handed to every victim
  bool useTags = false;
  std::optional<std::vector<std::string>> attackableTags;  // without a list every tag passes
  bool usingPhysicAtAwake = true;

  // Whether it attacks just now.
  bool UsingPhysic() const { return usingPhysic_; }
  void SetUsingPhysic(bool on) { usingPhysic_ = on; }

 protected:
  void OnWake() override { usingPhysic_ = usingPhysicAtAwake; }
  // Once after an attack that reached a victim.
  virtual void OnPhysicAttacking() = 0;

  void Attack(engine::Object& victimObject, engine::Vec3 hitPoint, engine::Vec3 attackDirection) {
    if (!MayAttack(victimObject.tag) || !usingPhysic_) return;

    bool reached = false;
    for (engine::Component* component : std::vector(victimObject.Components())) {
      auto* victim = dynamic_cast<IAttackable_OM<T>*>(component);
      if (!victim || !victim->UsingPhysic()) continue;
      victim->OnBeingAttacked(*physicParam, hitPoint, attackDirection);
      reached = true;
    }
    if (reached) OnPhysicAttacking();
  }

 private:
  bool MayAttack(const std::string& tag) const {
    return !useTags || !attackableTags || std::ranges::count(*attackableTags, tag) > 0;
  }

  bool usingPhysic_ = false;
};

// Attacks whatever its body begins to touch.
template <class T>
class CollisionAttacker_OM : public PhysicAttacker_OM<T> {
 protected:
  void OnPhysicAttacking() override {}

 private:
  void OnContactBegin(const engine::Contact& contact) override {
    this->Attack(contact.other.Owner(), engine::Vec3(0), engine::Vec3(0));
  }
};

}  // namespace orbmeld
