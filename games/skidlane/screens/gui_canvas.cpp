/*
 * Brings a screen's elements in and out through their effects. Spawning stops the effects for
 * leaving, frees the controls and starts a routine per element; deactivating does the reverse,
 * waits, and switches the canvas off.
 */
#include "games/skidlane/screens/gui_canvas.h"

#include "engine/ui/control.h"

namespace SkidLane {

using namespace engine;

namespace {

void Stop(const GUIElement::Effects& effects) {
  // Only halts the per-frame update; the element stays as far along as it got.
  for (const Handle<GUIEffect>& effect : effects) effect->isExecuting = false;
}

}  // namespace

void GUIElement::OnWake() {
  canvasRenderer = Get<Graphic>();
  // Remembered before anything hides the element, so that spawn() can undo the zero opacity set by
  // disappear().
  if (canvasRenderer) wakingAlpha_ = canvasRenderer->opacity;
}

void GUIElement::OnDisabled() {
  for (const Handle<GUIEffect>& effect : spawnEffects) effect->reset();
  for (const Handle<GUIEffect>& effect : disappearEffects) effect->reset();
}

Routine GUIElement::spawn() {
  canvasRenderer = Get<Graphic>();
  if (canvasRenderer) canvasRenderer->opacity = wakingAlpha_;
  co_await Seconds(secondsToWaitToStart);
  for (const Handle<GUIEffect>& effect : spawnEffects) {
    effect->Initialize();
    // Waits for the start routine only. A Dilatation returns from it after a frame and goes on in
    // OnFrame, so the next effect may begin while it still moves.
    co_await effect->startEffect();
  }
}

void GUIElement::disappear() {
  if (disappearEffects.empty() && canvasRenderer) canvasRenderer->opacity = 0;
  for (const Handle<GUIEffect>& effect : disappearEffects) StartRoutine(effect->startEffect());
}

void GUICanvas::activateCanvas() {
  Owner().SetActive(true);
  SpawnElements();
}

void GUICanvas::SpawnElements() {
  // A leaving effect still at work would compete with the entering one.
  for (const Handle<GUIElement>& element : guiElements) Stop(element->disappearEffects);
  SetInteractable(true);
  for (const Handle<GUIElement>& element : guiElements) StartRoutine(element->spawn());
}

void GUICanvas::SetInteractable(bool interactable) {
  for (const Handle<Control>& control : Owner().GetAllInChildren<Control>()) control->interactable = interactable;
}

Routine GUICanvas::Deactivate() {
  SetInteractable(false);
  for (const Handle<GUIElement>& element : guiElements) Stop(element->spawnEffects);
  for (const Handle<GUIElement>& element : guiElements) element->disappear();
  // Has to cover the longest leaving effect, since switching off the canvas cuts short what still
  // runs.
  co_await Seconds(secondsToWaitBeforeDeactivating);
  Owner().SetActive(false);
}

}  // namespace SkidLane
