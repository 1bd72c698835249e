#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame/engine.h"
#include "platform/desktop/ad_screen.h"
#include "platform/services.h"

namespace hub {

// The real hub on a real engine, with one stand-in game behind WingHoop's card.
class RunningHub : public testing::Test {
 protected:
  RunningHub();
  ~RunningHub() override;

  // Starts the app, quitting it first if it runs, and waits for the menu. `prepare` runs before the first scene.
  void Launch(const std::function<void()>& prepare = {});
  void Step(int frames = 1);
  void FinishLoading();
  void OpenGame();

  bool CanTap(std::string_view control) const;
  void Tap(std::string_view control);
  void TapAt(engine::Vec2 point);
  std::vector<std::string> Texts() const;

  platform::Settings settings;
  std::function<void()> buildGame = [] {};
  std::function<bool(int amount)> creditReward;
  std::shared_ptr<platform::AdScreen> adScreen;
  std::vector<std::string> openedLinks;
  std::vector<std::string> errors;  // A test that expects some takes them out.

  std::unique_ptr<platform::Services> services;
  std::unique_ptr<engine::Engine> app;

 private:
  std::filesystem::path dataFolder_;
  engine::log::Listener listener_;
};

}  // namespace hub
