/*
 * Plays sounds through the sound manager and steps the engine by hand to see what speakers, clips
 * and sources are left. Time moves only through Step, so minutes of music pass without waiting.
 * The fixture's tests share the engine and the sound switches, which TearDown puts back. The built
 * sound files are then read byte by byte, apart from the manager, and the last test opens a sound
 * device and works on audio sources directly.
 */
#include "ui/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/files.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "ui/options/stored_options.h"
#include "ui/sound/sound_extensions.h"
#include "ui/sound/sound_options.h"

namespace sixfold {
namespace {

// The clocks move before each frame, so whatever runs in that frame sees the new time. Sixty
// frames at the default length make one second.
void Step(int frames, double seconds = 1.0 / 60) {
  for (int i = 0; i < frames; ++i) {
    Time::deltaTime = Time::unscaledDeltaTime = float(seconds);
    Time::time += seconds;
    Time::realtime += seconds;
    Engine::Get().Frame();
  }
}

// A destroyed root can still stand in the engine's list until a later frame, so roots on their way
// out are not counted.
int CountRoots(std::string_view name) {
  int n = 0;
  for (const auto& root : Engine::Get().Roots())
    if (root->name() == name && !root->Destroying()) ++n;
  return n;
}

// The sound switches are the test's; the engine is emptied after each test.
class Sound : public testing::Test {
 protected:
  // The switches outlive a test, so both go back on. Destroy only marks the roots; the frame after
  // it lets the engine drop them.
  void TearDown() override {
    STD::I().SetOPTION_FX(true);
    STD::I().SetOPTION_BGM(true);
    for (const auto& root : Engine::Get().Roots()) root->Destroy();
    Step(1);
  }
};

TEST_F(Sound, EffectsOverlapOnSpeakersThatLeaveWithTheirClip) {
  // With the effects switch off no speaker is made at all, rather than a silent one.
  STD::I().SetOPTION_FX(false);
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Clear);
  EXPECT_EQ(CountRoots("Speaker"), 0);
  STD::I().SetOPTION_FX(true);
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Button);
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Clear);
  EXPECT_EQ(CountRoots("Speaker"), 2);
  const float shorter = Audio::Length(SoundManager::GetSoundClip(SoundList::Sound_Effect_Button));
  const float longer = Audio::Length(SoundManager::GetSoundClip(SoundList::Sound_Effect_Clear));
  // The two lengths must lie far enough apart for the first step below to end between them.
  ASSERT_GT(shorter, 0.1f);
  ASSERT_GT(longer, shorter + 0.2f);
  // Lengths of 0.21 and 0.5 seconds would give int(15.6) = 15 frames here, past the 12.6 of the
  // shorter clip and short of the 30 of the longer.
  Step(int((shorter + 0.05f) * 60));
  EXPECT_EQ(CountRoots("Speaker"), 1);
  // Both casts round down and lose less than a frame each; the 0.05 seconds and the three extra
  // frames cover that. With the same lengths this adds 17 + 3 frames, 35 in all against the 30
  // needed.
  Step(int((longer - shorter) * 60) + 3);
  EXPECT_EQ(CountRoots("Speaker"), 0);
}

TEST_F(Sound, AnUnlistedSoundIsSilenceAndEndsAtOnce) {
  // An id outside the list gives a null clip, not an error, and playing it must work too.
  EXPECT_EQ(SoundManager::GetSoundClip(SoundList(99)), nullptr);
  SoundManager::PlaySound(SoundList(99), false);
  SoundManager::PlaySound(SoundList::Sound_None, false);
  EXPECT_EQ(CountRoots("Speaker"), 1);
  Step(2);
  EXPECT_EQ(CountRoots("Speaker"), 0);
}

TEST_F(Sound, LoopsAreKeptByIdUntilTurnedOff) {
  SoundManager::PlaySound(SoundList::Sound_Effect_Rullet_spin, true);
  EXPECT_TRUE(SoundManager::IsSoundPlaying(SoundList::Sound_Effect_Rullet_spin));
  // About 3.3 seconds of game time, after which the loop must still be running.
  Step(200);
  EXPECT_TRUE(SoundManager::GetSpeaker(SoundList::Sound_Effect_Rullet_spin)->source->IsPlaying());
  SoundManager::TurnOffAllSound();
  Step(1);
  EXPECT_FALSE(SoundManager::IsSoundPlaying(SoundList::Sound_Effect_Rullet_spin));
  EXPECT_EQ(CountRoots("Speaker"), 0);
}

TEST_F(Sound, ThePlaylistPlaysInTurnAndFollowsTheMusicSwitch) {
  const auto one = SoundManager::GetSoundClip(SoundList::Sound_BGM_MainScene_01);
  const auto two = SoundManager::GetSoundClip(SoundList::Sound_BGM_MainScene_02);
  // The steps below run past a track's end by up to a second each, so the following track has to
  // be long enough not to end as well.
  ASSERT_GE(Audio::Length(one), 60.f);
  ASSERT_GE(Audio::Length(two), 60.f);
  SoundManager::PlayBGMs({SoundList::Sound_BGM_MainScene_02, SoundList::Sound_BGM_MainScene_01});
  Step(1);
  auto* player = Engine::Get().Find("LoopSpeaker")->GetComponent<SoundManager::SoundLoopSpeaker>();
  EXPECT_EQ(player->source->clip, two);
  // Half-second frames: a track of 60.3 seconds takes int(120.6) + 2 = 122 frames, or 61 seconds,
  // just into the next track.
  Step(int(Audio::Length(two) * 2) + 2, 0.5);
  EXPECT_EQ(player->source->clip, one);
  Step(int(Audio::Length(one) * 2) + 2, 0.5);
  EXPECT_EQ(player->source->clip, two);
  // One frame is enough for the player to notice the switch, in either direction.
  STD::I().SetOPTION_BGM(false);
  Step(1);
  EXPECT_FALSE(player->source->IsPlaying());
  STD::I().SetOPTION_BGM(true);
  Step(1);
  EXPECT_EQ(player->source->clip, one);  // the next track, from its start
  EXPECT_TRUE(player->source->IsPlaying());
}

TEST_F(Sound, ATemplateSourceFollowsItsSwitch) {
  STD::I().SetOPTION_BGM(false);
  GameObject* object = Engine::Get().CreateRoot("Jingle");
  auto* source = object->AddComponent<AudioSource>();
  // The extension is given neither a source nor a switch: it acts on the source of its own object,
  // and the music switch is the one that moves it.
  object->AddComponent<AudioSourceExtension>();
  Step(1);
  EXPECT_FALSE(source->enabled());
  STD::I().SetOPTION_BGM(true);
  Step(1);
  EXPECT_TRUE(source->enabled());
}

// The built clips as the player hears them: every listed sound exists, stays below full scale and starts
// and ends at rest.
TEST(BuiltSounds, AreListedMonoBelowFullScaleAndQuietAtBothEnds) {
  for (int id = 1; id <= 15; ++id) {
    const auto clip = SoundManager::GetSoundClip(SoundList(id));
    ASSERT_NE(clip, nullptr) << id;
    EXPECT_GT(Audio::Length(clip), 0.1f) << id;
  }
  int files = 0;
  // Going through the folder rather than the ids also brings in a file that no id names; the count
  // at the end would show it.
  for (const auto& entry : fs::directory_iterator(GeneratedFolder() / "Sound")) {
    const auto bytes = ReadFile(entry.path());
    // A plain WAV header takes 44 bytes, so a file must be longer than that to hold a sample.
    ASSERT_TRUE(bytes && bytes->size() > 44) << entry.path();
    // WAV numbers are little-endian. Each char goes through uint8_t first, since a negative char
    // would spread its sign over the high byte.
    const auto u16 = [&](size_t at) {
      return uint16_t(uint8_t((*bytes)[at]) | uint8_t((*bytes)[at + 1]) << 8);
    };
    EXPECT_EQ(u16(22), 1) << "mono";
    // The rate field is four bytes wide, but 22050 fits in the low two.
    EXPECT_EQ(u16(24), 22050) << "rate";
    EXPECT_EQ(u16(34), 16) << "bits";
    const size_t count = (bytes->size() - 44) / 2;
    int peak = 0;
    // The cast to int16_t brings the sign back: 65534 becomes -2.
    for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int(int16_t(u16(44 + 2 * i)))));
    // The peak must stay below 29490 and above 8191, neither near clipping nor too faint.
    EXPECT_LT(peak, 32767 * 9 / 10) << entry.path();
    EXPECT_GT(peak, 32767 / 4) << entry.path();
    EXPECT_LE(std::abs(int(int16_t(u16(44)))), 2) << entry.path();
    EXPECT_LE(std::abs(int(int16_t(u16(44 + 2 * (count - 1))))), 2) << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 15);
}

}  // namespace
}  // namespace sixfold

namespace sixfold {
namespace {

// With a sound device (the dummy one), the music (read from its file as it plays) and an effect (played from
// its decoded samples) play at once, and each stops when told.
TEST(AudioDevice, MusicAndAnEffectPlayTogetherAndStopWhenTold) {
  // SDL reads the driver's name when audio is opened, so this has to come before Init.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::Init();
  ASSERT_FALSE(Audio::Silent()) << "the dummy sound device opens";
  GameObject* speaker = Engine::Get().CreateRoot("Speaker");
  auto* music = speaker->AddComponent<AudioSource>();
  auto* effect = speaker->AddComponent<AudioSource>();
  music->clip = SoundManager::GetSoundClip(SoundList::Sound_BGM_MainScene_01);
  effect->clip = SoundManager::GetSoundClip(SoundList::Sound_Effect_Button);
  ASSERT_TRUE(music->clip && effect->clip);
  music->loop = true;
  music->Play();
  effect->Play();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(effect->IsPlaying());
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  // One stream at a time: the second takes over, and the end of the first is not taken for its own.
  auto* next = speaker->AddComponent<AudioSource>();
  next->clip = SoundManager::GetSoundClip(SoundList::Sound_BGM_MainScene_02);
  music->Play();
  next->Play();
  EXPECT_TRUE(next->IsPlaying());
  next->Stop();
  EXPECT_FALSE(next->IsPlaying());
  speaker->Destroy();
  // The frame lets the destroyed sources go while the device is still open.
  Step(1);
  Audio::Shutdown();
}

}  // namespace
}  // namespace sixfold
