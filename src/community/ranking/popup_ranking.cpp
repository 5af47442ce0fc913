/*
 * Fills the ranking popup for one board at a time. Init names the board and sends two requests;
 * Event passes the answers to ReadInfo for reward tiers and countdown, and to ReadPage for the own
 * line and the rows. Rows are reused from page to page and the surplus is hidden, not destroyed,
 * so each field of a row has to be set anew whenever it is shown. InitOffline fills the same
 * widgets without any request. Both ways end by asking Update for a new layout.
 */
#include "community/ranking/popup_ranking.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/log.h"
#include "base/text.h"
#include "core/model/global_define.h"
#include "core/records/player_info.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/wait_failed.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"

namespace sixfold {
namespace {

// 7 * 24 * 3600, the span that counts as a full reset bar.
constexpr float kWeekSeconds = 604800;

Color ToColor(const GlobalDefine::Colour& c) { return Color{c.r, c.g, c.b, c.a}; }

Label* LabelIn(GameObject* o, const char* name) {
  GameObject* child = o ? o->FindDeep(name) : nullptr;
  return child ? child->GetComponent<Label>() : nullptr;
}
void SetText(Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Consumes one token and insists on an integer. The name passed in ends up in the exception text,
// so the log tells which field was wrong.
int32_t IntField(MSG_paser& reply, const char* what) {
  if (reply.AtEnd()) throw std::invalid_argument(fmt::format("the reply ends before {}", what));
  const std::string field = reply.NextToken();
  const auto value = ParseInt(field);
  if (!value) throw std::invalid_argument(fmt::format("{} is no integer: \"{}\"", what, field));
  return *value;
}

// "rank:score" of the own line.
std::pair<int32_t, int32_t> RankAndScore(const std::string& field) {
  const std::vector<std::string> parts = Split(field, ':');
  const auto rank = parts.size() > 0 ? ParseInt(parts[0]) : std::nullopt;
  const auto score = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
  // "12:3400" gives 12 and 3400. A missing or non-numeric half throws, and parts after the second
  // are not looked at.
  if (!rank || !score) throw std::invalid_argument("the own line is not rank:score: \"" + field + "\"");
  return {*rank, *score};
}

}  // namespace

void ScriptPopupRanking::Init(const std::string& board) {
  // Stored first, because LoadRank takes the board from this field and not from an argument.
  m_click_rank_type = board;
  if (m_emptyLabel) m_emptyLabel->SetText(STM::I().Trans("불러오는 중..."));
  Net_ST::I().Call_RankInfo(this, board);
  LoadRank(0, kPageLength);
}

void ScriptPopupRanking::LoadRank(int32_t start, int32_t length) {
  // The start is kept for ReadPage, which derives the rank of each row from it.
  m_mail_startPos = start, m_mail_length = length;
  Net_ST::I().Call_RankMy(this, m_click_rank_type, start, length, "");
}

void ScriptPopupRanking::InitOffline() {
  SetText(m_myNick, Net_ST::I().m_LANG == "ja" ? "私" : "My");
  SetText(m_myRank, "-");
  SetText(m_myScore, "＋" + std::to_string(PlayerInfo::OfflineRankScore()));
  if (m_myReward) m_myReward->SetActive(false);
  SetText(m_totalUsers, "-");
  // Hidden rows remain children of the table, and the next page that arrives uses them again.
  if (m_table)
    for (const auto& row : m_table->children()) row->SetActive(false);
  if (m_resetLine) m_resetLine->SetActive(false);
  if (m_emptyLabel) {
    m_emptyLabel->SetText(STM::I().Trans("오프라인 중에는 순위를 볼 수 없습니다."));
    m_emptyLabel->gameObject()->SetActive(true);
  }
  m_tableRepaint = true;
}

void ScriptPopupRanking::ChangeMode(bool isWeekly) {
  for (GameObject* o : m_weekColumns) o->SetActive(isWeekly);
  // The countdown needs the server's reset time, so weekly mode alone is not enough to show it.
  if (m_resetLine) m_resetLine->SetActive(isWeekly && Net_ST::I().IsConnect());
}

void ScriptPopupRanking::WeelkyClicked() {
  Init("score_week");
  // Remembered for OnEnable and for the end of ReadPage, which both apply the mode again.
  m_isCurrentModeWeek = true;
  ChangeMode(true);
}

void ScriptPopupRanking::BestClicked() {
  Init("ranking_sumScore");
  m_isCurrentModeWeek = false;
  ChangeMode(false);
}

// Repeats the current mode each time the popup is enabled, since the connection that decides on
// the reset line may have changed.
void ScriptPopupRanking::OnEnable() { ChangeMode(m_isCurrentModeWeek); }

void ScriptPopupRanking::Event(int32_t type, MSG_paser* message) {
  if (type == int32_t(MSG_TYPE::RANK_MY) && message) return ReadPage(*message);
  if (type == int32_t(MSG_TYPE::RANK_INFO) && message) return ReadInfo(*message);
  // The failure is written only if the note is showing, so rows already on screen are not covered
  // by it. In the other case the event goes to the default handling, provided it has a message.
  if (EndsWaitUnanswered(type) && m_emptyLabel && m_emptyLabel->gameObject()->activeSelf())
    return SayLoadFailed(m_emptyLabel);
  if (message) STM::I().Default_Event(this, gameObject(), type, *message);
}

void ScriptPopupRanking::CallBack(const std::string& key) { LogInfo("CallBack: {}", key); }

bool ScriptPopupRanking::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPopupRanking::ReadInfo(MSG_paser& reply) {
  // The unread rest is saved as text before ReadRankInfo is handed the reply.
  m_reward_info = reply.seek_old >= 0 ? reply.Text.substr(size_t(reply.seek_old)) : "";
  const RankInfo info = ReadRankInfo(reply, false);
  m_listReward = info.tiers;
  // A reply without a reset field leaves the countdown as it is, while an empty field clears the
  // text.
  if (!info.hasReset) return;
  if (info.reset.empty()) {
    SetText(m_resetLabel, "");
    return;
  }
  if (const auto left = TimeToReset(info.reset, DateTime::UtcNow())) {
    SetText(m_resetLabel, ResetCountdownText(*left));
    // The bar shows the share of the week still left: 302400 seconds give 0.5. The clamp holds it
    // between 0 and 1 if the time has passed or exceeds a week.
    if (m_resetBar) m_resetBar->fillAmount = std::clamp(float(left->count()) / kWeekSeconds, 0.f, 1.f);
  }
}

void ScriptPopupRanking::ReadPage(MSG_paser& reply) {
  // Raised before anything can fail, so an early return is also followed by a layout.
  m_tableRepaint = true;
  std::string own;
  int32_t users = 0, n = 0;
  // Without these three fields the rows cannot be located in the reply, so a failure here ends the
  // reading and leaves the old rows.
  try {
    own = reply.NextToken();
    users = IntField(reply, "the number of players");
    n = IntField(reply, "the number of rows");
  } catch (const std::exception& e) {
    LogWarning("RANK_MY: {}", e.what());
    return;
  }
  try {
    SetText(m_totalUsers, std::to_string(users));
    SetText(m_myNick, STD::I().m_myNick);
    // A throw here skips only the rest of the own line; the rows below are still read.
    const auto [rank, score] = RankAndScore(own);
    SetText(m_myRank, std::to_string(rank));
    SetText(m_myScore, std::to_string(score));
    // A player without points is ranked after everyone and earns nothing.
    if (score > 0)
      Set_ICON(users, rank, score, m_myReward);
    else if (m_myReward)
      m_myReward->SetActive(false);
  } catch (const std::exception& e) {
    LogInfo("RANK_MY: the own line: {}", e.what());
  }
  // Counted before the loop: rows below this index are reused and later ones created. If 20 exist
  // and 25 arrive, 5 are made.
  const size_t existing = m_table ? m_table->ChildCount() : 0;
  int32_t shown = 0;
  for (int32_t i = 0; i < n && m_table; ++i) {
    try {
      if (reply.AtEnd()) throw std::invalid_argument("the reply ends early");
      const std::string nick = reply.NextToken();
      const std::string score = reply.NextToken();
      // Checked before the row is touched, so a bad entry changes no row, and the parse for the
      // icon further down is sure to give a value.
      if (!ParseInt(score)) throw std::invalid_argument("a score is no integer: \"" + score + "\"");
      GameObject* row = size_t(i) < existing ? m_table->Child(size_t(i))
                                             : Engine::Get().InstantiateUnder(kRowTemplate, m_table);
      row->SetActive(true);
      const std::string rankText = std::to_string(m_mail_startPos + i + 1);
      if (Label* rank = LabelIn(row, "Label_순위")) {
        rank->SetText(rankText);
        // Rank 1 gets its own colour and the crown. Both are set for the other ranks too, because
        // a reused row may have been first before.
        rank->color = ToColor(rankText == "1" ? GlobalDefine::Ranking_Me : GlobalDefine::Ranking_Other);
      }
      if (GameObject* crown = row->FindDeep("crown")) crown->SetActive(rankText == "1");
      // A row may carry its name and its score twice, and both copies get the same text. A missing
      // label is skipped.
      Label* nick0 = LabelIn(row, "Label_닉네임");
      Label* nick1 = LabelIn(row, "Label_닉네임1");
      SetText(nick0, nick.empty() ? "NoName" : nick);
      SetText(nick1, nick.empty() ? "NoName" : nick);
      if (nick0) nick0->color = nick.empty() ? Color::Hex(0xA8A2C8) : Color::White();
      SetText(LabelIn(row, "Label_점수"), score);
      SetText(LabelIn(row, "Label_점수1"), score);
      Set_ICON(users, m_mail_startPos + i + 1, *ParseInt(score), row->FindDeep("Sprite_보상박스"));
      ++shown;
    } catch (const std::exception& e) {
      LogWarning("RANK_MY [{}]: {}", i, e.what());
      // Later tokens can no longer be matched to rows, so reading ends here and the rows filled so
      // far are kept.
      break;
    }
  }
  if (m_table)
    for (size_t i = size_t(shown); i < m_table->ChildCount(); ++i) m_table->Child(i)->SetActive(false);
  if (m_emptyLabel) {
    m_emptyLabel->SetText(STM::I().Trans("아직 순위에 오른 사람이 없습니다."));
    m_emptyLabel->gameObject()->SetActive(shown == 0);
  }
  // Comes last, after the loop has switched rows and reward icons on, so that the mode has the
  // final say over the weekly objects.
  ChangeMode(m_isCurrentModeWeek);
}

// Switches the icon both on and off, since a reused row may still show the reward of an earlier
// page. The arguments are players, rank and points, which PickTier takes in another order.
void ScriptPopupRanking::Set_ICON(int64_t u, int64_t r, int64_t p, GameObject* icon) {
  if (!icon) return;
  const reward_obj* tier = PickTier(m_listReward, r, p, u);
  icon->SetActive(tier != nullptr);
  if (!tier) return;
  SetText(LabelIn(icon, "Label_갯수"), std::to_string(tier->item_count));
  if (GameObject* picture = icon->FindDeep("Sprite_아이콘"))
    if (auto* sprite = picture->GetComponent<Sprite>()) {
      // The tier names a row of the item table, and the picture and tint come from there.
      const ItemLook look = LookOfItemRow(tier->item_row);
      sprite->SetSprite(look.atlas, look.sprite), sprite->color = look.tint;
    }
}

void ScriptPopupRanking::Update() {
  if (!m_tableRepaint) return;
  // Cleared at once, so several changes within a frame lead to one layout.
  m_tableRepaint = false;
  if (!m_table) return;
  if (auto* grid = m_table->GetComponent<Grid>()) grid->Reposition();
  if (m_scroll) {
    size_t active = 0;
    // Hidden rows are still children, so only active ones count: 20 of them make a height of 1520.
    for (const auto& row : m_table->children()) active += row->activeSelf() ? 1 : 0;
    m_scroll->contentSize = {0, float(active) * 76.f};
    m_scroll->ResetPosition();
  }
}

}  // namespace sixfold
