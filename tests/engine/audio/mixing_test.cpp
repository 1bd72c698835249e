/*
 * Feeds cues to a mixer and measures the samples it fills in, with no sound device in between,
 * then checks which rendered sounds a studio keeps. The mixer tests share a helper that appends to
 * one growing buffer, so steps across the joins between stretches are measured too.
 */
#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "engine/audio/studio.h"
#include "tests/engine/audio/measures.h"

namespace engine::audio {
namespace {

std::shared_ptr<const synth::Samples> Hum() {
  return std::make_shared<const synth::Samples>(synth::Render(synth::Parse("loop\nlevel 3\nsine step=1 : 110")));
}

// Adds a stretch of the mix to what has been heard, and gives that stretch's second half.
Signal Listen(Mixer& mixer, const std::vector<Cue>& cues, std::vector<float>& heard) {
  constexpr std::size_t kStretch = 2900;
  // Growing may move the buffer, so a Signal from an earlier call must not be read after this.
  heard.resize(heard.size() + kStretch);
  mixer.Follow(cues);
  mixer.Fill(std::span(heard).last(kStretch));
  // The first half is left for fades to run their course, so the second shows the settled level.
  return Signal(heard).last(kStretch / 2);
}

TEST(Mixer, StopsAndComesBackWithoutAClick) {
  Mixer mixer;
  std::vector<float> heard;
  const Cue cue{.id = 1, .samples = Hum(), .seconds = 0.502, .loops = true};
  for (int round = 0; round < 3; ++round) {
    EXPECT_GT(Peak(Listen(mixer, {cue}, heard)), 0.1f);
    EXPECT_EQ(Peak(Listen(mixer, {}, heard)), 0);
  }
  EXPECT_LT(LargestStep(heard), 0.005f);
}

TEST(Mixer, ManySoundsAtOnceAreTurnedDownNotClipped) {
  Mixer mixer;
  std::vector<float> heard;
  // The one hum is copied sixty times, so the cues share their samples and differ only by the ids
  // given below.
  std::vector<Cue> cues(60, {.samples = Hum()});
  for (std::size_t i = 0; i < cues.size(); ++i) cues[i].id = i;
  const Signal settled = Listen(mixer, cues, heard);
  EXPECT_LT(Peak(heard), 0.96f);
  // The lower limit matters as well: a mixer that simply went quiet would pass the other checks.
  EXPECT_GT(Peak(settled), 0.8f);
  EXPECT_LT(LargestStep(settled), 0.03f);
}

TEST(Studio, ForgetsIdleSoundsBeyondItsBudgetAndRendersThemAgain) {
  Studio studio(1);
  const auto fetch = [&](const char* path) {
    const auto recording = std::make_shared<const Sound::Recording>(path, synth::Parse("sine : A4"), 0.15f);
    auto samples = studio.Fetch(recording);
    // Fetch gives null until the samples are ready, so this asks again until they are.
    for (; !samples; samples = studio.Fetch(recording)) std::this_thread::yield();
    return samples;
  };
  const auto playing = fetch("playing");
  // Only a weak pointer is kept, so the studio alone can keep this sound alive, while the one
  // above stays in use.
  const std::weak_ptr idle = fetch("idle");
  fetch("another");
  EXPECT_TRUE(idle.expired());
  EXPECT_EQ(fetch("playing"), playing);
  // Both come from the same recipe text, so a fresh rendering has to match sample for sample.
  EXPECT_EQ(*fetch("idle"), *playing);
}

}  // namespace
}  // namespace engine::audio
