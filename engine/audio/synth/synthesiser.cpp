/*
 * Renders a recipe to 16-bit samples. Render adds all the notes to one float track that is long
 * enough for the last echo, then applies echo and room, takes out any offset, fades the end, folds
 * a loop's tail over its beginning and scales the result. The gain comes last because each earlier
 * step changes the loudness, and floats leave room for peaks above 1 until then.
 */
#include "engine/audio/synth/synthesiser.h"

#include "engine/audio/synth/note_player.h"

namespace engine::synth {
namespace {

using Track = std::vector<float>;

// The root mean square that the loudest stretch of a sound is brought to.
struct Loudness {
  float level;
  double stretchSeconds;
};
constexpr Loudness kEffectLoudness{0.18f, 0.05};
constexpr Loudness kMusicLoudness{0.08f, 0.4};
constexpr float kHighestPeak = 0.85f;

// Fed to whatever decays, which would otherwise sink into denormal numbers and crawl.
constexpr float kFloor = 1e-12f;

void AddEcho(Track& track, float seconds, float feedback) {
  constexpr float kBrightness = 0.45f;  // each repeat is duller than the last
  const std::size_t delay = SampleCount(seconds);
  float dulled = 0;
  for (std::size_t i = delay; i < track.size(); ++i) {
    // What is read here already holds earlier echoes, so one pass yields all the repeats: at a
    // feedback of 0.5 they come at about 0.5, 0.25 and so on, less what the dulling takes. The
    // delay must be at least one sample.
    dulled = Mix(dulled, track[i - delay] + kFloor, kBrightness);
    track[i] += feedback * dulled;
  }
}

// Smears a track in time without colouring it.
void Diffuse(Track& track, std::size_t delay) {
  constexpr float kFeedback = 0.6f;
  Track memory(delay);
  for (std::size_t i = 0; i < track.size(); ++i) {
    // The memory is a ring: this slot was written `delay` samples ago and has to be read before it
    // is overwritten.
    const float delayed = memory[i % delay];
    const float stored = memory[i % delay] = track[i] + kFeedback * delayed + kFloor;
    track[i] = delayed - kFeedback * stored;
  }
}

// Echoes off walls at unrelated distances, diffused into a wash.
void AddRoom(Track& track, float amount) {
  constexpr float kWallSeconds[] = {0.0293f, 0.0337f, 0.0379f, 0.0431f, 0.0479f};
  constexpr std::size_t kDiffusions[] = {521, 233, 83};
  constexpr float kFadePerSecond = 0.004f;
  Track wash(track.size());
  for (const float seconds : kWallSeconds) {
    Track echoed = track;
    // Raising the fade to the wall's delay makes all walls die away at one rate: a repeat keeps
    // about 0.85 at 0.0293 s and 0.77 at 0.0479 s.
    AddEcho(echoed, seconds, std::pow(kFadePerSecond, seconds));
    // The dry track is taken off again, so the wash holds only echoes, averaged over the walls.
    for (std::size_t i = 0; i < track.size(); ++i) wash[i] += (echoed[i] - track[i]) / std::size(kWallSeconds);
  }
  for (const std::size_t delay : kDiffusions) Diffuse(wash, delay);
  for (std::size_t i = 0; i < track.size(); ++i) track[i] += amount * wash[i];
}

void RemoveOffset(Track& track) {
  constexpr float kFollowing = 0.003f;  // about 20 Hz
  float offset = 0;
  for (float& sample : track) {
    offset = Mix(offset, sample + kFloor, kFollowing);
    sample -= offset;
  }
}

void FadeEnd(Track& track) {
  constexpr double kFadeSeconds = 0.005;
  const std::size_t count = std::min(SampleCount(kFadeSeconds), track.size());
  // Counts back from the last sample, which becomes 0.
  for (std::size_t i = 0; i < count; ++i) track[track.size() - 1 - i] *= static_cast<float>(i) / count;
}

// What rings past a loop's end sounds over its beginning, just as it would if the notes were played again.
void Fold(Track& track, std::size_t length) {
  // In a loop of 100 samples, sample 250 is added to sample 50. A sound that does not loop is as
  // long as its track, so nothing is folded.
  for (std::size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
  // If the notes fall silent before the loop ends, this adds the missing silence.
  track.resize(length);
}

float LoudestStretch(const Track& track, double seconds) {
  // A sound shorter than the stretch is measured as a whole.
  const std::size_t count = std::min(SampleCount(seconds), track.size());
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < track.size(); ++i) {
    energy += track[i] * track[i];
    // The window slides: each new sample enters and the one `count` places back leaves, so the sum
    // is not worked out afresh every time.
    if (i >= count) energy -= track[i - count] * track[i - count];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / count));
}

float EvenGain(const Track& track, const Recipe& recipe) {
  constexpr float kSilence = 1e-7f;
  const Loudness wanted = recipe.IsMusic() ? kMusicLoudness : kEffectLoudness;
  const float loudest = LoudestStretch(track, wanted.stretchSeconds);
  // Near silence, the division below would blow up what little noise there is.
  if (loudest < kSilence) return 0;
  const auto [lowest, highest] = std::ranges::minmax(track);
  // The smaller gain wins. An effect at 0.36 asks for 0.18 / 0.36 = 0.5, but with a peak of 2 it
  // gets 0.85 / 2 = 0.425.
  return std::min(wanted.level / loudest * std::pow(10.f, recipe.level / 20),
                  kHighestPeak / std::max(-lowest, highest));
}

}  // namespace

Samples Render(const Recipe& recipe) {
  Track track(SampleCount(recipe.RingingSeconds()));
  Dice dice;
  for (const Line& line : recipe.lines) {
    for (const Note& note : line.notes) PlayNote(line, note, dice, track);
  }
  if (recipe.echoFeedback > 0) AddEcho(track, recipe.echoSeconds, recipe.echoFeedback);
  if (recipe.room > 0) AddRoom(track, recipe.room);
  RemoveOffset(track);
  // Comes before Fold, so that in a loop the fade falls where the ringing ends and not on the
  // seam.
  FadeEnd(track);
  Fold(track, SampleCount(recipe.Seconds()));

  const float gain = EvenGain(track, recipe) * kFullScale;
  Samples samples(track.size());
  std::ranges::transform(track, samples.begin(),
                         [gain](float value) { return static_cast<std::int16_t>(value * gain); });
  return samples;
}

}  // namespace engine::synth
