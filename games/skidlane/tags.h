/*
 * Holds the tag names as constants, so that a misspelt one fails to compile instead of quietly
 * matching nothing.
 */
#pragma once

namespace SkidLane {

struct Tags {
  static constexpr char PLAYER[] = "Player";
  static constexpr char MAIN_CAMERA[] = "MainCamera";
  static constexpr char SLING_POINT[] = "SlingPoint";
  static constexpr char ROAD[] = "Road";
  static constexpr char WALL[] = "Wall";
  static constexpr char HEIGHT_CHANGE[] = "HeightChange";
  static constexpr char STAR[] = "Star";
};

}  // namespace SkidLane
