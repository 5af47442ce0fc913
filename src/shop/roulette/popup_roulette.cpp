/*
 * Runs the roulette: a weighted draw picks a sector, the prize is booked and saved, and only then
 * does the wheel turn to show it. StartRoulette checks the state and, after the first spin, asks
 * for a video; Spin draws and books; Update turns the wheel and hands over to ShowTask, which
 * presents the prize and makes the popup usable again. The sector table, its weight sum and the
 * loaded flag are shared by all roulette popups.
 */
#include "shop/roulette/popup_roulette.h"

#include "base/fresh_state.h"
#include "base/log.h"
#include "core/model/global_define.h"
#include "core/records/player_info.h"
#include "engine/engine.h"
#include "engine/random_source.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "platform/files/table_reader.h"
#include "screens/results/game_clear_popup.h"
#include "shop/common/reward_video.h"
#include "shop/reward/popup_reward.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/sound/sound_manager.h"
#include "ui/wallet/wallet_display.h"
#include "widgets/label.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  // These three belong together: an emptied table with the loaded flag still set would never be
  // read again.
  KeepInitialValues(ScriptPopupRoulette::m_percentList, ScriptPopupRoulette::m_percentFullValue,
                    ScriptPopupRoulette::m_loaded);
  return true;
}();
}  // namespace

// Reads and checks the sector table, answering none with the reason in problem. Negative numbers
// are refused because EntryForDraw subtracts the weights one after another.
std::optional<std::vector<ScriptPopupRoulette::RoulettePercent>> ScriptPopupRoulette::ParseTable(
    std::string_view text, TableProblem& problem) {
  using Table = std::vector<RoulettePercent>;
  auto table =
      ReadEachRow<RoulettePercent>(text, problem, [&](const TableRow& row, RoulettePercent& p, const Table&) {
        p = {row.Int("Id", problem), row.Int("Reward", problem), row.Int("Reward1", problem),
             row.Int("Probability", problem)};
        if (!problem.reason.empty()) return;
        const std::pair<const char*, int32_t> amounts[] = {
            {"Reward", p.Reward}, {"Reward1", p.Reward1}, {"Probability", p.Probability}};
        // Only the first problem is kept, so the report names the earliest bad value of the row.
        for (const auto& [key, value] : amounts)
          if (value < 0 && problem.reason.empty())
            problem = {row.RowNumber(), std::string(key) + " is below 0"};
      });
  if (!table) return std::nullopt;
  if (table->size() > size_t(kSectors)) table->resize(size_t(kSectors));  // the wheel has no more sectors
  // The sum is 64 bits wide so that it cannot wrap before the check: two weights of 2,000,000,000
  // are reported instead of turning negative. Sectors cut off above do not count towards it.
  int64_t weights = 0;
  for (const RoulettePercent& p : *table) weights += p.Probability;
  if (weights <= 0 || weights > INT32_MAX) {
    problem = {0, weights <= 0 ? "no sector has a weight" : "the weights add up past a 32-bit number"};
    return std::nullopt;
  }
  return table;
}

// Replaces the table and its weight sum together, since a draw is only valid against the sum of
// the same table. An empty table gives 0, which StartRoulette takes as not playable.
void ScriptPopupRoulette::Use(std::vector<RoulettePercent> table) {
  m_percentList = std::move(table);
  m_percentFullValue = 0;
  for (const RoulettePercent& p : m_percentList) m_percentFullValue += p.Probability;
}

void ScriptPopupRoulette::LoadJsonText(const std::string& text) {
  TableProblem problem;
  auto table = ParseTable(text, problem);
  if (!table) LogError("Roulette: {}", problem.Describe());
  Use(table ? std::move(*table) : std::vector<RoulettePercent>{});
}

void ScriptPopupRoulette::LoadJson() {
  if (m_loaded) return;
  // The flag is set before reading, so a table that fails to load is not tried again at each
  // opening.
  m_loaded = true;
  Use(LoadGameTable<std::vector<RoulettePercent>>("Roulette", &ScriptPopupRoulette::ParseTable));
}

// Finds the sector a draw falls in by walking the weights. With weights 50, 30 and 20, a draw of
// 65 passes the first, leaves 15 and lands in the second, index 1. A sector of weight 0 is never
// hit, and a draw at or above the sum gives -1.
int32_t ScriptPopupRoulette::EntryForDraw(int32_t draw) {
  for (size_t i = 0; i < m_percentList.size(); ++i) {
    if (draw < m_percentList[i].Probability) return int32_t(i);
    draw -= m_percentList[i].Probability;
  }
  return -1;
}

void ScriptPopupRoulette::Init(bool isPopup) {
  m_initialised = true;
  m_is_popup = isPopup;
  LoadJson();
  for (size_t i = 0; i < m_RewardList.size(); ++i) {
    const RoulettePercent* p = i < m_percentList.size() ? &m_percentList[i] : nullptr;
    // A label has room for one number: the hints if there are any, else the gold. Labels beyond
    // the table stay blank.
    const int32_t amount = !p ? 0 : p->Reward > 0 ? p->Reward : p->Reward1;
    m_RewardList[i]->SetText(p ? std::to_string(amount) : "");
  }
  if (m_StartButton) m_StartButton->SetActive(true);
  m_isRunning = false;
  StopAllTasks();
}

void ScriptPopupRoulette::OnBack() {
  if (m_is_popup && !m_isRunning && !m_videoPending) Close();
}

void ScriptPopupRoulette::Close() {
  // Closing is refused during the spin, the video and the prize display. Otherwise the roulette
  // button and the results popup, where present, are brought up to date first.
  if (m_UI_SATATE != READY_TOUCH || m_isRunning || m_videoPending) return;
  if (auto* button = Engine::Get().FindComponent<RouletteButton>())
    button->ReloadButtonInfo(PlayerInfo::RouletteValue(), false);
  if (auto* clear = Engine::Get().FindComponent<GameClearPopup>())
    clear->CheckAndPlayRouletteFingerAnimation();
  PopupController::Close();
}

void ScriptPopupRoulette::StartRoulette() {
  if (m_UI_SATATE != READY_TOUCH || m_isRunning || m_videoPending) return;
  if (m_percentFullValue <= 0) {
    STM& hub = STM::I();
    hub.PopupOk(this, gameObject(), hub.Trans("룰렛"), hub.Trans("지금은 룰렛을 돌릴 수 없습니다."), "", "");
    return;
  }
  m_spinTime = -1;
  if (m_Spiner) m_Spiner->SetLocalRotation(0);
  if (!isSecond) return Spin();
  // While the video is pending, further starts, the back key and closing are blocked. A video that
  // is not earned leaves the wheel still and costs nothing.
  m_videoPending = true;
  RunRewardVideo(this, kVideoPlace, [this](bool earned) {
    m_videoPending = false;
    if (earned) Spin();
  });
}

void ScriptPopupRoulette::Spin() {
  const int32_t draw = EngineRandom().Range(0, m_percentFullValue);
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Rullet_spin);
  const int32_t i = EntryForDraw(draw);
  // The draw is checked before anything is charged, so a failed lookup changes no value.
  if (i < 0) return;
  m_targetPercent = i;
  const RoulettePercent& won = m_percentList[size_t(i)];
  // Every spin takes the full roulette value, video spins included. Prize and cost are booked
  // before the animation, so the turning wheel only shows a result that already stands.
  PlayerInfo::SetRouletteValue(PlayerInfo::RouletteValue() - GlobalDefine::RouletteMaxValue);
  Net_ST& net = Net_ST::I();
  net.INVEN_HINT += won.Reward;
  net.INVEN_GOLD += won.Reward1;
  net.Daily_Roulette += 1;
  // The new totals are saved, not the differences, so this must come after all the changes above.
  SaveValues(this, {{"hint", std::to_string(net.INVEN_HINT)},
                    {"gold", std::to_string(net.INVEN_GOLD)},
                    {"roulette_value", std::to_string(PlayerInfo::RouletteValue())},
                    {"daily_roulette", std::to_string(net.Daily_Roulette)}});
  if (m_StartButton) m_StartButton->SetActive(false);
  if (m_CloseButton) m_CloseButton->SetActive(false);
  m_spinFrom = m_Spiner ? m_Spiner->localRotation() : 0;
  m_spinTo = TargetAngle(i);
  m_spinTime = 0;
  m_isRunning = true;
}

void ScriptPopupRoulette::Update() {
  PopupController::Update();
  if (m_spinTime >= 0 && m_Spiner) {
    constexpr float kSpinSeconds = 5.5f;
    // m_spinTime is the share of the 5.5 seconds that has passed, and -1 means no spin. The curve
    // slows towards the end: at half time the wheel has made 87.5 percent of its turn.
    m_spinTime = std::min(1.f, m_spinTime + Time::unscaledDeltaTime / kSpinSeconds);
    const float t = 1 - std::pow(1 - m_spinTime, 3.f);
    m_Spiner->SetLocalRotation(m_spinFrom + (m_spinTo - m_spinFrom) * t);
    if (m_spinTime >= 1) {
      // The time is reset first, so the prize is shown once and not again on the next frame.
      m_spinTime = -1;
      Showman();
    }
  }
  // The lights blink, faster while the wheel turns.
  m_lightTime += Time::unscaledDeltaTime * (m_isRunning ? 4.f : 1.f);
  for (size_t k = 0; k < alpha.size(); ++k) {
    // Neighbouring lights alternate, and each switches every half second at rest or every eighth
    // of a second during a spin.
    const bool lit = (int(m_lightTime * 2) + int(k)) % 2 == 0;
    if (alpha[k]->activeSelf() != lit) alpha[k]->SetActive(lit);
  }
  if (m_AdImg && m_AdImg->activeSelf() != isSecond) m_AdImg->SetActive(isSecond);
}

void ScriptPopupRoulette::Showman() { StartTask(ShowTask()); }

Task ScriptPopupRoulette::ShowTask() {
  // The SHOW state keeps StartRoulette and Close from acting until the pause at the end is over,
  // even though the buttons are visible again before that.
  m_UI_SATATE = SHOW;
  if (STD::I().OPTION_FX()) SoundManager::PlayEffectSound(SoundList::Sound_Effect_Coin1);
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Rullet_stop);
  // Remembered before isSecond is set below, because the first spin must not count as paid by
  // video. Only a video spin asks the reward popup for an answer, so the roulette stays open after
  // the first spin and closes after later ones.
  const bool paidByVideo = isSecond;
  if (m_targetPercent >= 0 && size_t(m_targetPercent) < m_percentList.size()) {
    const RoulettePercent& won = m_percentList[size_t(m_targetPercent)];
    std::string kind;
    int32_t amount = 0;
    if (won.Reward > 0 && won.Reward1 > 0)
      kind = "hintgold", amount = won.Reward;
    else if (won.Reward > 0)
      kind = "hint", amount = won.Reward;
    else if (won.Reward1 > 0)
      kind = "gold", amount = won.Reward1;
    if (!kind.empty())
      PopupReward(this, gameObject(), STM::I().Trans("보상 받기"), kind, amount,
                  paidByVideo ? "CallBack" : "", paidByVideo ? "ok_종료" : "");
  }
  m_isRunning = false;
  isSecond = true;
  if (m_StartButton) m_StartButton->SetActive(true);
  if (m_CloseButton) m_CloseButton->SetActive(true);
  co_await WaitRealSeconds{2};
  // The state must be ready before Close is called, as Close does nothing in any other state.
  m_UI_SATATE = READY_TOUCH;
  if (m_closeWhenReady) Close();
}

void ScriptPopupRoulette::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  // Other keys, such as the empty one from the notice in StartRoulette, do not close the roulette.
  if (key != "ok_종료") return;
  // The reward may be confirmed during the pause after the spin: the roulette closes once it is over.
  if (m_UI_SATATE == SHOW)
    m_closeWhenReady = true;
  else if (m_UI_SATATE == READY_TOUCH)
    Close();
}

bool ScriptPopupRoulette::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPopupRoulette::Event(int32_t type, MSG_paser* message) {
  if (message) STM::I().Default_Event(this, gameObject(), type, *message);
  // A message makes the popup ready again, except while a prize is shown, which ShowTask ends
  // itself, or once closing has begun.
  if (m_UI_SATATE == SHOW) return;
  if (m_UI_SATATE != CLOSE_ANI && m_UI_SATATE != CLOSED) m_UI_SATATE = READY_TOUCH;
}

GameObject* PopupRoulette(Component* sender, GameObject* parent) {
  return STM::I().PlacePopup(ScriptPopupRoulette::kTemplate, parent, {0, 0, -1}, 10, [](GameObject* made) {
    // Opened this way the roulette counts as a popup, which is what lets the back key close it.
    if (auto* popup = made->GetComponent<ScriptPopupRoulette>()) popup->Init(true);
  });
}

}  // namespace sixfold
