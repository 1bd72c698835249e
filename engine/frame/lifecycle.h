#pragma once

#include "engine/scene/object.h"

// What the app may ask of the loop that runs it.
namespace engine::lifecycle {

inline constexpr int kHighestFrameRate = 60;

// At the frame's end: a focus loss is reported, then the quit.
void Quit();

// Stays until it is set again. Anything above the highest rate, or below 1, means the highest.
void SetFrameRate(int framesPerSecond);
int FrameRate();
// 0 when unknown.
int DisplayRefreshRate();

// Lets something cover the whole app, as another program would: the focus is lost, scaled time stands still, and only
// that object and its children run, until Resume.
void SuspendFor(Object& cover);
void Resume();
bool IsSuspended();

}  // namespace engine::lifecycle
