// The game's sounds by id: one-shot effects on speakers of their own, looping sounds, and the music playlist
// that follows the music switch. The clips are listed in the game data table "SoundList".
#pragma once

#include <map>
#include <vector>

#include "engine/audio.h"
#include "engine/handle.h"

namespace sixfold {

enum class SoundList {
  Sound_None = 0,
  Sound_BGM_MainScene_01 = 1,
  Sound_BGM_MainScene_02 = 2,
  Sound_Effect_BlockOn = 3,
  Sound_Effect_BlockOff = 4,
  Sound_Effect_Button = 5,
  Sound_Effect_Coin = 6,
  Sound_Effect_Finish = 7,
  Sound_Effect_Clear = 8,
  Sound_Effect_Bonus = 9,
  Sound_Effect_Item = 10,
  Sound_Effect_Box_Open = 11,
  Sound_Effect_Coin1 = 12,
  Sound_Effect_Get_Coin = 13,
  Sound_Effect_Rullet_spin = 14,
  Sound_Effect_Rullet_stop = 15,
};

class SoundManager {
 public:
  // A speaker: an object with an audio source, removed when its one-shot clip ends.
  class Speaker : public Component {
   public:
    void InitializeSpeaker();
    void PlaySoundOnce(SoundList id);
    void PlaySoundLoop(SoundList id);
    void SetSound(AudioClipPtr clip);
    void SetDontLoadDestroyObject();
    void TurnOff();
    AudioSource* source = nullptr;
  };

  // The music player: plays its playlist in order, one track after the other, while the music switch is on.
  class SoundLoopSpeaker : public Speaker {
   public:
    void AddPlaySoundList(const std::vector<SoundList>& ids);
    void Update() override;
    std::vector<SoundList> m_PlayingSoundList;
    int32_t m_NowPlayingIndex = -1;
  };

  // Reads the table and makes every button click with the button sound.
  static void Init();
  static void PlayEffectSound(SoundList id, bool loop = false);
  static void PlayBGM(SoundList id, bool loop);
  static void PlayBGMs(const std::vector<SoundList>& ids);
  static void PlaySound(SoundList id, bool loop);
  static void StopBGM(SoundList id);
  static void TurnOffAllSound();
  static bool IsSoundPlaying(SoundList id);
  static Speaker* GetSpeaker(SoundList id);
  // The clip of an id; none (silence) for an id the table does not list.
  static AudioClipPtr GetSoundClip(SoundList id);
  using ClipTable = std::map<SoundList, AudioClipPtr>;

 private:
  struct State {
    ClipTable m_audioDic;
    std::map<SoundList, Weak<Speaker>> loopSoundList;
  };
  static State& Get();
};

}  // namespace sixfold
