/*
 * Drives the two-tab point ranking: it picks a board, requests its data and writes the replies
 * into widgets made elsewhere. SetTab is the entry for each change of tab; online it sends two
 * requests through StartLoad, offline it fills in placeholders. Replies come back through Event,
 * where RANK_INFO supplies the reward tiers and the countdown, and RANK_MY supplies the own line
 * and the rows. Set_ICON joins the two by looking up a tier for a rank. Changes to the table only
 * raise flags, and Update lays it out on the next frame.
 */
#include "community/ranking/popup_multi_ranking.h"

#include <cmath>
#include <stdexcept>

#include "base/log.h"
#include "base/text.h"
#include "community/ranking/popup_ranking.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/wait_failed.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Gives null if the object, the child or its label is absent. Together with SetText, which ignores
// null, this lets a row lack a label without any check at the call.
Label* LabelIn(GameObject* o, const char* name) {
  GameObject* child = o ? o->FindDeep(name) : nullptr;
  return child ? child->GetComponent<Label>() : nullptr;
}
void SetText(Label* label, const std::string& text) {
  if (label) label->SetText(text);
}
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

}  // namespace

const char* ScriptPopupMultiRanking::BoardOf(TAB_TYPE tab) {
  // NONE leaves the switch by break, so it reaches the throw together with any value outside the
  // enum.
  switch (tab) {
    case TAB_TYPE::WEEKLY: return "point_week";
    case TAB_TYPE::BEST: return "point_best";
    case TAB_TYPE::NONE: break;
  }
  throw std::out_of_range("the tab NONE has no board");
}

// From the table, two parents up is the clipped list panel; it has to lie one step above the
// popup's own panel. A host that holds the ranking inside a screen calls Init(false) before Start,
// otherwise Start makes it a popup.
void ScriptPopupMultiRanking::Start() {
  if (auto* own = gameObject()->GetComponent<Panel>())
    if (m_table)
      if (auto* clip = m_table->parent()->parent()->GetComponent<Panel>()) clip->depth = own->depth + 1;
  if (!m_initialised) Init(true);
}

void ScriptPopupMultiRanking::Init(bool isPopup) {
  m_initialised = true;
  m_is_popup = isPopup;
  SetTab(TAB_TYPE::WEEKLY);
}

void ScriptPopupMultiRanking::SetTab(TAB_TYPE tab) {
  const bool connected = Net_ST::I().IsConnect();
  // A second tap on the same tab does nothing unless the connection has changed since. The first
  // call gets through because the stored tab is still NONE.
  if (tab == m_tab_type && connected == m_lastNetConnected) return;
  // Must be stored before StartLoad, which takes the board from it; ReadPage later takes the
  // weekly or best look from it as well.
  m_tab_type = tab;
  m_lastNetConnected = connected;
  if (m_onlineRoot) m_onlineRoot->SetActive(connected);
  if (m_offlineRoot) m_offlineRoot->SetActive(!connected);
  if (connected) {
    StartLoad();
  } else {
    ClearRows();
    SetText(m_resetLabel, "");
    SetText(m_totalUsers, "?");
    SetText(m_myNick, STD::I().m_myNick);
    SetText(m_myRank, "N/A");
    SetText(m_myPoints, "0");
    SetText(LabelIn(m_myReward, "Label_갯수"), "?");
  }
  // The line sets off the reward column, which only the weekly tab has.
  if (ListLine3) ListLine3->SetActive(tab == TAB_TYPE::WEEKLY);
  StartTapAnimation();
}

void ScriptPopupMultiRanking::ClearRows() {
  if (!m_table) return;
  for (const auto& row : m_table->children()) row->Destroy();
  m_tableRepaint = true;
}

void ScriptPopupMultiRanking::StartLoad() {
  // The loading note appears only over an empty table, since rows of the previous load stay
  // visible.
  if (m_emptyLabel && m_table && m_table->ChildCount() == 0) {
    m_emptyLabel->SetText(STM::I().Trans("불러오는 중..."));
    m_emptyLabel->gameObject()->SetActive(true);
  }
  // Sent ahead of the page because the reward icons of the rows are picked from the tiers in this
  // reply.
  Net_ST::I().Call_RankInfo(this, BoardOf(m_tab_type));
  // The rows stay until the new list arrives, so that a slow answer does not leave the list empty.
  LoadRank(0, 20);
}

void ScriptPopupMultiRanking::LoadRank(int32_t start, int32_t length) {
  // ReadPage numbers the rows from this start, so it has to match the request that is answered.
  m_mail_startPos = start, m_mail_length = length;
  Net_ST::I().Call_RankMy(this, BoardOf(m_tab_type), start, length, "");
}

void ScriptPopupMultiRanking::StartTapAnimation() {
  m_tapAnimationTimeBase = 0;
  m_tapAnimationTime = 0;
  m_isTapAnimation = true;
}

// Draws the looks for the progress left by the previous step, then computes the next one as 1 -
// 2^(-10 * time / tapDuration). With steps of 0.1 s and a duration of 0.4 s the values drawn are
// 0, 0, 0.823, 0.969 and 0.994; the last is above 0.99 and ends the animation.
void ScriptPopupMultiRanking::TabAnimationStep(float unscaledDelta) {
  const bool last = m_tapAnimationTime >= 0.99f;
  const float t = m_tapAnimationTime;
  Tab& selected = m_tab_type == TAB_TYPE::WEEKLY ? m_weeklyTab : m_bestTab;
  Tab& other = m_tab_type == TAB_TYPE::WEEKLY ? m_bestTab : m_weeklyTab;
  const Color on = Mix(tapDisableColor, tapEnableColor, t), off = Mix(tapEnableColor, tapDisableColor, t);
  if (selected.label) {
    // Sizes are cut to whole numbers: at 0.823 the selected tab has 51 and the other 42.
    selected.label->fontSize = float(int(Mix(tapDisableFontSize, tapEnableFontSize, t)));
    selected.label->color = on;
  }
  if (other.label) {
    other.label->fontSize = float(int(Mix(tapEnableFontSize, tapDisableFontSize, t)));
    other.label->color = off;
  }
  if (selected.sprite) selected.sprite->color = on;
  if (other.sprite) other.sprite->color = off;
  m_tapAnimationTime = 1.f - std::pow(2.f, -10.f * m_tapAnimationTimeBase / tapDuration);
  // The cap keeps one long frame from skipping the whole animation.
  m_tapAnimationTimeBase += std::min(unscaledDelta, 0.1f);
  m_isTabTableRepaint = true;
  if (last) m_isTapAnimation = false;
}

void ScriptPopupMultiRanking::Update() {
  if (m_isTapAnimation) TabAnimationStep(Time::unscaledDeltaTime);
  if (m_tableRepaint && m_table) {
    m_tableRepaint = false;
    if (auto* grid = m_table->GetComponent<Grid>()) grid->Reposition();
    if (m_scroll) {
      size_t live = 0;
      // Rows removed by ClearRows can still be children here, so they are left out of the height.
      for (const auto& row : m_table->children()) live += row->Destroying() ? 0 : 1;
      // 72 is the row step of the table's grid in the layout and has to change with it; 20 rows
      // make 1440. The size is set before the position is reset.
      m_scroll->contentSize = {0, float(live) * 72.f};
      m_scroll->ResetPosition();
    }
  }
  if (m_isTabTableRepaint && m_tabTable) {
    m_isTabTableRepaint = false;
    if (auto* grid = m_tabTable->GetComponent<Grid>()) grid->Reposition();
  }
  // A popup runs the base update each frame, one held in a screen only while its state is CREATED.
  if (m_is_popup || m_UI_SATATE == CREATED) PopupController::Update();
}

void ScriptPopupMultiRanking::Show_RewardList() {
  if (!Ready()) return;
  GameObject* parent = gameObject()->parent();
  GameObject* made = nullptr;
  bool built = false;
  // The callback writes to locals of this method, and the result is read right after the call, so
  // it has to run before PlacePopup returns.
  STM::I().PlacePopup(ScriptPopupRanking_Detail::kTemplate, parent ? parent : gameObject(),
                      gameObject()->localPosition() + Vec3{0, 0, -1}, 0, [&](GameObject* o) {
                        made = o;
                        if (auto* detail = o->GetComponent<ScriptPopupRanking_Detail>())
                          built = detail->Init(STM::I().Trans("랭킹 보상"), m_reward_info);
                      });
  if (!built) {
    // A list that cannot be built is not shown, and this popup stays.
    LogWarning("랭킹 보상 목록을 만들지 못함");
    if (made) made->Destroy();
    return;
  }
  if (made)
    if (auto* panel = made->GetComponent<Panel>())
      if (auto* own = gameObject()->GetComponent<Panel>()) panel->depth = own->depth;
  // The list takes this popup's place at the same panel depth, so this one closes only once the
  // list is built.
  Close();
}

void ScriptPopupMultiRanking::Event(int32_t type, MSG_paser* message) {
  if (type == int32_t(MSG_TYPE::RANK_INFO) && message) {
    // Keeps the raw rest of the reply for the reward list popup, taken before ReadRankInfo is
    // handed the reply. A negative position gives an empty text.
    m_reward_info = message->seek_old >= 0 ? message->Text.substr(size_t(message->seek_old)) : "";
    const RankInfo info = ReadRankInfo(*message, true);
    m_listReward = info.tiers;
    if (info.hasReset) {
      if (info.reset.empty())
        SetText(m_resetLabel, "");
      else if (const auto left = TimeToReset(info.reset, DateTime::UtcNow()))
        SetText(m_resetLabel, ResetCountdownText(*left));
    }
    return;
  }
  if (type == int32_t(MSG_TYPE::RANK_MY) && message)
    ReadPage(*message);
  else if (EndsWaitUnanswered(type) && m_table && m_table->ChildCount() == 0)
    SayLoadFailed(m_emptyLabel);
  else if (message)
    STM::I().Default_Event(this, gameObject(), type, *message);
  m_UI_SATATE = READY_TOUCH;
}

// The reply holds "rank:points", the number of players, the number of rows, and then a nickname
// and points per row. Each part has its own handling: without the counts no row is read, a bad own
// line is only logged, and a bad row ends the list but keeps the rows before it.
void ScriptPopupMultiRanking::ReadPage(MSG_paser& reply) {
  ClearRows();
  const bool weekly = m_tab_type == TAB_TYPE::WEEKLY;
  std::string own;
  int32_t users = 0, n = 0;
  try {
    own = reply.NextToken();
    // The two values are read from left to right, so the players come before the rows, as in the
    // reply.
    const auto u = ParseInt(reply.NextToken()), count = ParseInt(reply.NextToken());
    if (!u || !count) throw std::invalid_argument("the counts are no integers");
    users = *u, n = *count;
  } catch (const std::exception& e) {
    LogWarning("RANK_MY: {}", e.what());
    return;
  }
  try {
    SetText(m_totalUsers, std::to_string(users));
    SetText(m_myNick, STD::I().m_myNick);
    const std::vector<std::string> parts = Split(own, ':');
    // "7:1250" gives rank 7 and 1250 points; a lone "7" has no points and ends the handling of the
    // own line.
    const auto rank = ParseInt(parts.front());
    const auto points = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (!rank || !points) throw std::invalid_argument("the own line is not rank:points");
    SetText(m_myRank, std::to_string(*rank));
    SetText(m_myPoints, std::to_string(*points));
    STD::I().SetPLAYING_RANK(*rank);
    // Without the reward column the body is 100 wider and covers its space.
    if (m_myBody)
      if (auto* body = m_myBody->GetComponent<Widget>()) body->size.x = weekly ? 380 : 480;
    // A player without points is ranked after everyone and earns nothing.
    if (m_myReward) m_myReward->SetActive(weekly && *points > 0);
    if (weekly && *points > 0) Set_ICON(users, *rank, *points, m_myReward);
  } catch (const std::exception& e) {
    LogInfo("RANK_MY: the own line: {}", e.what());
  }
  int32_t shown = 0;
  for (int32_t i = 0; i < n && m_table; ++i) {
    try {
      // Reading stops where the reply ends.
      if (reply.AtEnd()) throw std::invalid_argument("the reply ends early");
      const std::string nick = reply.NextToken();
      const std::string points = reply.NextToken();
      const auto value = ParseInt(points);
      if (!value) throw std::invalid_argument("points that are no integer: \"" + points + "\"");
      // Made only after the points have parsed, so a bad entry leaves no half-filled row behind.
      GameObject* row = Engine::Get().InstantiateUnder(kRowTemplate, m_table);
      // Ranks count from 1: with a start of 0 the first row is rank 1.
      const int32_t rank = m_mail_startPos + i + 1;
      const bool me = !nick.empty() && nick == STD::I().m_myNick;
      SetText(LabelIn(row, "Label_순위"), me ? "my" : std::to_string(rank));
      SetText(LabelIn(row, "Label_닉네임"), nick.empty() ? "????" : nick);
      SetText(LabelIn(row, "Label_점수"), points);
      if (GameObject* body = row->FindDeep("Sprite_본문박스"))
        if (auto* w = body->GetComponent<Widget>()) w->size.x = weekly ? 380 : 480;
      GameObject* icon = row->FindDeep("Sprite_보상박스");
      if (icon) icon->SetActive(weekly);
      if (weekly) Set_ICON(users, rank, *value, icon);
      row->SetActive(true);
      ++shown;
    } catch (const std::exception& e) {
      LogWarning("RANK_MY [{}]: {}", i, e.what());
      break;
    }
  }
  m_tableRepaint = true;
  if (m_emptyLabel) {
    m_emptyLabel->SetText(STM::I().Trans("아직 순위에 오른 사람이 없습니다."));
    m_emptyLabel->gameObject()->SetActive(shown == 0);
  }
}

// Takes players, rank and points in that order, while PickTier wants rank, points and players; all
// are integers, so a mix-up would compile. Without tiers the icon stays as it is, and with tiers
// but no match it is hidden.
void ScriptPopupMultiRanking::Set_ICON(int64_t u, int64_t r, int64_t p, GameObject* icon) {
  if (!icon || m_listReward.empty()) return;
  const reward_obj* tier = PickTier(m_listReward, r, p, u);
  icon->SetActive(tier != nullptr);
  if (tier) SetText(LabelIn(icon, "Label_갯수"), std::to_string(tier->item_count));
}

void ScriptPopupMultiRanking::CallBack(const std::string& key) { LogInfo("CallBack: {}", key); }

bool ScriptPopupMultiRanking::OnMessage(std::string_view method, std::string_view argument) {
  // False tells the caller that the method is not known here.
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

}  // namespace sixfold
