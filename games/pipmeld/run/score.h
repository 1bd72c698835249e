#pragma once

#include "engine/scene/component.h"

namespace PipMeld {

class ISelection;

struct GameStats {
  // The highest level that a merge has made in this run.
  static inline int MaxReachedLevel = 0;

  static void Reset() { MaxReachedLevel = 0; }
};

// The best score, kept by the hub alone.
struct Highscore {
  // What it was when the run started: the best itself rises as soon as it is passed.
  static inline int AtRunStart = 0;

  static int Value() { return ReadValue(); }
  static int ReadValue();
  static void SetValue(int value);
};

struct Score {
  static inline int Value = 0;
  static inline engine::Event<int> OnScoreChanged;

  static void Reset();
  static void Add(int value);
  static int Get() { return Value; }
  static bool HasNewHighscore() { return Value > Highscore::Value(); }
  static void UpdateHighscore() { Highscore::SetValue(Value); }
};

// The price of a merge: each die pays its pips, and two more at the top level.
struct ScoreRevenue {
  const ISelection& selection;

  int GetValue() const;
};

}  // namespace PipMeld
