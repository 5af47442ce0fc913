#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "base/fresh_state.h"
#include "base/log.h"
#include "engine/time.h"

namespace sixfold {

namespace {
bool g_open = false;
// Whether the music stream plays: cleared by the mixer when it ends or halts, so that a frame's question
// takes no lock of the sound thread.
std::atomic<bool> g_stream_playing = false;
// The game's sounds are built as 16-bit mono at this rate; a device opened the same way keeps each clip as it
// is on disk, where a stereo 44.1 kHz device would hold four times as much.
constexpr int kRate = 22050;
}  // namespace

// Clips longer than this (the music) are read from their file as they play, not decoded whole into memory.
constexpr float kStreamedSeconds = 20;

// A clip knows its length from the wave's header at once; its samples are decoded by the loader thread, or by
// the first play that finds them not decoded yet. A long clip is streamed instead: one plays at a time.
class AudioClip {
 public:
  AudioClip(std::string path, float seconds)
      : m_path(std::move(path)), seconds(seconds), streamed(seconds > kStreamedSeconds) {}
  ~AudioClip() {
    if (m_chunk) Mix_FreeChunk(m_chunk);
    if (m_stream) Mix_FreeMusic(m_stream);
  }
  Mix_Music* Stream() {
    if (!m_stream && !m_decoded && g_open) {
      m_stream = Mix_LoadMUS(m_path.c_str());
      if (!m_stream) LogError("cannot open the sound {}: {}", m_path, Mix_GetError());
    }
    m_decoded = true;
    return m_stream;
  }
  Mix_Chunk* Chunk() {
    std::lock_guard lock(m_mutex);
    if (!m_decoded && g_open) {
      m_chunk = Mix_LoadWAV(m_path.c_str());
      if (!m_chunk) LogError("cannot decode the sound {}: {}", m_path, Mix_GetError());
    }
    m_decoded = true;
    return m_chunk;
  }

 private:
  std::string m_path;
  std::mutex m_mutex;
  bool m_decoded = false;
  Mix_Chunk* m_chunk = nullptr;
  Mix_Music* m_stream = nullptr;

 public:
  const float seconds;
  const bool streamed;
};

namespace {
bool g_tried = false;
std::map<std::string, AudioClipPtr> g_clips;
AudioClipPtr g_music;
int g_music_channel = -1;
float g_music_volume = 1;
int Volume(float v) { return int(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME); }

// Decodes the clips that were asked for, in order, away from the main thread.
class Loader {
 public:
  ~Loader() { Stop(); }
  void Add(const AudioClipPtr& clip) {
    {
      std::lock_guard lock(m_mutex);
      m_queue.push_back(clip);
      if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
  }
  void Stop() {
    {
      std::lock_guard lock(m_mutex);
      m_stop = true;
      m_queue.clear();
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
    m_stop = false;
  }

 private:
  void Run() {
    for (;;) {
      std::weak_ptr<AudioClip> next;
      {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop) return;
        next = m_queue.front();
        m_queue.pop_front();
      }
      if (AudioClipPtr clip = next.lock()) clip->Chunk();
    }
  }
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::weak_ptr<AudioClip>> m_queue;
  std::thread m_thread;
  bool m_stop = false;
};
Loader g_loader;

uint32_t Le32(const char* p) {
  return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 |
         uint32_t(uint8_t(p[3])) << 24;
}

// The seconds of a RIFF wave from its "fmt " and "data" chunks; none when it is no wave.
std::optional<float> WaveSeconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char header[12];
  if (!in.read(header, 12) || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
    return std::nullopt;
  uint32_t bytesPerSecond = 0;
  char chunk[8];
  while (in.read(chunk, 8)) {
    const uint32_t size = Le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      char fmt[16];
      if (!in.read(fmt, 16)) return std::nullopt;
      bytesPerSecond = Le32(fmt + 8);
      in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (bytesPerSecond == 0) return std::nullopt;
      return float(double(size) / double(bytesPerSecond));
    } else {
      in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
    }
  }
  return std::nullopt;
}
}  // namespace

void Audio::Init() {
  if (g_tried) return;
  g_tried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 512) != 0) {
    LogWarning("no sound device ({}): playing on in silence", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(24);
  Mix_ReserveChannels(1);  // channel 0 is the music
  Mix_HookMusicFinished([] { g_stream_playing = false; });
  g_open = true;
}

void Audio::Shutdown() {
  g_loader.Stop();
  g_music.reset();
  g_clips.clear();
  if (g_open) Mix_CloseAudio();
  g_open = false;
}

bool Audio::Silent() { return !g_open; }

namespace {
// A fresh start has not tried the sound device yet.
[[maybe_unused]] const bool kFresh = [] {
  OnFreshState(FreshOrder::Connections, [] {
    Audio::Shutdown();
    g_tried = false;
    g_music_channel = -1;
    g_music_volume = 1;
    g_stream_playing = false;
  });
  return true;
}();
}  // namespace

AudioClipPtr Audio::Load(const std::filesystem::path& path) {
  const std::string key = path.string();
  if (auto it = g_clips.find(key); it != g_clips.end()) return it->second;
  // The length is known even in silence.
  const std::optional<float> seconds = WaveSeconds(key);
  if (!seconds) {
    LogError("cannot read the sound {}", key);
    return g_clips[key] = nullptr;
  }
  auto clip = std::make_shared<AudioClip>(key, *seconds);
  if (g_open && !clip->streamed) g_loader.Add(clip);
  return g_clips[key] = clip;
}

float Audio::Length(const AudioClipPtr& clip) { return clip ? clip->seconds : 0; }

int Audio::PlayEffect(const AudioClipPtr& clip, float volume) {
  Mix_Chunk* chunk = clip && g_open ? clip->Chunk() : nullptr;
  if (!chunk) return -1;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel >= 0) Mix_Volume(channel, Volume(volume));
  return channel;
}

void Audio::PlayMusic(const AudioClipPtr& clip, float volume) {
  if (clip == g_music && g_music_channel >= 0 && Mix_Playing(g_music_channel)) {
    SetMusicVolume(volume);
    return;
  }
  StopMusic();
  g_music = clip;
  g_music_volume = volume;
  Mix_Chunk* chunk = clip && g_open ? clip->Chunk() : nullptr;
  if (!chunk) return;
  g_music_channel = Mix_PlayChannel(0, chunk, -1);
  if (g_music_channel >= 0) Mix_Volume(g_music_channel, Volume(volume));
}

void Audio::SetMusicVolume(float volume) {
  g_music_volume = volume;
  if (g_music_channel >= 0) Mix_Volume(g_music_channel, Volume(volume));
}

void Audio::StopMusic() {
  if (g_music_channel >= 0 && g_open) Mix_HaltChannel(g_music_channel);
  g_music_channel = -1;
  g_music.reset();
}

const AudioClipPtr& Audio::Music() { return g_music; }

namespace {
const AudioSource* g_streaming = nullptr;  // the source whose clip the stream plays
}  // namespace

void AudioSource::Play() {
  Stop();
  m_ends = loop ? 1e300 : Time::realtime + Audio::Length(clip);
  if (!clip || !g_open) return;
  if (clip->streamed) {
    // One stream plays at a time: the one before ends here, so that only this one's end can clear the flag.
    if (g_streaming) Mix_HaltMusic(), g_streaming = nullptr;
    g_stream_playing = true;
    if (Mix_Music* stream = clip->Stream(); stream && Mix_PlayMusic(stream, loop ? -1 : 0) == 0) {
      Mix_VolumeMusic(Volume(volume));
      g_streaming = this;
    } else {
      g_stream_playing = false;
    }
    return;
  }
  if (Mix_Chunk* chunk = clip->Chunk()) {
    m_channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (m_channel >= 0) Mix_Volume(m_channel, Volume(volume));
  }
}

void AudioSource::Stop() {
  if (m_channel >= 0 && g_open) Mix_HaltChannel(m_channel);
  if (g_streaming == this) {
    if (g_open) Mix_HaltMusic();
    g_streaming = nullptr;
  }
  m_channel = -1;
  m_ends = 0;
}

bool AudioSource::IsPlaying() const {
  if (m_channel >= 0 && g_open) return Mix_Playing(m_channel) != 0;
  if (g_streaming == this && g_open) return g_stream_playing;
  return Time::realtime < m_ends;
}

}  // namespace sixfold
