/*
 * Saves a run's pictures through the Driver, one for each new screen name and a few of the action
 * at growing intervals.
 */
#include "tools/playtest/driver/album.h"

#include "tools/playtest/driver/driver.h"

namespace playtest {
namespace {

constexpr int kActionPicturesKept = 3;

}  // namespace

void Album::Add(Driver& driver, std::string_view name) {
  if (folder.empty() || !names_.emplace(name).second) return;
  driver.SavePicture(folder / fmt::format("{:02}-{}.png", names_.size(), name));
}

void Album::FollowAction(Driver& driver, double frameSeconds) {
  actionSeconds_ += frameSeconds;
  if (folder.empty() || actionSeconds_ < nextActionPicture_) return;
  nextActionPicture_ *= 2;
  // The number runs 1, 2, 3, 1, so the fourth picture overwrites the first.
  driver.SavePicture(folder / fmt::format("action-{}.png", actionPictures_++ % kActionPicturesKept + 1));
}

}  // namespace playtest
