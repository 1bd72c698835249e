#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace playtest {

class Driver;

// The pictures of one run: its screens, numbered in the order they were met, and three of the action.
class Album {
 public:
  std::filesystem::path folder;  // If empty, no picture is taken.

  void Add(Driver& driver, std::string_view name);
  // Takes a picture each time the action has lasted twice as long, and keeps the latest three.
  void FollowAction(Driver& driver, double frameSeconds);

 private:
  std::set<std::string, std::less<>> names_;
  double actionSeconds_ = 0;
  double nextActionPicture_ = 0.5;
  int actionPictures_ = 0;
};

}  // namespace playtest
