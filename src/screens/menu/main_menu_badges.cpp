// The main menu's live indicators, the background colour loop it shares with the selection root, and its
// music.
#include "core/records/achievements.h"
#include "core/stage/background.h"
#include "engine/random_source.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "screens/menu/scene_main.h"
#include "ui/sound/sound_manager.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {

std::string SceneMain::RankText(int32_t rank) {
  const int32_t hundred = ((rank % 100) + 100) % 100;
  const int32_t last = hundred % 10;
  const char* ending = "th";
  if (hundred < 11 || hundred > 13) {
    if (last == 1) ending = "st";
    if (last == 2) ending = "nd";
    if (last == 3) ending = "rd";
  }
  return std::to_string(rank) + ending;
}

void SceneMain::SetClearCount(int32_t count) {
  m_setClearCountTask.Stop();
  if (m_stage_now) m_stage_now->SetText(std::to_string(count) + " / 6400");
  m_setClearCountTask = StartTask(LayoutClearCount());
}

// The label's width changes with the count: it is laid out again for half a second.
Task SceneMain::LayoutClearCount() {
  float elapsed = 0;
  while (elapsed <= 0.5f) {
    if (m_stage_now) m_stage_now->Refresh();
    elapsed += Time::deltaTime;
    co_await WaitFrame{};
  }
}

void SceneMain::AchiCounterSet() {
  if (!m_achiCounter) return;
  const int32_t count = ScriptPopupAchievement::GetClearCount();
  if (GameObject* first = m_achiCounter->Child(0))
    if (auto* label = first->GetComponent<Label>()) label->SetText(std::to_string(count));
  m_achiCounter->SetActive(count > 0);
}

void SceneMain::RefreshWallet() {
  const Net_ST& net = Net_ST::I();
  if (m_gem) m_gem->SetText(std::to_string(net.INVEN_GEM));
  if (m_gold) m_gold->SetText(std::to_string(net.INVEN_GOLD));
  if (m_hint) m_hint->SetText(std::to_string(net.INVEN_HINT));
  // The timed free box opens only with a box in the wallet: without one its icon is faint.
  if (m_RewardBox_Time) m_RewardBox_Time->color.a = net.INVEN_HEART2 > 0 ? 1.f : 0.4f;
}

void SceneMain::MakeBackGroundColorLoop(BackgroundObj* background) {
  m_BackgroundCountTime += Time::deltaTime;
  if (m_BackgroundCountTime >= 5.f) {
    m_BackgroundCountTime -= 5.f;
    m_BackgroundIndex = (m_BackgroundIndex + 1) % 4;
  }
  if (background)
    background->ChangeValueBackground(m_BackgroundIndex, (m_BackgroundIndex + 1) % 4,
                                      m_BackgroundCountTime * 0.2f);
}

void SceneMain::PlayBGM() {
  if (playBGM) return;
  playBGM = true;
  std::vector<SoundList> tracks = {SoundList::Sound_BGM_MainScene_01, SoundList::Sound_BGM_MainScene_02};
  if (EngineRandom().Range(0, 2) == 1) std::swap(tracks[0], tracks[1]);
  SoundManager::PlayBGMs(tracks);
}

}  // namespace sixfold
