/*
 * Turns the text of a recipe into a Recipe. Parse feeds the shared instruments and then the text
 * to one Parser, so the text can use or redefine them; Finish drops empty lines, checks the length
 * and fills up loops. A line with a colon holds notes, one without it is a command, and both build
 * an instrument by changing a copy of a known one. Problems are thrown as RecipeErrors from
 * wherever they are found, and Read adds the line's number. Words are views, so the text must
 * outlive the reading.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <string>

#include "engine/audio/synth/instruments.h"
#include "engine/audio/synth/recipe.h"

namespace engine::synth {
namespace {

using Word = std::string_view;
using Words = std::span<const Word>;

constexpr float kLowestHertz = 20;
constexpr float kHighestHertz = 16000;
constexpr double kLongestSeconds = 60;
constexpr double kShortestSeconds = 0.01;

struct NumberSetting {
  Word name;
  float Instrument::*field;
  float min;
  float max;
};

// Both bounds are allowed values. `pace` divides the step, so its lowest is above zero. `step`
// cannot be set to 0 either, since 0 stands for the recipe's own.
constexpr NumberSetting kNumberSettings[] = {
    {"gain", &Instrument::gain, 0.001f, 10},  {"octave", &Instrument::octave, -4, 4},
    {"attack", &Instrument::attack, 0, 10},   {"decay", &Instrument::decay, 0, 10},
    {"release", &Instrument::release, 0, 10}, {"resonance", &Instrument::resonance, 0, 1},
    {"fm", &Instrument::fm, 0, 20},           {"ratio", &Instrument::ratio, 0.01f, 20},
    {"noise", &Instrument::noise, 0, 1},      {"detune", &Instrument::detune, 0, 100},
    {"punch", &Instrument::punch, -48, 48},   {"vibrato", &Instrument::vibrato, 0, 24},
    {"rate", &Instrument::rate, 0.01f, 100},  {"step", &Instrument::step, 0.005f, 30},
    {"pace", &Instrument::pace, 0.01f, 16},   {"at", &Instrument::at, 0, 60},
};

constexpr std::pair<Word, Glide Instrument::*> kGlideSettings[] = {
    {"pitch", &Instrument::pitch}, {"lowpass", &Instrument::lowpass}, {"highpass", &Instrument::highpass}};

[[noreturn]] void Fail(std::string_view problem, Word word) {
  throw RecipeError(fmt::format("{} '{}'", problem, word));
}

// What stands before and after the first mark.
std::pair<Word, Word> Cut(Word text, char mark) {
  const std::size_t at = text.find(mark);
  if (at == Word::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

std::vector<Word> Split(Word text, Word separators) {
  std::vector<Word> words;
  for (auto start = text.find_first_not_of(separators); start != Word::npos;) {
    // For the last word this is npos: substr then takes the rest, and the next search finds
    // nothing and ends the loop.
    const auto end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

// A comment begins at a `#` that starts a word; any other is a sharp.
Word WithoutComment(Word line) { return line.starts_with('#') ? Word() : line.substr(0, line.find(" #")); }

float Number(Word word, float min, float max) {
  float value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops quietly at the first character that does not fit, so `12x` is caught by
  // comparing the ends. The range is tested in the positive and negated because a NaN fails every
  // comparison.
  if (error != std::errc() || end != word.data() + word.size() || !(value >= min && value <= max)) {
    Fail(fmt::format("expected a number from {} to {}, not", min, max), word);
  }
  return value;
}

// A note's name, such as F#4, or a number.
float Hertz(Word word) {
  // A letter's place is its semitone within the octave, and the spaces are the black keys: C is 0,
  // E is 4, F is 5 and B is 11.
  constexpr Word kScale = "C D EF G A B";
  constexpr float kConcertA = 440;
  constexpr float kConcertASemitone = 57;
  const std::size_t letter = word.empty() ? Word::npos : kScale.find(word.front());
  if (letter == Word::npos) return Number(word, kLowestHertz, kHighestHertz);
  word.remove_prefix(1);
  // 1 for a sharp, -1 for a flat, else 0. Its absolute value is also how many characters to skip
  // before the octave.
  const int accidental = word.starts_with('#') - word.starts_with('b');
  // F#4 is 5 + 1 + 12 * 4 = 54, three semitones below the 57 of A4, which gives about 370 Hz.
  const float semitone = letter + (accidental + 12 * Number(word.substr(std::abs(accidental)), 0, 9));
  return kConcertA * std::exp2((semitone - kConcertASemitone) / 12);
}

Glide ReadGlide(Word word) {
  const auto [from, to] = Cut(word, '>');
  // Without a `>` both ends are the same and the pitch stays level.
  return {Hertz(from), Hertz(to.empty() ? from : to)};
}

void Apply(Word setting, Instrument& instrument) {
  const auto [name, value] = Cut(setting, '=');
  for (const NumberSetting& known : kNumberSettings) {
    if (known.name != name) continue;
    instrument.*known.field = Number(value, known.min, known.max);
    return;
  }
  for (const auto& [known, field] : kGlideSettings) {
    if (known != name) continue;
    instrument.*field = ReadGlide(value);
    return;
  }
  // The names in both tables are exact. A known name without a value does not get here; it fails
  // as an empty number or pitch.
  Fail("unknown setting", setting);
}

// Repeats a short line until the loop is full.
void Fill(Line& line, double seconds) {
  constexpr double kRounding = 1e-3;
  // A copy, because adding to `line.notes` while walking through it would invalidate the loop.
  const std::vector<Note> once = line.notes;
  // The line's length must be above zero or this would not end; Finish has dropped the lines
  // without notes, and every note adds time. The rounding keeps a line that is a hair shorter than
  // the longest from being started once more.
  for (double offset = line.seconds; offset < seconds - kRounding; offset += line.seconds) {
    for (Note note : once) {
      note.start += offset;
      // A line of 1 s in a loop of 2.5 s is repeated at 1 and 2, and the last copy keeps only its
      // first half. `at` is taken off because the cut goes by the place among the steps, not by
      // the delayed start.
      if (note.start - line.instrument.at < seconds - kRounding) line.notes.push_back(note);
    }
  }
}

class Parser {
 public:
  void Read(Word text) {
    for (int number = 1; !text.empty(); ++number) {
      const auto [line, rest] = Cut(text, '\n');
      try {
        ReadLine(WithoutComment(line));
      } catch (const RecipeError& error) {
        throw RecipeError(fmt::format("line {}: {}", number, error.what()));
      }
      text = rest;
    }
  }

  Recipe Finish() {
    // Must come before Fill, which relies on every line having a length. A line of rests alone
    // goes too.
    std::erase_if(recipe_.lines, [](const Line& line) { return line.notes.empty(); });
    if (recipe_.lines.empty()) throw RecipeError("there are no notes");
    const double seconds = recipe_.Seconds();
    if (seconds < kShortestSeconds || seconds > kLongestSeconds) {
      throw RecipeError(fmt::format("it lasts {:.3f} s, not {} to {}", seconds, kShortestSeconds, kLongestSeconds));
    }
    if (recipe_.loops) {
      for (Line& line : recipe_.lines) Fill(line, seconds);
    }
    return std::move(recipe_);
  }

 private:
  void ReadLine(Word line) {
    const auto [head, notes] = Cut(line, ':');
    const std::vector<Word> words = Split(head, " \t\r");
    // Only a line without a colon is all head. The test cannot be whether `notes` is empty, since
    // `bell:` has a colon and no notes.
    if (head.size() == line.size()) {
      if (!words.empty()) ReadCommand(words.front(), Words(words).subspan(1));
      return;
    }
    // A line that begins with the colon has no instrument and continues the line before it.
    if (!words.empty()) recipe_.lines.push_back({.instrument = ReadInstrument(words)});
    if (recipe_.lines.empty()) Fail("no instrument for", notes);
    for (const Word word : Split(notes, " \t\r|")) ReadStep(word, recipe_.lines.back());
  }

  void ReadCommand(Word command, Words values) {
    if (command == "loop" && values.empty()) {
      recipe_.loops = true;
    } else if (command == "tempo" && values.size() == 1) {
      constexpr double kHalfMinute = 30;  // two steps to a beat
      // A tempo of 120 makes a step 30 / 120 = 0.25 s. Notes read earlier keep the step they had.
      step_ = kHalfMinute / Number(values[0], 20, 400);
    } else if (command == "level" && values.size() == 1) {
      recipe_.level = Number(values[0], -18, 3);
    } else if (command == "room" && values.size() == 1) {
      recipe_.room = Number(values[0], 0, 1);
    } else if (command == "echo" && values.size() == 2) {
      recipe_.echoSeconds = Number(values[0], 0.01f, 2);
      recipe_.echoFeedback = Number(values[1], 0, 0.8f);
    } else if (command == "define" && values.size() >= 2) {
      // The instrument is read in full before it is stored, so a definition may build on the old
      // one of the same name. Lines already read hold copies and do not change.
      instruments_[std::string(values[0])] = ReadInstrument(values.subspan(1));
    } else {
      Fail("expected a ':' before notes, or a command with its values, at", command);
    }
  }

  Instrument ReadInstrument(Words words) const {
    // There must be a first word; both callers see to that.
    const auto known = instruments_.find(words.front());
    if (known == instruments_.end()) Fail("unknown instrument", words.front());
    Instrument instrument = known->second;
    for (const Word setting : words.subspan(1)) Apply(setting, instrument);
    return instrument;
  }

  void ReadStep(Word word, Line& line) {
    const Instrument& instrument = line.instrument;
    const auto [chord, steps] = Cut(word, '*');
    // The instrument's own step goes before the tempo's, and a pace of 2 halves either.
    const double step = (instrument.step > 0 ? instrument.step : step_) / instrument.pace;
    const double seconds = step * (steps.empty() ? 1 : Number(steps, 0.1f, 256));
    if (chord == "-") {
      // With a step of 0.25, `C4+E4 -` holds both notes for 0.5 s. After a rest the chord size is
      // 0 and `-` only lets time pass. The smaller of the two sizes matters when a new line opens
      // with `-`, as the chord size is still that of the line before.
      for (Note& note : std::span(line.notes).last(std::min(chordSize_, line.notes.size()))) note.held += seconds;
    } else {
      const std::vector<Word> pitches = chord == "." ? std::vector<Word>() : Split(chord, "+");
      for (const Word pitch : pitches) {
        // All the notes of a chord start together. `at` delays them without making the line
        // longer.
        line.notes.push_back(
            {instrument.at + line.seconds, seconds, pitch == "x" ? instrument.pitch : ReadGlide(pitch)});
      }
      chordSize_ = pitches.size();
    }
    // Notes, rests and holds all take up time.
    line.seconds += seconds;
  }

  Recipe recipe_;
  // The same as a tempo of 300, for recipes that give none.
  double step_ = 0.1;
  std::size_t chordSize_ = 0;  // how many notes a `-` holds on
  // The transparent comparison lets `find` take a view without building a string.
  std::map<std::string, Instrument, std::less<>> instruments_{{"sine", {.wave = Wave::Sine}},
                                                              {"triangle", {.wave = Wave::Triangle}},
                                                              {"square", {.wave = Wave::Square}},
                                                              {"saw", {.wave = Wave::Saw}},
                                                              {"noise", {.wave = Wave::Noise}}};
};

}  // namespace

Recipe Parse(std::string_view text) {
  Parser parser;
  parser.Read(kSharedInstruments);
  parser.Read(text);
  return parser.Finish();
}

}  // namespace engine::synth
