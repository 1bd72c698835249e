#pragma once

#include <array>

#include "engine/core/color.h"
#include "games/halorun/board/dot_controller.h"
#include "games/halorun/managers.h"

namespace HaloRun {

class GameManager;
class UIManager;

// A cleared line, to be drawn through its middle dot. At angle 0 it stands upright.
struct Line {
  engine::Vec2 Position{0};
  float Angle = 0;
  engine::Color Color;

  bool operator==(const Line&) const = default;
};

// Judges each drop: finds the matches, clears them, and pays for them. The dots are numbered as a snake:
//
//   0 1 2
//   5 4 3
//   6 7 8
class DotManager : public engine::Component {
 public:
  static constexpr std::array<std::array<int, 3>, 8> kLines{
      {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 5, 6}, {1, 4, 7}, {2, 3, 8}, {0, 4, 8}, {2, 4, 6}}};

  engine::Handle<GameManager> gameManager;
  engine::Handle<UIManager> uIManager;
  engine::Handle<CameraController> cameraControler;
  std::array<engine::Handle<DotController>, 9> dots;
  // The lengths of two clips: a ring's vanishing, and the combo's text.
  float bigRingScale = 0;
  float comboText = 0;

  int dotIndex = 0;                      // of the last drop
  bool finishCheckAfterDestroy = false;  // the board has settled since

  void CaculateCombo();
  // These two mark what matches, and give 1 if anything did.
  int ComboLine(int firstDot, int secondDot, int thirdDot);
  int ComboDotIndex(int index);
  engine::Routine DestroyRings();
  void CheckAllDot();

  void AddForListLine(int firstDot, int secondDot, int colorIndex);
  void CreateAndDestroyLine();

 private:
  void OnWake() override;
  void OnFrame() override;
  Rings RingsAt(int index) const { return RingsOn(dots[index]->Owner()); }
  void Pay(int ringCount);
  void CelebrateCombo();
  engine::Routine PlayComboSounds();
  void Vanish(RingController& ring);

  Rings listDestroyRing;
  std::vector<Line> listLine;
  int previousCombo = 0;
};

}  // namespace HaloRun
