#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

// The synthesiser. docs/sound.md describes the recipes that it renders.
namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// A frequency that glides over the length of a note. Zero means none.
struct Glide {
  float from = 0;
  float to = 0;
};

// How a line's notes sound. Times are in seconds.
struct Instrument {
  Wave wave = Wave::Sine;
  Glide pitch{440, 440};  // of the note `x`
  float gain = 1;
  float octave = 0;

  float attack = 0;
  float decay = 0;  // a struck note rings this long; at 0 a note is held for its steps, then released
  float release = 0.05f;

  Glide lowpass;
  Glide highpass;
  float resonance = 0;

  float fm = 0;  // the depth of an overtone that fades faster than the note
  float ratio = 2;
  float noise = 0;
  float detune = 0;   // cents
  float punch = 0;    // semitones above the pitch at the very start
  float vibrato = 0;  // semitones
  float rate = 6;     // of the vibrato, in hertz

  float step = 0;  // at 0, the recipe's
  float pace = 1;
  float at = 0;
};

struct Note {
  double start;
  double held;
  Glide pitch;
};

struct Line {
  Instrument instrument;
  std::vector<Note> notes;
  double seconds = 0;  // of all its steps

  double SoundingSeconds(const Note& note) const;
};

struct Recipe {
  std::vector<Line> lines;
  bool loops = false;
  float level = 0;  // decibels from the usual loudness
  float echoSeconds = 0;
  float echoFeedback = 0;
  float room = 0;

  // Until the last echo has died away.
  double RingingSeconds() const;
  // Of the rendered sound: a loop ends with its longest line, and what rings on is heard over its beginning.
  double Seconds() const;
  bool IsMusic() const;
};

struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws a RecipeError that names the faulty line.
Recipe Parse(std::string_view text);

}  // namespace engine::synth
