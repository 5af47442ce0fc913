/*
 * Shows the prize list of a gacha type, spends play points on a draw and hands the result to a
 * second popup with a capsule to open. Init asks for the list, and Event turns the reply into rows
 * that the next Update lays out. OpenGacha sets m_drawing, which blocks closing and further draws
 * until Event sees the result or a failure that ends the wait. The capsule popup runs its own
 * small state machine in Update, and its result is already known when it appears.
 */
#include "shop/gacha/popup_gacha.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/text.h"
#include "net/client/net_st.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/anim_ids.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/wait_failed.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {

constexpr const char* kItemTable = "item";

// Splits one "id:count" pair: "12:3" gives 12 and 3, while "12", "12:3:4" or a part that is not a
// number gives nothing.
std::optional<std::pair<int32_t, int64_t>> Entry(const std::string& text) {
  const auto pair = Split(text, ':');
  if (pair.size() != 2) return std::nullopt;
  const auto id = ParseInt(pair[0]);
  const auto count = ParseInt64(pair[1]);
  if (!id || !count) return std::nullopt;
  return std::make_pair(*id, *count);
}

}  // namespace

// Entries are parted by commas, so "12:3,15:1" becomes two names with " x3" and " x1" behind them.
// Malformed entries drop out silently, unknown ids with a warning; if none is left the text is
// empty.
std::string ScriptPopupGacha::ItemsText(const std::string& entries) {
  STM& hub = STM::I();
  std::string text;
  for (const std::string& part : Split(entries, ',')) {
    const auto entry = Entry(part);
    if (!entry) continue;
    const int32_t row = hub.Table_FindRow(kItemTable, 0, std::to_string(entry->first));
    if (row < 0) {
      LogWarning("뽑기: 서버와 클라간 아이템 테이블 불일치 [id:{}]", entry->first);
      continue;
    }
    if (!text.empty()) text += ", ";
    text += hub.Trans(hub.Table_Text(kItemTable, 4, row)) + " x" + std::to_string(entry->second);
  }
  return text;
}

// The message holds a count, then an items text and a weight for each prize. Rows must come in
// empty, because weights are matched to them by index from zero.
bool ScriptPopupGacha::ReadPrizes(MSG_paser& message, std::vector<GachaListInfo>& rows) {
  const auto count = ParseInt(message.NextToken());
  if (!count || *count < 0) {
    LogError("뽑기 리스트 0 : not a count");
    return false;
  }
  std::vector<int64_t> weights;
  bool whole = true;
  for (int32_t i = 0; i < *count; ++i) {
    GachaListInfo info;
    info._ItemText = ItemsText(message.NextToken());
    const std::string weightText = message.NextToken();
    const auto weight = ParseInt64(weightText);
    // A bad weight ends the reading, since the tokens after it can no longer be trusted to line
    // up. The row is not added, so rows and weights keep equal length.
    if (!weight || *weight < 0) {
      LogError("뽑기 리스트 {} : not a weight", i);
      whole = false;
      break;
    }
    info._Percent = weightText;
    weights.push_back(*weight);
    rows.push_back(info);
  }
  // The chances need the sum of the weights, hence a second pass. Weights 1, 3 and 4 sum to 8 and
  // become 12.5%, 37.5% and 50.0%; if all are zero each row shows 0.0%.
  int64_t sum = 0;
  for (int64_t w : weights) sum += w;
  for (size_t i = 0; i < rows.size(); ++i) {
    const float chance = sum > 0 ? float(weights[i]) / float(sum) * 100.f : 0.f;
    rows[i]._Percent = fmt::format("{:.1f}%", chance);
  }
  return whole;
}

void ScriptPopupGacha::Init(const std::string& title, const std::string& type) {
  m_title = title;
  if (m_gacha_name) m_gacha_name->SetText(title);
  m_gacha_type = type;
  LoadGachaList(type);
}

void ScriptPopupGacha::LoadGachaList(const std::string& type) { Net_ST::I().Call_GachaInfo(this, type); }

void ScriptPopupGacha::Start() {
  // The list's clip stands just above the popup's own panel.
  auto* own = gameObject()->GetComponent<Panel>();
  if (auto* list = m_item_panel ? m_item_panel->gameObject()->GetComponent<Panel>() : nullptr; list && own)
    list->depth = own->depth + 1;
}

void ScriptPopupGacha::Update() {
  PopupController::Update();
  if (m_points) {
    const std::string text = std::to_string(STD::I().PLAYING_POINT()) + " / " + std::to_string(kPointCost);
    if (m_points->text() != text) m_points->SetText(text);
  }
  // Laid out once for a whole reply, and before the scroll position is reset.
  if (m_tableRepaint) {
    m_tableRepaint = false;
    if (auto* grid = m_item_table ? m_item_table->GetComponent<Grid>() : nullptr) grid->Reposition();
    if (m_item_panel) m_item_panel->ResetPosition();
  }
}

void ScriptPopupGacha::OnBack() {
  if (!m_drawing) Close();
}

// Closes only from READY_TOUCH with no draw awaited. The state stays READY_TOUCH during a draw, so
// m_drawing is what holds the popup open; Event clears it before it calls Close.
void ScriptPopupGacha::Close() {
  if (m_drawing && m_UI_SATATE == READY_TOUCH) return;
  if (m_UI_SATATE != READY_TOUCH) return;
  LogInfo("뽑기 닫기 요청");
  PopupController::Close();
}

void ScriptPopupGacha::OpenGacha() {
  STD& options = STD::I();
  if (m_UI_SATATE != READY_TOUCH || m_drawing || options.PLAYING_POINT() < kPointCost) return;
  // The cost leaves the local points before the server answers; the reply then makes Event ask for
  // the wallet again.
  options.SetPLAYING_POINT(std::max(0, options.PLAYING_POINT() - kPointCost));
  m_drawing = true;
  Net_ST::I().Call_GachaUse(this, m_gacha_type);
}

void ScriptPopupGacha::ShowTable() {
  if (m_percent_button) m_percent_button->SetActive(false);
  if (m_percent_panel) m_percent_panel->SetActive(true);
}

void ScriptPopupGacha::Event(int32_t type, MSG_paser* message) {
  if (type == int32_t(MSG_TYPE::GACHA_MSG) && message) {
    m_tableRepaint = true;
    LogInfo("뽑기 리스트 겟.");
    std::vector<GachaListInfo> rows;
    // The result is not tested: rows read before a break are still shown.
    ReadPrizes(*message, rows);
    for (const GachaListInfo& info : rows) {
      infoList.push_back(info);
      if (!m_item_table) continue;
      // Taken after push_back, the size is the row's number, counted from 1.
      GameObject* row = m_item_table->AddChild("Prize" + std::to_string(infoList.size()));
      Design_Init(int32_t(infoList.size()), row, info);
    }
    return;
  }
  if (type == int32_t(MSG_TYPE::GACHA) && message) {
    m_drawing = false;
    const std::string result = message->NextToken();
    LogInfo("뽑기 결과 {}", result);
    // The new wallet, items and hint count, before the next save writes over them.
    Net_ST::I().Call_InvenMoney(nullptr);
    Net_ST::I().Call_InvenNow(nullptr);
    Net_ST::I().ReadBackHints();
    const std::string shown = ItemsText(result);
    const std::string title =
        (m_gacha_name ? m_gacha_name->text() : m_title) + " " + STM::I().Trans("뽑기 결과");
    // The capsule goes beside this popup and not under it, because this one closes just below.
    GameObject* parent = gameObject()->parent();
    STM::I().PlacePopup(ScriptPopupGachaDetail::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* made) {
      // If no entry could be named, the server's raw text is shown instead.
      if (auto* detail = made->GetComponent<ScriptPopupGachaDetail>())
        detail->Init(title, shown.empty() ? result : shown);
    });
    Close();
    return;
  }
  // A draw given up after its tries may well have been made: the player hears that it could not be
  // confirmed (the client reads back the wallet, the items and the hints). The failure comes first, then
  // the break.
  if (m_drawing && message && message->Text.empty() && (type >= 1000 || EndsWaitUnanswered(type))) {
    // A plain failure is swallowed here with m_drawing still set; the wait goes on until a type
    // that EndsWaitUnanswered accepts.
    if (!EndsWaitUnanswered(type)) return;
    m_drawing = false;
    SayUnconfirmed(this, gameObject(), true);
    return;
  }
  if (message) STM::I().Default_Event(this, gameObject(), type, *message);
  // Types below 1000 leave a draw waiting.
  if (type >= 1000) m_drawing = false;
}

bool ScriptPopupGacha::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  LogInfo("CallBack: {}", argument);
  return true;
}

// --- the capsule

void ScriptPopupGachaDetail::Init(const std::string& title, const std::string& text) {
  if (m_titleLabel) m_titleLabel->SetText(title);
  if (m_textLabel) m_textLabel->SetText(text);
}

// Takes the touch only while the closed capsule loops. Looping is switched off before the opening
// starts, because Update takes m_isPause as the sign that it has ended.
void ScriptPopupGachaDetail::Button_Open() {
  if (m_UI_SATATE != SHOW_LOOP_ANI || !m_sprite || m_sprite->GetAnimationName() != "gacha_ani_loop") return;
  m_sprite->m_isLoop = false;
  m_sprite->SetAnimation(GACHA__ANI_OPEN);
  m_UI_SATATE = SHOW_END_ANI;
}

// Steps from CREATED to the loop once the shade has faded in, from the opening to the result once
// the sprite pauses, and then to READY_TOUCH. PopupController::Update is not called, so the back
// key is read here.
void ScriptPopupGachaDetail::Update() {
  switch (m_UI_SATATE) {
    case CREATED:
      if (m_resultPopup) m_resultPopup->SetActive(false);
      if (m_sprite) m_sprite->gameObject()->SetActive(true);
      if (!m_shadeFadeIn || !m_shadeFadeIn->enabled()) m_UI_SATATE = SHOW_LOOP_ANI;
      break;
    case SHOW_END_ANI:
      if (!m_sprite || m_sprite->m_isPause) {
        if (m_sprite) m_sprite->gameObject()->SetActive(false);
        if (m_resultPopup) m_resultPopup->SetActive(true);
        m_UI_SATATE = SHOW_RESULT;
        m_resultTime = 0;
      }
      break;
    case SHOW_RESULT:
      // Time is counted in calls, 1/60 each, so touches are held off for some 18 updates.
      m_resultTime += 1.f / 60.f;
      if (m_resultTime > 0.3f) m_UI_SATATE = READY_TOUCH;
      break;
    case READY_TOUCH:
      if (STM::I().Is_PRESS_BACK(this)) Close();
      break;
    default: break;
  }
}

void ScriptPopupGachaDetail::Close() {
  if (m_UI_SATATE != READY_TOUCH) return;
  LogInfo("뽑기상세 닫기 요청");
  PopupController::Close();
}

// The callback holds title and type by reference, so it must run before PlacePopup returns.
GameObject* PopupGacha(GameObject* parent, const std::string& title, const std::string& type) {
  return STM::I().PlacePopup(ScriptPopupGacha::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* made) {
    if (auto* popup = made->GetComponent<ScriptPopupGacha>()) popup->Init(title, type);
  });
}

}  // namespace sixfold
