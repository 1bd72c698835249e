#pragma once

#include <any>
#include <memory>
#include <stdexcept>
#include <vector>
#include "engine/scene/component.h"

namespace WonderRail {

// Something that the container drives.
class Service {
 public:
  virtual ~Service() = default;
  virtual void Initialize() {}
  virtual void Tick() {}
  virtual void LateTick() {}
  virtual void Dispose() {}
};

// Owns one scene's services, and drives them in the order in which they were bound.
class Container : public engine::Component {
 public:
  template <class T, class... Args>
  T& Bind(Args&&... args) {
    const auto instance = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::derived_from<T, Service>) services_.push_back(instance.get());
    owned_.push_back(instance);
    BindInstance(*instance);
    return *instance;
  }

  // For something that outlives the container. The first binding of a type holds.
  template <class T>
  void BindInstance(T& instance) {
    bindings_.emplace_back(&instance);
  }

  template <class T>
  T& Resolve() const {
    for (const std::any& binding : bindings_) {
      if (T* const* match = std::any_cast<T*>(&binding)) return **match;
    }
    throw std::logic_error("Nothing of that type is bound");
  }

 private:
  // Ahead of the panels, which show what the services have done.
  int Priority() const override { return -1; }
  void OnStart() override { CallAll(&Service::Initialize); }
  void OnFrame() override { CallAll(&Service::Tick); }
  void OnLateFrame() override { CallAll(&Service::LateTick); }
  void OnDestroyed() override { CallAll(&Service::Dispose); }

  void CallAll(void (Service::*call)()) {
    for (Service* service : services_) (service->*call)();
  }

  std::vector<std::shared_ptr<void>> owned_;
  std::vector<std::any> bindings_;
  std::vector<Service*> services_;
};

}  // namespace WonderRail
