/*
 * Plays sounds by id, giving each one a speaker object of its own. Init loads the clip table into
 * the shared State and sets the buttons' click sound; PlayEffectSound and PlayBGM check the
 * player's switch and pass on to PlaySound. A one-shot speaker is destroyed after its clip, a
 * looping one is entered in loopSoundList, through which it is stopped, and the play list of
 * PlayBGMs runs from its speaker's Update.
 */
#include "ui/sound/sound_manager.h"

#include "base/files.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "engine/engine.h"
#include "platform/files/table_reader.h"
#include "ui/sound/sound_options.h"
#include "widgets/button.h"

namespace sixfold {
namespace {

struct SoundRow {
  SoundList id = SoundList::Sound_None;
  AudioClipPtr clip;
};

// The table lists each id with its clip's name; a row without a known id, a second row of an id or a row
// whose clip cannot be read is left out, so a damaged row leaves only its own sound silent.
std::optional<SoundManager::ClipTable> ParseSoundTable(std::string_view text, TableProblem& problem) {
  const auto rows = ReadEachGoodRow<SoundRow>(
      text, problem, [&](const TableRow& row, SoundRow& sound, const std::vector<SoundRow>& earlier) {
        const int32_t id = row.Int("Id", problem);
        const std::string name = row.Text("SoundName", problem);
        if (!problem.reason.empty()) return;
        const int r = row.RowNumber();
        // Sound_Effect_Rullet_stop is the highest id let through; a sound added to the enum after
        // it needs this bound moved, or its row is refused.
        if (id <= int32_t(SoundList::Sound_None) || id > int32_t(SoundList::Sound_Effect_Rullet_stop)) {
          problem = {r, "the Id " + std::to_string(id) + " is no sound"};
          return;
        }
        sound.id = SoundList(id);
        for (const SoundRow& other : earlier)
          if (other.id == sound.id) problem = {r, "the Id " + std::to_string(id) + " is there twice"};
        if (!problem.reason.empty()) return;
        // The clip is loaded inside the test, so it is read only for a row whose id has passed.
        if (name.empty() || !(sound.clip = Audio::Load(FindAsset("Sound/" + name + ".wav"))))
          problem = {r, "the sound \"" + name + "\" cannot be read"};
      });
  if (!rows) return std::nullopt;
  SoundManager::ClipTable clips;
  for (const SoundRow& row : *rows) clips[row.id] = row.clip;
  return clips;
}

// Held weakly, since something else may destroy the speaker during the wait.
Task DestroyAfter(Weak<GameObject> object, float seconds) {
  co_await WaitRealSeconds{seconds};
  if (GameObject* o = object.Get()) o->Destroy();
}

SoundManager::Speaker* NewSpeaker(const char* name, bool music) {
  GameObject* object = Engine::Get().CreateRoot(name);
  // PlayBGMs casts the result to SoundLoopSpeaker, which holds only because it passes true for
  // music.
  SoundManager::Speaker* speaker = music ? object->AddComponent<SoundManager::SoundLoopSpeaker>()
                                         : object->AddComponent<SoundManager::Speaker>();
  speaker->InitializeSpeaker();
  return speaker;
}

}  // namespace

SoundManager::State& SoundManager::Get() {
  static Renewed<State> one;
  return one.Get([] {
    return std::make_unique<State>(State{LoadGameTable<ClipTable>("SoundList", &ParseSoundTable), {}});
  });
}

void SoundManager::Init() {
  // Called for its effect: the table is read now and not at the first sound.
  Get();
  Button::clickSound = [] { PlayEffectSound(SoundList::Sound_Effect_Button); };
}

void SoundManager::Speaker::InitializeSpeaker() {
  if (!source) source = gameObject()->AddComponent<AudioSource>();
}

void SoundManager::Speaker::SetSound(AudioClipPtr clip) { source->clip = std::move(clip); }

void SoundManager::Speaker::PlaySoundOnce(SoundList id) {
  SetSound(GetSoundClip(id));
  source->loop = false;
  source->Play();
  StartTask(DestroyAfter(Weak<GameObject>(gameObject()), Audio::Length(source->clip)));
}

void SoundManager::Speaker::PlaySoundLoop(SoundList id) {
  SetSound(GetSoundClip(id));
  source->loop = true;
  source->Play();
}

void SoundManager::Speaker::SetDontLoadDestroyObject() { gameObject()->KeepAcrossScenes(); }

void SoundManager::Speaker::TurnOff() {
  source->Stop();
  gameObject()->Destroy();
}

void SoundManager::SoundLoopSpeaker::AddPlaySoundList(const std::vector<SoundList>& ids) {
  m_PlayingSoundList.insert(m_PlayingSoundList.end(), ids.begin(), ids.end());
}

// The clips do not loop, so a clip's end looks the same as music being switched on: nothing plays
// though music is wanted, and the next entry starts. With 3 entries the index goes 0, 1, 2, 0.
// Switching music off and on therefore moves on to the next entry.
void SoundManager::SoundLoopSpeaker::Update() {
  const bool playing = source->IsPlaying(), on = SoundOptions::Music();
  if (playing == on) return;
  if (playing) {
    source->Stop();
    return;
  }
  if (m_PlayingSoundList.empty()) return;
  if (m_NowPlayingIndex < 0 || size_t(m_NowPlayingIndex) + 1 >= m_PlayingSoundList.size())
    m_NowPlayingIndex = 0;
  else
    ++m_NowPlayingIndex;
  SetSound(GetSoundClip(m_PlayingSoundList[size_t(m_NowPlayingIndex)]));
  source->loop = false;
  source->Play();
}

void SoundManager::PlayEffectSound(SoundList id, bool loop) {
  if (SoundOptions::Effects()) PlaySound(id, loop);
}

void SoundManager::PlayBGM(SoundList id, bool loop) {
  if (SoundOptions::Music()) PlaySound(id, loop);
}

void SoundManager::PlayBGMs(const std::vector<SoundList>& ids) {
  // The switch is not asked here and nothing is played yet: the speaker's Update starts an entry
  // once music is on. Being absent from loopSoundList, this speaker is not reached by StopBGM or
  // TurnOffAllSound.
  auto* player = static_cast<SoundLoopSpeaker*>(NewSpeaker("LoopSpeaker", true));
  player->SetDontLoadDestroyObject();
  player->AddPlaySoundList(ids);
}

void SoundManager::PlaySound(SoundList id, bool loop) {
  if (id == SoundList::Sound_None) return;
  if (!loop) {
    NewSpeaker("Speaker", false)->PlaySoundOnce(id);
    return;
  }
  auto& loops = Get().loopSoundList;
  // A speaker destroyed elsewhere leaves an entry that points to nothing; it is dropped before the
  // new one goes in.
  if (auto it = loops.find(id); it != loops.end() && !it->second.Get()) loops.erase(it);
  Speaker* speaker = NewSpeaker("Speaker", false);
  speaker->PlaySoundLoop(id);
  loops[id] = Weak<Speaker>(speaker);
}

void SoundManager::StopBGM(SoundList id) {
  if (Speaker* speaker = GetSpeaker(id)) speaker->TurnOff();
}

void SoundManager::TurnOffAllSound() {
  for (auto& [id, speaker] : Get().loopSoundList)
    if (Speaker* s = speaker.Get()) s->TurnOff();
  Get().loopSoundList.clear();
}

// Knows the looping sounds of PlaySound; a sound played once or from a play list does not count.
bool SoundManager::IsSoundPlaying(SoundList id) { return GetSpeaker(id) != nullptr; }

SoundManager::Speaker* SoundManager::GetSpeaker(SoundList id) {
  const auto& loops = Get().loopSoundList;
  const auto it = loops.find(id);
  return it == loops.end() ? nullptr : it->second.Get();
}

AudioClipPtr SoundManager::GetSoundClip(SoundList id) {
  const auto& clips = Get().m_audioDic;
  const auto it = clips.find(id);
  // An id whose row was left out of the table has no clip, and the speaker is then given null.
  return it == clips.end() ? nullptr : it->second;
}

}  // namespace sixfold
