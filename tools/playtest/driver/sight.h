#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/inspect.h"

// Readings of the running app.
namespace playtest {

// A reachable control, by the end of its path of names or by an object that is or holds it.
std::optional<engine::SeenControl> FindControl(std::string_view path);
std::optional<engine::SeenControl> FindControl(const engine::Object& holder);

// The scene, its texts and its controls, in one line.
std::string DescribeScreen();

// Covers the scene, every object's pose and the stored values.
std::string StateHash();

}  // namespace playtest
