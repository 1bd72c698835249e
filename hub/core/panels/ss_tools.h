#pragma once

#include <string>

namespace hub {

// Short messages over whatever is on the screen.
class SSTools {
 public:
  enum class Position { top, bottom };
  enum class Time { threeSecond, twoSecond, oneSecond };

  // Shows the text as it is passed, for that long in real time or until the scene changes.
  static void ShowMessage(std::string msgKey, Position position, Time time);
};

}  // namespace hub
