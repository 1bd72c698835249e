#pragma once

#include <functional>
#include "engine/audio/audio.h"
#include "engine/routine/routine.h"
#include "engine/scene/object.h"

namespace RicochetCourt {

// The depth at which everything is played.
inline constexpr float kPlayDepth = -0.5f;

// Reports a smoothstep from 0 to 1 in every frame, along a timer that grows by `rate` a second.
engine::Routine Glide(float rate, std::function<void(float)> apply);

// Grows an object from `smallest` to its own scale in a second (dir 1), or shrinks it to that (dir -1).
engine::Routine Resize(engine::Handle<engine::Object> object, engine::Vec3 smallest, int dir);

// A busy speaker drops the sound.
void PlayIfIdle(engine::Speaker& speaker, const engine::Sound& clip);

}  // namespace RicochetCourt
