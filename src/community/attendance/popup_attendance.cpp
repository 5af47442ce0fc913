#include "community/attendance/popup_attendance.h"

#include "base/log.h"
#include "base/text.h"
#include "net/client/net_st.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/wait_failed.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"
#include "widgets/tween.h"

namespace sixfold {

namespace {

// The "item" table's row of an item: by its id, or, for the currencies, by their name.
int32_t ItemRow(const std::string& item) {
  STM& hub = STM::I();
  const int32_t row = hub.Table_FindRow("item", 0, item);
  return row >= 0 ? row : hub.Table_FindRow("item", 1, item);
}

// The currencies' own colours; other items keep their art's.
Color ItemTint(int32_t row) {
  switch (row) {
    case 0: return theme::kPieces[3];  // gold
    case 1: return theme::kPieces[1];  // stars
    case 2: return theme::kPieces[0];  // hearts
    case 3: return theme::kPieces[2];  // hints
    default: return Color::White();
  }
}

}  // namespace

void ScriptPopupAttendance::Awake() {
  PopupController::Awake();
  Build();
}

void ScriptPopupAttendance::Start() {
  if (m_check) m_check->SetActive(false);
  Net_ST& net = Net_ST::I();
  net.Call_PublicValue(this, "login_goods");
  LogInfo("[로그인 굿즈 콜]");
  m_UI_SATATE = CREATED;
  StartTask(Watch(net.LastQueued()));
}

// The calendar is empty until both of its answers have come: the cover stands over it while each is awaited,
// and an answer that never comes is said, its OK closing the calendar, which has nothing to show.
Task ScriptPopupAttendance::Watch(Net_ST::Record record) {
  const std::function<void()> closeCover = PopupLoading(gameObject());
  auto result = std::make_shared<Net_ST::QueueObj>();
  co_await Net_ST::I().Receive_Outcome(record, result);
  closeCover();
  // A calendar closed while it waited has nothing left to explain.
  if (!EndedUnanswered(*result) || m_UI_SATATE >= CLOSE_ANI) co_return;
  m_UI_SATATE = READY_TOUCH;
  SayUnanswered(this, gameObject(), [self = Weak<ScriptPopupAttendance>(this)] {
    if (self) self->Close();
  });
}

void ScriptPopupAttendance::Init_Callback(Component* sender, const std::string& method,
                                          const std::string& returnKey) {
  if (!sender || method.empty()) return;
  m_Callback_Btn = {Weak<Component>(sender), method};
  m_Callback_return = returnKey;
}

void ScriptPopupAttendance::Update() { PopupController::Update(); }

void ScriptPopupAttendance::Close() {
  if (m_UI_SATATE != READY_TOUCH) return;
  LogInfo("출석보상 닫기 요청");
  PopupController::Close();
}

void ScriptPopupAttendance::OnClosingEnded() {
  if (m_Callback_Btn.Set()) m_Callback_Btn.Deliver(m_Callback_return);
}

std::vector<ScriptPopupAttendance::Goods> ScriptPopupAttendance::ReadGoods(MSG_paser& reply) {
  std::vector<Goods> list;
  const auto count = ParseInt(reply.NextToken());
  if (!count || *count <= 0) return list;
  for (int32_t i = 0; i < *count && !reply.AtEnd(); ++i) {
    const std::string token = reply.NextToken();
    const std::string goods = reply.NextToken();
    if (token.empty()) break;
    const auto day = StartsWith(token, "Lo") ? ParseInt(token.substr(2)) : std::nullopt;
    const std::vector<std::string> parts = Split(goods, ':');
    const auto amount = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!day || !amount) {
      LogWarning("login_goods {}: {} {} cannot be read", i, token, goods);
      continue;
    }
    list.push_back({*day, parts[0], *amount});
  }
  return list;
}

int32_t ScriptPopupAttendance::ReadDays(const std::string& field) {
  return std::max(0, ParseInt(field).value_or(0));
}

GameObject* ScriptPopupAttendance::Slot(int32_t day) const {
  if (!m_panel || m_day_zero_name.empty()) return nullptr;
  const std::string prefix = m_day_zero_name.substr(0, m_day_zero_name.size() - 1);
  return m_panel->FindDeep(prefix + std::to_string(day));
}

void ScriptPopupAttendance::ShowGoods(const Goods& goods) {
  GameObject* slot = Slot(goods.day);
  const int32_t row = ItemRow(goods.item);
  if (!slot || row < 0) {
    LogWarning("login_goods: no slot or item for day {} ({})", goods.day, goods.item);
    return;
  }
  STM& hub = STM::I();
  if (GameObject* icon = slot->FindDeep("Sprite item"))
    if (auto* sprite = icon->GetComponent<Sprite>()) {
      sprite->SetSprite(hub.Table_Text("item", 2, row), hub.Table_Text("item", 3, row));
      sprite->color = ItemTint(row);
    }
  if (GameObject* count = slot->FindDeep("Label count")) {
    if (auto* label = count->GetComponent<Label>()) label->SetText("x" + std::to_string(goods.count));
    count->SetActive(goods.count > 1);
  }
}

// Checks on the days before today and the bouncing check on today's slot; past the last slot every slot is
// checked and nothing bounces.
void ScriptPopupAttendance::ShowDays(int32_t days) {
  for (int32_t i = 0; i <= days && i < kDays; ++i) {
    GameObject* slot = Slot(i);
    if (!slot) continue;
    if (GameObject* check = slot->FindDeep("Sprite check")) check->SetActive(i < days);
    if (i == days && m_check) {
      m_check->SetActive(true);
      GameObject* mark = slot->FindDeep("Sprite check");
      m_check->SetWorldPosition(mark ? mark->WorldPosition() : slot->WorldPosition());
      for (const auto& c : m_check->components())
        if (auto* tween = dynamic_cast<Tweener*>(c.get())) {
          tween->ResetToBeginning();
          tween->PlayForward();
        }
    }
  }
}

void ScriptPopupAttendance::Event(int32_t type, MSG_paser* message) {
  if (!message) return;
  if (type == int32_t(MSG_TYPE::PUBLIC_VALUE)) {
    LogInfo("[login_goods]:{}", message->Text);
    if (message->NextToken() != "login_goods") LogError("네트워크 에러 login_goods: 원하지않는값 전달");
    for (const Goods& goods : ReadGoods(*message)) ShowGoods(goods);
    Net_ST& net = Net_ST::I();
    net.Call_PrivateValGet(this, "login_reward");
    StartTask(Watch(net.LastQueued()));
    return;
  }
  if (type == int32_t(MSG_TYPE::VALUE_GET)) {
    const int32_t days = ReadDays(message->NextToken());
    STD::I().m_attendanceCount = days;
    ShowDays(days);
    return;
  }
  // A request given up carries no code of the server's: its watch says so.
  if (message->Text.empty()) return;
  STM::I().Default_Event(this, gameObject()->parent(), type, *message);
}

}  // namespace sixfold
