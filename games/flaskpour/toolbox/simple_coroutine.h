#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace flaskpour {

using Action = std::function<void()>;

inline void CallIfSet(const Action& action) {
  if (action) action();
}

// Timed routines that any component can run, and a runner for those who have no component to spare.
class SimpleCoroutine : public engine::Component {
 public:
  using Routine = engine::Routine;
  using Condition = std::function<bool()>;
  using OnValue = std::function<void(float)>;
  using SpeedAt = std::function<float(float)>;

  bool IsMineGameObject = false;
  bool AutoDestruct = true;

  // On that object, or on a new one of its own.
  static SimpleCoroutine& Create(engine::Handle<engine::Object> go = nullptr, bool autoDestruct = true);

  static Routine CoroutineEnumerator(Routine coroutine, Action completed);
  static Routine MergeSequence(std::vector<Routine> coroutines, Action completed = {}, float delayBetween = 0);

  // These report their value once a frame, beginning with the frame they start in.
  static Routine MoveTowardsEnumerator(float start, float end, OnValue onCallOnFrame, Action onFinished, float speed);
  static Routine MoveTowardsEnumerator(float start, float end, OnValue onCallOnFrame, Action onFinished, SpeedAt speed);
  static Routine MoveTowardsAngleEnumerator(float start, float end, OnValue onCallOnFrame, Action onFinished,
                                            float speed);
  // It ends on reaching 1, so the target has to lie beyond that.
  static Routine LerpNormalizedEnumerator(OnValue onCallOnFrame, Action onFinished, float lerpSpeed,
                                          float startNormalized, float targetNormalized);

  // Each of these starts a routine that ends in FinishAndDestroy.
  void Coroutine(Routine coroutine, Action completed = {});
  void WaitUntil(Condition condition, Action action);
  void Delay(float delay, Action onFinished);
  void CallCoroutineForEveryFrame(Condition terminateFunc, Action frameFunction, Action onFinished = {});
  void MoveTowards(float start, float end, OnValue onCallOnFrame, Action onFinished, float speed);
  void MoveTowards(float start, float end, OnValue onCallOnFrame, Action onFinished, SpeedAt speed);
  void MoveTowards(engine::Quat start, engine::Quat end, std::function<void(engine::Quat)> onCallOnFrame,
                   Action onFinished, float speed);
  void MoveTowards(engine::Vec3 start, engine::Vec3 end, std::function<void(engine::Vec3)> onCallOnFrame,
                   Action onFinished, float speed);
  void MoveTowardsAngle(float start, float end, OnValue onCallOnFrame, Action onFinished, float speed);
  void LerpNormalized(OnValue onCallOnFrame, Action onFinished, float lerpSpeed, float startNormalized,
                      float targetNormalized);

  void FinishAndDestroy(const Action& onFinished);
  void StopCoroutineManually();
};

}  // namespace flaskpour
