/*
 * Renders one note by adding it to what the track already holds. For each block the player tunes
 * pitch and filters once, then sends every sample from the oscillators or noise through the
 * filters and scales it by a loudness that moves in a straight line across the block. Phases and
 * filter memories carry over from block to block, so the blocks must be played in order.
 */
#include "engine/audio/synth/note_player.h"

#include "engine/audio/synth/synthesiser.h"

namespace engine::synth {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kShortestAttack = 0.003f;
constexpr float kShortestRelease = 0.008f;
constexpr float kPunchSeconds = 0.018f;
constexpr float kHighestHertz = 0.42f * kSampleRate;
// Pitch, filters and loudness are worked out once for so many samples.
constexpr std::size_t kBlock = 16;

float Fraction(float value) { return value - std::floor(value); }
float Smooth(float t) { return glm::smoothstep(0.f, 1.f, t); }
// Equal times cover equal intervals, not equal hertz: from 100 to 400, halfway is 200. It divides
// by `from`, which is why Tune skips a filter that has none.
float At(Glide glide, float progress) { return glide.from * std::pow(glide.to / glide.from, progress); }

class Oscillator {
 public:
  explicit Oscillator(float phase) : phase_(phase) {}

  // The stride is in turns per sample, and the shift in turns.
  float Next(Wave wave, float stride, float shift = 0) {
    phase_ = Fraction(phase_ + stride);
    const float t = Fraction(phase_ + shift);
    switch (wave) {
      // Like the sine, it starts at 0, peaks at a quarter turn and is lowest at three quarters.
      case Wave::Triangle: return 1 - 4 * std::abs(Fraction(t + 0.25f) - 0.5f);
      // Two saws half a turn apart: their slopes cancel and their jumps remain. At t = 0.25 that
      // is 0.5 - -0.5 = 1, and at 0.75 it is -1.
      case Wave::Square: return Saw(Fraction(t + 0.5f), stride) - Saw(t, stride);
      case Wave::Saw: return Saw(t, stride);
      default: return std::sin(kTurn * t);
    }
  }

 private:
  // Its jump is rounded off over a sample on each side, which keeps high notes from aliasing.
  static float Saw(float t, float stride) {
    // With a stride of 0.01, t = 0.005 gives after = 0.5 and lifts -0.99 to -0.74. Right at the
    // jump both sides meet at 0. The stride must be above zero.
    const float after = std::max(1 - t / stride, 0.f);
    const float before = std::max(1 - (1 - t) / stride, 0.f);
    return 2 * t - 1 + after * after - before * before;
  }

  float phase_;
};

// A state-variable filter, which stays stable however fast it is swept.
class Filter {
 public:
  struct Bands {
    float low, high;
  };

  void Tune(float hertz, float resonance) {
    constexpr float kFlat = 1.414f;
    constexpr float kRinging = 0.15f;
    // The tangent grows without bound towards half the sample rate, so hertz must stay below that.
    slope_ = std::tan(kPi * hertz / kSampleRate);
    damping_ = Mix(kFlat, kRinging, resonance);
    // Low, band and high depend on one another within the same sample. This factor solves that
    // loop once per tuning, so Split needs no division.
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  Bands Split(float input) {
    const float high = (input - (damping_ + slope_) * band_ - low_) * scale_;
    const float band = slope_ * high + band_;
    const float low = slope_ * band + low_;
    // Each memory moves by twice the slope's step, once on the way to the output and once after
    // it, as the trapezoidal rule asks.
    band_ = band + slope_ * high;
    low_ = low + slope_ * band;
    return {low, high};
  }

 private:
  float slope_ = 0;
  float damping_ = 0;
  float scale_ = 0;
  float band_ = 0;
  float low_ = 0;
};

class NotePlayer {
 public:
  NotePlayer(const Line& line, const Note& note, Dice& dice)
      : instrument_(line.instrument),
        pitch_(note.pitch),
        seconds_(static_cast<float>(line.SoundingSeconds(note))),
        dice_(dice) {}

  void AddTo(std::span<float> output) {
    float level = 0;
    // Only whole blocks are played. Up to 15 samples may be left at the end, where the envelope
    // has almost reached zero.
    for (std::size_t first = 0; first + kBlock <= output.size(); first += kBlock) {
      Tune(static_cast<float>(first) / kSampleRate);
      // Aims at the envelope's value at the end of the block and spreads the difference, so
      // loudness has no steps. The first block starts from 0.
      const float rise = (Envelope(static_cast<float>(first + kBlock) / kSampleRate) - level) / kBlock;
      for (float& sample : output.subspan(first, kBlock)) {
        sample += level * Filtered(Source());
        level += rise;
      }
    }
  }

 private:
  float Wobble(float time) const { return std::sin(kTurn * instrument_.rate * time); }

  float Envelope(float time) const {
    constexpr float kDecaySteepness = 3.5f;
    const bool struck = instrument_.decay > 0;
    float level = instrument_.gain * Smooth(time / std::max(instrument_.attack, kShortestAttack));
    // Reaches zero exactly at `seconds_`. A note held for 0.2 s with a release of 0.05 lasts 0.25
    // and starts to fade at 0.2; a struck one fades over the last half of its decay.
    level *=
        Smooth((seconds_ - time) / std::max(struck ? instrument_.decay / 2 : instrument_.release, kShortestRelease));
    // Counted from the end of the attack; when the decay is over, about 3% is left.
    if (struck) level *= std::exp(-kDecaySteepness * std::max(time - instrument_.attack, 0.f) / instrument_.decay);
    return level;
  }

  void Tune(float time) {
    constexpr float kOvertoneSteepness = 5;
    const float progress = time / seconds_;
    // The punch falls to about a third every 18 ms: 22 semitones are 8 after the first.
    const float semitones = instrument_.punch * std::exp(-time / kPunchSeconds) + instrument_.vibrato * Wobble(time);
    const float hertz = At(pitch_, progress) * std::exp2(instrument_.octave + semitones / 12);
    stride_ = std::min(hertz, kHighestHertz) / kSampleRate;
    // `fm` is in radians and phases are in turns, hence the division. By the end of the note less
    // than 1% of the depth is left.
    fmTurns_ = instrument_.fm / kTurn * std::exp(-kOvertoneSteepness * progress);
    if (instrument_.lowpass.from > 0) lowpass_.Tune(At(instrument_.lowpass, progress), instrument_.resonance);
    if (instrument_.highpass.from > 0) highpass_.Tune(At(instrument_.highpass, progress), instrument_.resonance);
  }

  float Source() {
    constexpr float kTwinShare = 0.3f;  // less than half, so that the beating never cancels the note
    if (instrument_.wave == Wave::Noise) return dice_.Float(-1, 1);
    const float shift = fmTurns_ > 0 ? fmTurns_ * modulator_.Next(Wave::Sine, stride_ * instrument_.ratio) : 0;
    float value = main_.Next(instrument_.wave, stride_, shift);
    if (instrument_.detune > 0)
      value = Mix(value, twin_.Next(instrument_.wave, stride_ * twinRatio_, shift), kTwinShare);
    return instrument_.noise > 0 ? Mix(value, dice_.Float(-1, 1), instrument_.noise) : value;
  }

  float Filtered(float value) {
    // A filter that was never tuned has a scale of 0 and would silence the note, so the tests here
    // must match those in Tune.
    if (instrument_.lowpass.from > 0) value = lowpass_.Split(value).low;
    return instrument_.highpass.from > 0 ? highpass_.Split(value).high : value;
  }

  const Instrument& instrument_;
  const Glide pitch_;
  const float seconds_;
  // 1200 cents make an octave. It reads `instrument_`, which therefore has to be declared before
  // it.
  const float twinRatio_ = std::exp2(instrument_.detune / 1200);
  Dice& dice_;
  Oscillator main_{0};
  Oscillator twin_{0.1f};
  Oscillator modulator_{0};
  Filter lowpass_;
  Filter highpass_;
  float stride_ = 0;
  float fmTurns_ = 0;
};

}  // namespace

void PlayNote(const Line& line, const Note& note, Dice& dice, std::span<float> track) {
  // A subspan may not begin beyond the track, so a note that starts too late gets an empty one and
  // adds nothing.
  const auto rest = track.subspan(std::min(SampleCount(note.start), track.size()));
  NotePlayer(line, note, dice).AddTo(rest.first(std::min(SampleCount(line.SoundingSeconds(note)), rest.size())));
}

}  // namespace engine::synth
