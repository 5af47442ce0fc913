#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "base/log.h"
#include "engine/time.h"

namespace sixfold {

class AudioClip {
 public:
  Mix_Chunk* chunk = nullptr;
  float seconds = 0;
  ~AudioClip() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

namespace {
bool g_open = false;
bool g_tried = false;
std::map<std::string, AudioClipPtr> g_clips;
AudioClipPtr g_music;
int g_music_channel = -1;
float g_music_volume = 1;
int Volume(float v) { return int(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME); }
}  // namespace

void Audio::Init() {
  if (g_tried) return;
  g_tried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    LogWarning("no sound device ({}): playing on in silence", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(24);
  Mix_ReserveChannels(1);  // channel 0 is the music
  g_open = true;
}

void Audio::Shutdown() {
  g_music.reset();
  g_clips.clear();
  if (g_open) Mix_CloseAudio();
  g_open = false;
}

bool Audio::Silent() { return !g_open; }

AudioClipPtr Audio::Load(const std::filesystem::path& path) {
  const std::string key = path.string();
  if (auto it = g_clips.find(key); it != g_clips.end()) return it->second;
  auto clip = std::make_shared<AudioClip>();
  // Read the wave even in silence, so that its length is known.
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(key.c_str(), &spec, &buffer, &bytes)) {
    LogError("cannot read the sound {}", key);
    return g_clips[key] = nullptr;
  }
  const int frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  clip->seconds = frame > 0 ? float(bytes) / float(frame) / float(spec.freq) : 0;
  SDL_FreeWAV(buffer);
  if (g_open) clip->chunk = Mix_LoadWAV(key.c_str());
  return g_clips[key] = clip;
}

float Audio::Length(const AudioClipPtr& clip) { return clip ? clip->seconds : 0; }

int Audio::PlayEffect(const AudioClipPtr& clip, float volume) {
  if (!clip || !clip->chunk) return -1;
  const int channel = Mix_PlayChannel(-1, clip->chunk, 0);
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
  if (!clip || !clip->chunk) return;
  g_music_channel = Mix_PlayChannel(0, clip->chunk, -1);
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

void AudioSource::Play() {
  Stop();
  m_ends = loop ? 1e300 : Time::realtime + Audio::Length(clip);
  if (clip && clip->chunk) {
    m_channel = Mix_PlayChannel(-1, clip->chunk, loop ? -1 : 0);
    if (m_channel >= 0) Mix_Volume(m_channel, Volume(volume));
  }
}

void AudioSource::Stop() {
  if (m_channel >= 0 && g_open) Mix_HaltChannel(m_channel);
  m_channel = -1;
  m_ends = 0;
}

bool AudioSource::IsPlaying() const {
  if (m_channel >= 0 && g_open) return Mix_Playing(m_channel) != 0;
  return Time::realtime < m_ends;
}

}  // namespace sixfold
