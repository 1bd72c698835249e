/*
 * Works out how long notes and whole recipes sound, which sets both the size of the rendered track
 * and where a loop ends.
 */
#include "engine/audio/synth/recipe.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

double Line::SoundingSeconds(const Note& note) const {
  // A struck note rings for its full decay however few steps it is held.
  return instrument.decay > 0 ? instrument.attack + instrument.decay : note.held + instrument.release;
}

double Recipe::RingingSeconds() const {
  constexpr double kFaintestEcho = 0.01;
  constexpr double kRoomSeconds = 1;
  double end = 0;
  for (const Line& line : lines) {
    for (const Note& note : line.notes) end = std::max(end, note.start + line.SoundingSeconds(note));
  }
  // Counts the repeats until one is down to a hundredth: at a feedback of 0.5 that is 6.6, so 7.
  // Feedback must be below 1, where the logarithm is still negative.
  if (echoFeedback > 0) end += echoSeconds * std::ceil(std::log(kFaintestEcho) / std::log(echoFeedback));
  return room > 0 ? end + kRoomSeconds : end;
}

double Recipe::Seconds() const {
  double longest = 0;
  for (const Line& line : lines) longest = std::max(longest, line.seconds);
  return loops ? longest : RingingSeconds();
}

bool Recipe::IsMusic() const {
  constexpr double kLongestEffect = 6;
  return loops || Seconds() > kLongestEffect;
}

}  // namespace engine::synth
