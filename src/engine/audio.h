// Sound: effects and music through SDL_mixer. Without an audio device the game plays on in silence, and a
// clip still counts as playing for its length.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/game_object.h"

namespace sixfold {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class Audio {
 public:
  static void Init();  // answers nothing: without a device, silence
  static void Shutdown();
  static bool Silent();
  static AudioClipPtr Load(const std::filesystem::path& path);  // cached; none when unreadable
  static float Length(const AudioClipPtr& clip);
  // Plays an effect once; answers a channel, or -1.
  static int PlayEffect(const AudioClipPtr& clip, float volume);
  static void PlayMusic(const AudioClipPtr& clip, float volume);
  static void SetMusicVolume(float volume);
  static void StopMusic();
  static const AudioClipPtr& Music();
};

// A sound attached to an object: a clip, a volume and a loop flag.
class AudioSource : public Component {
 public:
  void Play();
  void Stop();
  bool IsPlaying() const;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }
  AudioClipPtr clip;
  float volume = 1;
  bool loop = false;

 private:
  int m_channel = -1;
  double m_ends = 0;
};

}  // namespace sixfold
