/*
 * Shows the player's bag with a gauge of used slots, and a detail popup from which items are sold.
 * The first Update that reaches READY_TOUCH asks for the price catalogue and the bag; Event then
 * draws the rows from Net_ST::JSON_INVEN_NOW. A touched row opens the detail with the item's total
 * count and its catalogue row. A sale goes out from Click_Sell, and its answer makes the detail
 * redraw the list and close itself. Both popups close only from READY_TOUCH, so each path that
 * should end in Close must restore that state first.
 */
#include "shop/inventory/popup_inven.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "net/client/net_st.h"
#include "shop/reward/popup_money.h"
#include "ui/hub/stm.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {

constexpr const char* kItemTable = "item";

// Tells news about the connection from answers to a request: types up to SOCKET_TIMEOUT and from
// 100 to 999 count as notices, 1000 does not.
bool IsLinkNotice(int32_t type) {
  return type <= int32_t(MSG_TYPE::SOCKET_TIMEOUT) || (type >= 100 && type < 1000);
}

}  // namespace

// Reads max first and then the entries, and keeps what it had when something fails: if the third
// entry lacks its count, max and two items come back. Empty text also ends in the catch, but
// without a log line.
InvenRecord InvenRecord::Parse(const std::string& json) {
  InvenRecord record;
  try {
    const auto doc = nlohmann::json::parse(json);
    record.max = doc.at("max").get<int32_t>();
    for (const auto& entry : doc.at("item_list"))
      record.items.push_back({entry.at("id").get<int32_t>(), entry.at("count").get<int32_t>()});
  } catch (const std::exception& e) {
    if (!json.empty()) LogError("SetLayout 에러:{}", e.what());
  }
  return record;
}

// Scales used to the gauge's width: 15 of 60 slots on a gauge 400 wide gives 100. The product is
// taken in 64 bits so that it cannot overflow, and a capacity of zero or less gives 0 in place of
// a division by zero.
int32_t ScriptPopupInven::GaugeWidth(int32_t used, int32_t capacity, int32_t full) {
  if (capacity <= 0) return 0;
  return int32_t(int64_t(used) * full / capacity);
}

void ScriptPopupInven::Start() {
  // The list's clip stands just above the popup's own panel.
  auto* own = gameObject()->GetComponent<Panel>();
  if (auto* list = m_item_panel ? m_item_panel->gameObject()->GetComponent<Panel>() : nullptr; list && own)
    list->depth = own->depth + 1;
}

void ScriptPopupInven::Update() {
  // Read before the base class moves the state, so loading starts on the one update that goes from
  // CREATED to READY_TOUCH.
  const bool wasCreated = m_UI_SATATE == CREATED;
  PopupController::Update();
  if (wasCreated && m_UI_SATATE == READY_TOUCH) LoadInven();
  if (m_tableRepaint) {
    m_tableRepaint = false;
    if (auto* grid = m_item_table ? m_item_table->GetComponent<Grid>() : nullptr) grid->Reposition();
    if (m_item_panel) m_item_panel->ResetPosition();
  }
}

void ScriptPopupInven::ShowState(const std::string& text) {
  if (!m_state_text) return;
  m_state_text->SetText(text.empty() ? "" : STM::I().Trans(text));
  m_state_text->gameObject()->SetActive(!text.empty());
}

// Asks for prices as well as the bag, because ItemDetail opens nothing while the catalogue is
// empty.
void ScriptPopupInven::LoadInven() {
  Net_ST& net = Net_ST::I();
  if (!net.IsConnect()) return ShowState("연결되지 않음");
  ShowState("불러오는 중");
  net.Call_InvenDB(this);
  net.Call_InvenNow(this);
}

void ScriptPopupInven::ShowFailure() {
  STM& hub = STM::I();
  // The key comes back through OnMessage to CallBack, which closes the inventory.
  hub.PopupOk(this, gameObject(), hub.Trans("인벤 정보 오류"),
              hub.Trans("인벤토리 정보 수신을 \r\n 실패했습니다."), "CallBack", "ok_인벤실패");
}

void ScriptPopupInven::Event(int32_t type, MSG_paser* message) {
  if (type == int32_t(MSG_TYPE::INVEN_DB)) {
    if (!message || message->NextToken() != "ok") ShowFailure();
    return;
  }
  if (type == int32_t(MSG_TYPE::INVEN_NOW)) {
    if (!message || message->NextToken() != "ok") return ShowFailure();
    m_loaded = true;
    // Draws from the text Net_ST holds, not from this message, so that text must be stored before
    // the event arrives.
    SetLayout();
    if (m_UI_SATATE == CREATED) m_UI_SATATE = READY_TOUCH;
    return;
  }
  if (message) STM::I().Default_Event(this, gameObject(), type, *message);
  // A notice leaves the state alone; other types release a popup still in CREATED, so that it can
  // be closed.
  if (IsLinkNotice(type)) return;
  if (m_UI_SATATE == CREATED) m_UI_SATATE = READY_TOUCH;
}

// Rebuilds the whole list. The map is keyed by the row objects, so it is cleared together with
// them, and ItemDetail finds an entry by the row that was touched.
void ScriptPopupInven::SetLayout(int32_t) {
  m_tableRepaint = true;
  for (auto& [row, entry] : m_dic_Items) const_cast<GameObject*>(row)->Destroy();
  m_dic_Items.clear();
  const InvenRecord record = InvenRecord::Parse(Net_ST::I().JSON_INVEN_NOW);
  // Counts slots, not pieces: a stack of 50 uses one.
  const int32_t used = int32_t(record.items.size());
  if (m_gage_fill && m_gage_full) {
    const float width = float(GaugeWidth(used, record.max, int32_t(m_gage_full->size.x)));
    // A begun gauge shows at least its rounded ends.
    m_gage_fill->size.x = width > 0 ? std::max(width, m_gage_fill->size.y) : 0;
    m_gage_fill->gameObject()->SetActive(m_gage_fill->size.x > 0);
  }
  if (m_gage_text) m_gage_text->SetText(std::to_string(used) + "/" + std::to_string(record.max));
  for (const InvenEntry& entry : record.items)
    if (GameObject* row = Design_AttachSlot(entry)) m_dic_Items[row] = entry;
  if (auto* grid = m_item_table ? m_item_table->GetComponent<Grid>() : nullptr; grid && m_item_panel) {
    // Rounds up to whole lines: 7 rows at 3 a line give (7 + 3 - 1) / 3 = 3. The max keeps a grid
    // without a line limit from dividing by zero.
    const int32_t lines =
        (int32_t(m_dic_Items.size()) + std::max(1, grid->maxPerLine) - 1) / std::max(1, grid->maxPerLine);
    m_item_panel->contentSize = {grid->cell.x * float(std::max(1, grid->maxPerLine)),
                                 grid->cell.y * float(lines)};
  }
  ShowState(m_dic_Items.empty() ? "가방이 비어 있습니다." : "");
}

void ScriptPopupInven::ItemDetail(const GameObject* row) {
  Net_ST& net = Net_ST::I();
  if (m_UI_SATATE != READY_TOUCH || net.DIC_JSON_PRICE_DB.empty()) return;
  const auto found = m_dic_Items.find(row);
  if (found == m_dic_Items.end()) return;
  const int32_t id = found->second.id;
  const auto price = net.DIC_JSON_PRICE_DB.find(id);
  if (price == net.DIC_JSON_PRICE_DB.end()) return;
  // A sale names an item id and not a slot, so the stacks of the same id are added up: 60 and 5
  // offer 65. The sum is 64 bits wide and is then cut to what int32_t holds.
  int64_t owned = 0;
  for (const auto& [other, entry] : m_dic_Items)
    if (entry.id == id) owned += entry.count;
  const int32_t total = int32_t(std::min<int64_t>(owned, INT32_MAX));
  const std::string rowText = price->second;
  GameObject* self = gameObject();
  STM::I().PlacePopup(ScriptPopupInvenDetail::kTemplate, self, {0, 0, -1}, 10, [&](GameObject* made) {
    auto* detail = made->GetComponent<ScriptPopupInvenDetail>();
    // An item whose catalogue row cannot be read, or that the item table lacks, loses its popup
    // again at once.
    if (detail && !detail->InvenDetail_Init(self, id, total, rowText)) made->Destroy();
  });
}

void ScriptPopupInven::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  if (key == "ok_인벤실패") {
    // Close refuses a popup still in CREATED, so the state is moved on first.
    if (m_UI_SATATE == CREATED) m_UI_SATATE = READY_TOUCH;
    Close();
  }
}

bool ScriptPopupInven::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPopupInven::Close() {
  if (m_UI_SATATE != READY_TOUCH) return;
  LogInfo("인벤 닫기 요청");
  PopupController::Close();
}

// --- the detail

int32_t ScriptPopupInvenDetail::CountFor(float value, int32_t owned) {
  // Maps a slider value from 0 to 1 onto 1 to owned: with 11 owned, 0 gives 1, 0.5 gives 6 and 1
  // gives 11. By default nearbyint rounds halves to the even number, so 0.5 with 4 owned is 2.5
  // and gives 2.
  if (owned <= 1) return 1;
  const float v = value * float(owned - 1) + 1;
  return int32_t(std::nearbyint(v));
}

void ScriptPopupInvenDetail::Click_Left() {
  // One piece is 1 / (owned - 1) of the slider, 0.1 with 11 owned. A single piece would divide by
  // zero and has nothing to choose.
  if (m_control_slider && m_item_max > 1)
    m_control_slider->Set(m_control_slider->value - 1.f / float(m_item_max - 1));
}

void ScriptPopupInvenDetail::Click_Right() {
  if (m_control_slider && m_item_max > 1)
    m_control_slider->Set(m_control_slider->value + 1.f / float(m_item_max - 1));
}

// Does nothing until InvenDetail_Init has accepted the item. The money labels follow the order of
// m_price, which is gem, gold, heart; a currency with price 0 is hidden.
void ScriptPopupInvenDetail::Change_SellCount() {
  if (JSON_ITEM_PRICE.empty()) return;
  m_sell_count = CountFor(m_control_slider ? m_control_slider->value : 0, m_item_max);
  if (m_label_sell_count) m_label_sell_count->SetText(std::to_string(m_sell_count));
  for (size_t c = 0; c < m_sell_money.size() && c < 3; ++c) {
    GameObject* money = m_sell_money[c];
    if (!money) continue;
    money->SetActive(m_price[c] != 0);
    if (auto* label = money->GetComponentInChildren<Label>(true))
      label->SetText(std::to_string(m_price[c] * m_sell_count));
  }
}

// The first click rebuilds the popup with the count controls, the second sends the sale as
// "id:count", such as "12:3". CALL_INVEN_SELL then blocks closing and a second sale until Event
// restores READY_TOUCH.
void ScriptPopupInvenDetail::Click_Sell() {
  if (m_UI_SATATE != READY_TOUCH || !m_isSell) return;
  if (!m_controlsShown) {
    m_controlsShown = true;
    Build();
    Change_SellCount();
    return;
  }
  if (m_sell_count < 1 || m_sell_count > m_item_max) return;
  Net_ST::I().Call_InvenSell(this, std::to_string(m_item_id) + ":" + std::to_string(m_sell_count));
  m_UI_SATATE = CALL_INVEN_SELL;
}

void ScriptPopupInvenDetail::Event(int32_t type, MSG_paser* message) {
  if (m_UI_SATATE != CALL_INVEN_SELL) {
    if (message) STM::I().Default_Event(this, gameObject(), type, *message);
    return;
  }
  if (type == int32_t(MSG_TYPE::INVEN_SELL)) {
    // Set before the status is read, because Close below needs it. A status other than "ok" or
    // "fail" just makes the popup usable again.
    m_UI_SATATE = READY_TOUCH;
    const std::string status = message ? message->NextToken() : "";
    if (status == "ok") {
      auto* inven = m_popup_inven ? m_popup_inven->GetComponent<ScriptPopupInven>() : nullptr;
      if (inven) inven->SetLayout();
      // The lines after this still read the popup's price and count, so Close must not free it on
      // the spot.
      Close();
      // Gold won by the sale bursts into the wallet's gold.
      const int64_t gold = m_price[1] * m_sell_count;
      if (inven && gold > 0) {
        STM& hub = STM::I();
        // InvenDetail_Init turned away ids without a table row, so the row is not tested here.
        const int32_t row = hub.Table_FindRow(kItemTable, 0, std::to_string(m_item_id));
        PopupMoney(inven->gameObject(), hub.Trans("판매 완료"),
                   hub.Trans(hub.Table_Text(kItemTable, 4, row)) + " x" + std::to_string(m_sell_count),
                   int32_t(std::min<int64_t>(gold, INT32_MAX)), inven->m_goldTarget);
      }
    } else if (status == "fail") {
      STM& hub = STM::I();
      hub.PopupOk(this, gameObject(), hub.Trans("아이템 판매 실패"),
                  hub.Trans("판매할 아이템의 수량이 부족합니다."), "CallBack", "ok_판매실패");
    }
    return;
  }
  if (message) STM::I().Default_Event(this, gameObject(), type, *message);
  // A link notice is no answer: the sale is still awaited.
  if (!IsLinkNotice(type)) m_UI_SATATE = READY_TOUCH;
}

bool ScriptPopupInvenDetail::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  LogInfo("CallBack: {}", argument);
  // Other keys, such as that of a failed sale, leave the detail open.
  if (argument == "ok_삭제") Close();
  return true;
}

void ScriptPopupInvenDetail::Close() {
  if (m_UI_SATATE != READY_TOUCH) return;
  LogInfo("인벤상세 닫기 요청");
  PopupController::Close();
}

// Returns false if the popup must not be shown. Missing price fields count as 0 and a missing
// is_sell as false, while broken JSON or a field of the wrong type ends in the catch.
bool ScriptPopupInvenDetail::InvenDetail_Init(GameObject* inven, int32_t itemId, int32_t owned,
                                              const std::string& catalogueRow) {
  m_item_id = itemId;
  // At least 1, so the lowest count offered stays within the range Click_Sell accepts.
  m_item_max = std::max(1, owned);
  m_popup_inven = inven;
  try {
    const auto row = nlohmann::json::parse(catalogueRow);
    m_isSell = row.value("is_sell", false);
    m_price[0] = row.value("sell_gem", int64_t(0));
    m_price[1] = row.value("sell_gold", int64_t(0));
    m_price[2] = row.value("sell_heart", int64_t(0));
  } catch (const std::exception& e) {
    LogError("InvenDetail_Init 에러:{}", e.what());
    return false;
  }
  if (STM::I().Table_FindRow(kItemTable, 0, std::to_string(itemId)) < 0) {
    LogError("InvenDetail_Init 에러 {{서버와 클라간 아이템 테이블 불일치 [id:{}]}}", itemId);
    return false;
  }
  // Stored after both checks, since a filled JSON_ITEM_PRICE is what lets Change_SellCount work.
  JSON_ITEM_PRICE = catalogueRow;
  Build();
  return true;
}

}  // namespace sixfold
