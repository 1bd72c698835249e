/*
 * Plays sounds through speakers in a running engine. Some tests only ask the speaker whether it is
 * playing, as frames of a hundredth of a second go by. The listening tests have SDL write its
 * output to a file and read the samples back, so they depend on real time passing as well as on
 * frames. The driver is chosen through the environment, which has to be set before the engine is
 * made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/frame/engine.h"
#include "engine/scene/spawn.h"
#include "tests/engine/audio/measures.h"

namespace engine {
namespace {

Speaker& NewSpeaker() {
  return Spawn([](Object& object) -> Speaker& { return object.Add<Speaker>(); });
}

void RunFor(float seconds) {
  for (int frame = 0; frame < RoundToInt(seconds * 100); ++frame) Engine::Current().RunFrame(0.01f);
}

TEST(Speaker, FollowsTheRealClockWithOrWithoutADevice) {
  for (const char* driver : {"dummy", "no such driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    Engine engine({.playsSound = true});
    // Game time stands still from here, so the sound can only come to its end by unscaled time.
    time::SetScale(0);
    Speaker& speaker = NewSpeaker();
    speaker.sound = Sound::Load("hub/coin");
    speaker.Play();
    // Stops 0.05 seconds short of the end. Neither pause below may use up that rest, and the 0.1
    // seconds run at the end must.
    RunFor(speaker.sound.Seconds() - 0.05f);

    speaker.Pause();
    RunFor(1);
    EXPECT_FALSE(speaker.IsPlaying());
    speaker.Resume();
    audio::SetPaused(true);
    RunFor(1);
    // Pausing all audio leaves the speaker counted as playing, unlike its own Pause above.
    EXPECT_TRUE(speaker.IsPlaying());
    audio::SetPaused(false);
    RunFor(0.1f);
    EXPECT_FALSE(speaker.IsPlaying());

    speaker.loops = speaker.playsOnEnable = true;
    speaker.SetEnabled(false);
    // A disabled speaker ignores Play. Enabling it then starts the sound by itself, and looping
    // keeps it going.
    speaker.Play();
    EXPECT_FALSE(speaker.IsPlaying());
    speaker.SetEnabled(true);
    RunFor(3);
    EXPECT_TRUE(speaker.IsPlaying());
  }
}

TEST(Sound, AMissingRecipeGivesNoneWhichPlaysAsNothing) {
  Engine engine;
  Speaker& speaker = NewSpeaker();
  speaker.sound = Sound::Load("hub/missing");
  speaker.Play();
  // The empty sound goes through both ways of playing, and neither may fail or count as playing.
  speaker.PlayOnce(speaker.sound);
  RunFor(0.1f);
  EXPECT_FALSE(speaker.sound);
  EXPECT_FALSE(speaker.IsPlaying());
}

// Listens to the real output, through SDL's driver that writes to a file.
class Listening : public testing::Test {
 protected:
  Listening() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "5", 1);
  }
  // An engine made in a test's body is gone by now, so nothing is writing to the file any more.
  ~Listening() override { std::filesystem::remove(file_); }

  // The loudest sample of the next fifth of a second. The engine's clock stands still meanwhile.
  float NextPeak() const {
    std::vector<float> heard(synth::SampleCount(0.2));
    const std::size_t bytes = std::span(heard).size_bytes();
    // Reading starts at the file's present end, so output written before the call is not heard.
    const auto start = std::filesystem::file_size(file_);
    while (std::filesystem::file_size(file_) < start + bytes) {
      Engine::Current().RunFrame(0);
      // The file grows in real time, so the loop has to wait for it and not just run frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::ifstream(file_).seekg(start).read(reinterpret_cast<char*>(heard.data()), bytes);
    return Peak(heard);
  }

 private:
  // The process id keeps test processes that run side by side out of each other's files.
  const std::filesystem::path file_ = testing::TempDir() + "ludomax_sound_" + std::to_string(getpid());
};

TEST_F(Listening, AOneShotFallsSilentWithItsSpeakerOrTheApp) {
  const std::pair<const char*, void (*)(Speaker&)> cases[] = {
      {"muted", [](Speaker& speaker) { speaker.muted = true; }},
      {"halted", [](Speaker& speaker) { speaker.Owner().Halt(); }},
      {"destroyed", [](Speaker& speaker) { speaker.Owner().Destroy(); }},
      {"master volume", [](Speaker&) { audio::SetMasterVolume(0); }},
      {"app paused", [](Speaker&) { Engine::Current().SetPaused(true); }},
  };
  for (const auto& [name, silence] : cases) {
    SCOPED_TRACE(name);
    Engine engine({.playsSound = true});
    Speaker& speaker = NewSpeaker();
    // Slowed down, so that the sound does not end by itself before it is silenced, which would
    // prove nothing.
    speaker.pitch = 0.25f;
    speaker.PlayOnce(Sound::Load("hub/new_best"));
    // The sound has to be heard first, or the silence checked below could be that of a sound that
    // never began.
    int tries = 0;
    while (NextPeak() < 0.05f) ASSERT_LT(++tries, 200);
    silence(speaker);
    RunFor(0.02f);
    // This stretch is thrown away, as it may still hold sound from before the change.
    NextPeak();
    EXPECT_EQ(NextPeak(), 0);
  }
}

}  // namespace
}  // namespace engine
