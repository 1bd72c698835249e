#pragma once

#include <string>
#include "games/ricochetcourt/motion.h"

namespace RicochetCourt {

// Keeps a picture of the screen in the app's own folder when the share object is tapped.
class SharingSystem : public engine::Component {
 public:
  // The picture's name within the data folder.
  static constexpr char kImageName[] = "gameshot.png";

  engine::Sound cameraSfx;
  std::string path, imageName, fullPath;

 private:
  void OnFrame() override;
  void Capture();

  bool canTap = true;
};

}  // namespace RicochetCourt
