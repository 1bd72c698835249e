/*
 * Parses recipes, renders them and measures the signal, for the app's own sound files, the shared
 * instruments and deliberately awkward texts. One helper holds the common standard for length,
 * peak, loudness and clicks, and most checks of sound quality go through it. The other tests look
 * at pitch and timing, at the parsed recipe itself, and at the messages for faulty text.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/audio/synth/instruments.h"
#include "tests/engine/audio/measures.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using synth::Parse;
using synth::SampleCount;

// Loudness is judged relative to the level the recipe asks for: music may lie between -25 and -12
// decibels from it, other sounds between -21 and -14.
void ExpectClean(const synth::Recipe& recipe) {
  constexpr std::size_t kNearSeam = 200;
  const std::vector<float> samples = Rendered(recipe);
  const Signal signal = samples;
  // A fatal check, because the slices below need a signal of the expected length.
  ASSERT_EQ(signal.size(), SampleCount(recipe.Seconds()));
  EXPECT_LT(Peak(signal), 0.9f);
  EXPECT_GT(Decibels(signal) - recipe.level, recipe.IsMusic() ? -25 : -21);
  EXPECT_LT(Decibels(signal) - recipe.level, recipe.IsMusic() ? -12 : -14);
  if (recipe.loops) {
    const float nearby = std::max(LargestStep(signal.first(kNearSeam)), LargestStep(signal.last(kNearSeam)));
    // In a loop the last sample is followed by the first, so that step may be little larger than
    // those near it: with steps of 0.01 nearby, up to 0.016 passes.
    EXPECT_LE(std::abs(signal.front() - signal.back()), nearby * 1.5f + 0.001f) << "a click at the seam";
  } else {
    EXPECT_LT(Peak(signal.first(4)), 0.02f) << "a click at the start";
    EXPECT_LT(Peak(signal.last(4)), 0.02f) << "a click at the end";
  }
}

// By counting rising zero crossings.
float Hertz(Signal signal, double from, double seconds) {
  int crossings = 0;
  // The sample after each one is read too, so the stretch has to end before the signal's last
  // sample.
  for (std::size_t i = SampleCount(from); i < SampleCount(from + seconds); ++i) {
    crossings += signal[i] < 0 && signal[i + 1] >= 0;
  }
  return static_cast<float>(crossings / seconds);
}

TEST(Recipes, EverySoundOfTheAppIsCleanAndEvenlyLoud) {
  int found = 0;
  // The link leads to the running program, so the resources beside it are found from any working
  // directory.
  const fs::path resources = fs::read_symlink("/proc/self/exe").parent_path() / "resources";
  for (const auto& entry : fs::recursive_directory_iterator(resources)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".sound") continue;
    SCOPED_TRACE(file.lexically_relative(resources).string());
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    // A recipe that fails to parse counts against its own file, and the walk goes on to the rest.
    EXPECT_NO_THROW(ExpectClean(Parse(text.str())));
    ++found;
  }
  // Without this, a folder with no sounds in it would pass.
  EXPECT_GT(found, 0);
}

// The instruments that every recipe may name, as the guide to recipes lists them.
const std::set<std::string> kStruck{"bell", "chime", "marimba", "piano", "pluck", "blip", "bass"};
const std::set<std::string> kHeld{"pad", "glow", "flute", "lead", "brass"};
const std::set<std::string> kDrums{"kick", "tom", "snare", "hat", "shaker", "cymbal", "wood"};
const std::set<std::string> kEffects{"pop", "thud", "boom", "glass", "swish"};

// The shortest recipe that names the instrument. It is returned by value, as the parsed recipe is
// gone after this line.
synth::Instrument SharedInstrument(const std::string& name) { return Parse(name + " : x").lines.at(0).instrument; }

TEST(Recipes, EverySharedInstrumentIsDefinedCleanAloneAndInALoop) {
  std::set<std::string> defined;
  std::istringstream definitions{std::string(synth::kSharedInstruments)};
  // Takes a definition per line: its first word, the name, then the rest, which is read only to
  // reach the next line.
  for (std::string define, name, rest; definitions >> define >> name && std::getline(definitions, rest);) {
    SCOPED_TRACE(name);
    EXPECT_EQ(define, "define");
    defined.insert(name);
    ExpectClean(Parse(name + " : x"));
    ExpectClean(Parse("loop\ntempo 120\n" + name + " : x . x x"));
  }
  std::set<std::string> listed;
  for (const auto* kind : {&kStruck, &kHeld, &kDrums, &kEffects}) listed.insert(kind->begin(), kind->end());
  // Equality works both ways: it fails for an instrument defined but not listed, and for one
  // listed but not defined.
  EXPECT_EQ(defined, listed);
}

TEST(Recipes, SharedInstrumentsRingOrHoldAsTheirKindDoes) {
  for (const auto* kind : {&kStruck, &kDrums, &kEffects}) {
    for (const std::string& name : *kind) {
      SCOPED_TRACE(name);
      EXPECT_GT(SharedInstrument(name).decay, 0) << "struck";
    }
  }
  for (const std::string& name : kHeld) {
    SCOPED_TRACE(name);
    const synth::Instrument held = SharedInstrument(name);
    EXPECT_EQ(held.decay, 0);
    EXPECT_GT(held.attack, 0) << "fades in";
  }
  // A drum or an effect plays its own pitch at `x`, unless it is only noise.
  for (const auto* kind : {&kDrums, &kEffects}) {
    for (const std::string& name : *kind) {
      SCOPED_TRACE(name);
      const synth::Instrument sound = SharedInstrument(name);
      if (sound.wave != synth::Wave::Noise) {
        // A pitch still equal to a new Instrument's would mean that the definition sets none of
        // its own.
        EXPECT_NE(sound.pitch.from, synth::Instrument().pitch.from);
      }
    }
  }
}

TEST(Recipes, HarshRecipesComeOutClean) {
  // The loudness limits still apply, so a gain of 10 and a gain of 0.001 have to come out about
  // equally loud.
  for (const char* text : {
           "square attack=0 release=0 gain=10 : C2+C3+C4+E4+G4",
           "sine gain=0.001 : A4",
           "level 3\nnoise decay=0.02 : x",
           "saw lowpass=16000>20 highpass=20>9000 resonance=1 punch=48 fm=20 octave=4 : B9",
           "loop\necho 0.3 0.8\nroom 1\nbell decay=5 : 333 .",
       }) {
    SCOPED_TRACE(text);
    ExpectClean(Parse(text));
  }
  // With attack and release at zero the recipe softens nothing, so the smoothing of the note ends
  // has to come from the rendering.
  EXPECT_LT(LargestStep(Rendered(Parse("sine attack=0 release=0 step=0.033 : 100 . 130 90"))), 0.01f);
}

TEST(Recipes, NotesHaveTheirPitchAndTime) {
  // With half-second steps, A4 and its hold fill the first second, the rest lasts until 1.5, C#5
  // until 2.5 and the slide until 3.5.
  const auto signal = Rendered(Parse("tempo 60  # half a second to a step\nsine : A4 - | .\n : C#5*2 200>800*2"));
  EXPECT_NEAR(Hertz(signal, 0, 1), 440, 2);
  // Starts a tenth of a second into the rest, which leaves the note time to fade.
  EXPECT_LT(Peak(Signal(signal).subspan(SampleCount(1.1), SampleCount(0.35))), 0.001f);
  EXPECT_NEAR(Hertz(signal, 1.5, 1), 554, 2);
  // About halfway, a slide from 200 to 800 is near 400, double its start and half its end. Over
  // 0.2 seconds one crossing more or less is 5 hertz, hence the wider tolerance.
  EXPECT_NEAR(Hertz(signal, 2.925, 0.2), 400, 10);
}

TEST(Recipes, ShortLinesRepeatToFillALoop) {
  const auto recipe = Parse("loop\ntempo 108\npad : C4*16\nkick : x . . .");
  // Sixteen steps of half a beat are 8 beats, at 108 a minute about 4.44 seconds.
  EXPECT_NEAR(recipe.Seconds(), 8 * 60 / 108.0, 1e-6);
  // The short line keeps its four entries, rests included, and is not written out to sixteen.
  EXPECT_EQ(recipe.lines[1].notes.size(), 4u);
}

TEST(Recipes, FaultsAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nkazoo : C4", "line 2: unknown instrument 'kazoo'"},
      {"sine wobble=1 : C4", "unknown setting"},
      {"sine decay=nan : C4", "'nan'"},
      {"sine : H4", "'H4'"},
      {"sine C4", "expected a ':'"},
      {": C4", "no instrument"},
      {"sine : - . .", "no notes"},
      {"sine step=30 : C4*3", "it lasts"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Parse(text); }, testing::ThrowsMessage<synth::RecipeError>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace engine
