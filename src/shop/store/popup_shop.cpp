/*
 * Carries a purchase from the press of a row to the server's reply, for single items and for
 * packages. The yes/no popup answers with a key that passes through OnMessage to CallBack, which
 * raises m_buying and sends the request; the reply comes back through Event. While m_buying is set
 * no second purchase starts. Layout changes are mostly requested through m_tableRepaint, which the
 * shop's Update turns into one Build. The package detail holds its shop weakly and asks it for new
 * rows after a purchase.
 */
#include "shop/store/popup_shop.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/text.h"
#include "net/client/net_st.h"
#include "net/wire/msg_paser.h"
#include "net/wire/msg_type.h"
#include "platform/device.h"
#include "shop/reward/fly_item.h"
#include "shop/store/shop_catalogue.h"
#include "ui/hub/stm.h"
#include "ui/popups/wait_failed.h"
#include "ui/sound/sound_manager.h"

namespace sixfold {

// --- what both shops share

void ShopBase::ShopDetail(int32_t uid, const std::string& name, Vec3 rowPosition) {
  if (!Ready() || m_buying) return;
  // Stored before the question, since the answer brings back only a key. After a "no" the target
  // stays set until the next press overwrites it.
  m_Buy_Target = BuyTarget{uid, rowPosition};
  STM& stm = STM::I();
  stm.PopupYesNo(this, gameObject(), stm.Trans("상품 구매"), name + stm.Trans(" 상품을\n구매 하시겠습니까?"),
                 "CallBack", "ok_아이템구입", "", "");
}

bool ShopBase::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

// Only the purchase key does anything here. The keys of the plain notices, such as "ok_구입실패" or
// "ok_인벤실패", arrive too and end at the first test.
void ShopBase::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  if (key != "ok_아이템구입" || !m_Buy_Target || m_buying) return;
  // Raised before the request goes out, so a second answer is ignored and a reply arriving during
  // the call would still find it set.
  m_buying = true;
  // The request reads uid:count, so item 7 is sent as "7:1".
  Net_ST::I().Call_InvenBuy(this, std::to_string(m_Buy_Target->uid) + ":1");
}

void ShopBase::OnInvenBuy(MSG_paser& message) {
  m_buying = false;
  const std::string status = message.NextToken();
  if (status == "ok") {
    SoundManager::PlayEffectSound(SoundList::Sound_Effect_Item);
    if (m_Buy_Target) {
      const Vec3 from = m_Buy_Target->position, to = FlyTarget();
      FlyItem(this, from.x, from.y, from.z, to.x, to.y, to.z, m_Buy_Target->uid, nullptr);
    }
    SetLayout();
  } else {
    STM& stm = STM::I();
    // A plain "fail" shows the bare message; another status is added in brackets so that the
    // player can report it.
    stm.PopupOk(this, gameObject(), stm.Trans("아이템 구입 실패"),
                stm.Trans("아이템 구입을 실패했습니다.") + (status == "fail" ? "" : "\n(" + status + ")"),
                "CallBack", "ok_구입실패");
  }
  // Cleared last, because the flight above still reads the uid and the position.
  m_Buy_Target.reset();
}

// Acts only while a purchase waits and the notice has no text. A first notice of type 1000 or
// above that does not end the wait returns true with m_buying still set, so the caller stays
// quiet; the one that ends it tells the player.
bool ShopBase::OnBuyUnanswered(int32_t type, const MSG_paser& message) {
  if (!m_buying || !message.Text.empty() || (type < 1000 && !EndsWaitUnanswered(type))) return false;
  // The failure comes first, then the break: the notice waits for the break.
  if (!EndsWaitUnanswered(type)) return true;
  // Lowered before the inventory is read, so that a failure of that read is not taken for the
  // purchase's.
  m_buying = false;
  m_Buy_Target.reset();
  SayUnconfirmed(this, gameObject());
  Net_ST::I().Call_InvenNow(this);
  return true;
}

void ShopBase::ShowInventoryFailure() {
  STM& stm = STM::I();
  stm.PopupOk(this, gameObject(), stm.Trans("인벤 정보 오류"),
              stm.Trans("인벤토리 정보 수신을 \r\n 실패했습니다."), "CallBack", "ok_인벤실패");
}

bool ShopBase::ReadPackages(MSG_paser& message) {
  if (message.NextToken() == "db") {
    // Parsing without exceptions turns broken JSON into a value that is not an array, which leads
    // to the failure popup below.
    const auto list = nlohmann::json::parse(message.NextToken(), nullptr, false);
    if (list.is_array()) {
      // Starts from an empty list, so a repeated reply replaces the packages instead of adding to
      // them.
      DIC_JSON_PAKAGE_DB.emplace();
      for (const auto& package : list) {
        if (!package.is_object()) continue;
        const auto pid = package.find("pid");
        // A record without a text pid is skipped, as its row could not be opened; the other
        // packages still show.
        if (pid == package.end() || !pid->is_string()) continue;
        DIC_JSON_PAKAGE_DB->emplace_back(pid->get<std::string>(), package.dump());
      }
      m_tableRepaint = true;
      return true;
    }
  }
  STM& stm = STM::I();
  stm.PopupOk(this, gameObject(), stm.Trans("패키지상품 정보 오류"),
              stm.Trans("패키지 정보 수신을 \r\n 실패했습니다."), "CallBack", "ok_패키지실패");
  return false;
}

// The pointer leads into the package list and is good only until ReadPackages replaces that list.
// Of two equal pids the first wins.
const std::string* ShopBase::FindPackage(const std::string& pid) const {
  if (!DIC_JSON_PAKAGE_DB) return nullptr;
  for (const auto& [id, record] : *DIC_JSON_PAKAGE_DB)
    if (id == pid) return &record;
  return nullptr;
}

void ShopBase::ShopDetail_Pakage(const std::string& pid) {
  // With no prices loaded InvenDetail_Init would drop every content row, so the detail stays shut
  // until the catalogue is there.
  if (!Ready() || m_buying || Net_ST::I().DIC_JSON_PRICE_DB.empty()) return;
  const std::string* package = FindPackage(pid);
  if (!package) return;
  GameObject* made =
      STM::I().PlacePopup(ScriptPopupShopDetail::kTemplate, gameObject(), {0, 0, 0}, 10, nullptr);
  if (auto* detail = made ? made->GetComponent<ScriptPopupShopDetail>() : nullptr)
    detail->InvenDetail_Init(this, *package);
}

// --- the item shop

void ScriptPopupShop::Start() { Build(); }

void ScriptPopupShop::Update() {
  // The state is read before the base class moves it on, which shows the one frame where the popup
  // becomes touchable. m_loaded keeps the requests from being sent twice.
  const int before = m_UI_SATATE;
  PopupController::Update();
  if (before == CREATED && m_UI_SATATE == READY_TOUCH && !m_loaded) {
    m_loaded = true;
    LoadInven();
  }
  if (m_tableRepaint) {
    // Lowered before Build, so a repaint asked for during it is done in the next frame.
    m_tableRepaint = false;
    Build();
  }
}

// The catalogue is asked for first: an "ok" to it redraws nothing, and the rows appear with the
// inventory reply.
void ScriptPopupShop::LoadInven() {
  Net_ST& net = Net_ST::I();
  net.Call_InvenDB(this);
  net.Call_InvenNow(this);
}

void ScriptPopupShop::ToggleChange(int32_t tab) {
  if (tab == m_tab || tab < 0 || tab > 2) return;
  m_tab = tab;
  m_tableRepaint = true;
  if (tab == 2 && !DIC_JSON_PAKAGE_DB) {
    // The empty list marks the request as sent, so returning to the tab does not send it again.
    DIC_JSON_PAKAGE_DB.emplace();
    Net_ST::I().Call_PakageDB(this);
  }
}

void ScriptPopupShop::Event(int32_t type, MSG_paser* message) {
  // A null message is read as one without text, the form in which OnBuyUnanswered recognises a
  // request that got no answer.
  MSG_paser empty("");
  MSG_paser& reply = message ? *message : empty;
  switch (MSG_TYPE(type)) {
    case MSG_TYPE::PAKAGE_DB:
      // Set whether or not the packages can be read, as it means that the wait is over; the tab
      // then stops showing the loading note.
      m_packagesShown = true;
      if (ReadPackages(reply)) m_UI_SATATE = READY_TOUCH;
      m_tableRepaint = true;
      break;
    case MSG_TYPE::PAKAGE_BUY: break;
    case MSG_TYPE::INVEN_DB:
      if (reply.NextToken() != "ok") ShowInventoryFailure();
      break;
    case MSG_TYPE::INVEN_NOW:
      m_itemsShown = true;
      if (reply.NextToken() == "ok") {
        SetLayout();
        m_UI_SATATE = READY_TOUCH;
      } else {
        ShowInventoryFailure();
        m_tableRepaint = true;
      }
      break;
    case MSG_TYPE::INVEN_BUY:
      OnInvenBuy(reply);
      m_UI_SATATE = READY_TOUCH;
      break;
    default:
      // Has to come before m_buying is lowered below, since it acts only while that is set.
      if (OnBuyUnanswered(type, reply)) break;
      // The link's own notices say nothing of the purchase.
      if (type >= 1000) m_buying = false;
      STM::I().Default_Event(this, gameObject(), type, reply);
      if (m_UI_SATATE < CLOSE_ANI) m_UI_SATATE = READY_TOUCH;
      break;
  }
}

void ScriptPopupShop::Close() {
  if (!Ready()) return;
  LogInfo("상점 닫기 요청");
  PopupController::Close();
}

// A target named by the opener comes first, then the wallet row, then the popup itself while no
// wallet row is built.
Vec3 ScriptPopupShop::FlyTarget() const {
  if (m_Target_object) return m_Target_object->WorldPosition();
  return m_wallet ? m_wallet->WorldPosition() : gameObject()->WorldPosition();
}

// --- the package detail

bool ScriptPopupShopDetail::InvenDetail_Init(ShopBase* opener, const std::string& packageText) {
  m_popup_inven = opener;
  m_dicAttach.clear();
  // The outer try guards the package record: a missing pid, name, desc, cost_per or data throws,
  // and the popup is destroyed unbuilt. Only info_url may be absent.
  try {
    const auto package = nlohmann::json::parse(packageText);
    m_pid = package.at("pid").get<std::string>();
    m_name = package.at("name").get<std::string>();
    m_desc = package.at("desc").get<std::string>();
    m_costPer = package.at("cost_per").get<int32_t>();
    m_infoUrl = package.value("info_url", "");
    const auto price = PriceOf(package);
    // The amount is the price after the discount, and the former price is worked back from it,
    // rounded up: 100 at 30 percent off gives (10000 + 70 - 1) / 70 = 143. A cost_per outside 1 to
    // 99 keeps the price as it is, which also avoids dividing by zero at 100.
    m_price = price ? price->amount : 0;
    m_currency = price ? int32_t(price->currency) : int32_t(TABLE_ITEM_Y::GEM);
    // The price before the discount, when the discount leaves something to pay.
    m_fullPrice = m_costPer > 0 && m_costPer < 100
                      ? int32_t((int64_t(m_price) * 100 + (100 - m_costPer) - 1) / (100 - m_costPer))
                      : m_price;
    const Net_ST& net = Net_ST::I();
    for (auto& [id, count] : PackageContents(package.at("data").get<std::string>())) {
      // The inner try limits a bad entry to its own row: an id that is no number, or one not in
      // the catalogue, is logged and the next entry is read.
      try {
        const auto uid = ParseInt(id);
        if (!uid) throw std::runtime_error("not an item id: " + id);
        if (!FindItem(*uid)) {
          LogError("Design_AttachSlot 에러 {{서버와 클라간 아이템 테이블 불일치 [id:{}]}}", id);
          continue;
        }
        const auto row = net.DIC_JSON_PRICE_DB.find(*uid);
        if (row == net.DIC_JSON_PRICE_DB.end()) throw std::runtime_error("not in the catalogue: " + id);
        if (!PriceOf(nlohmann::json::parse(row->second))) continue;
        m_dicAttach.emplace_back(id, count);
      } catch (const std::exception& e) {
        LogError("InvenDetail_Init 에러 :{}", e.what());
      }
    }
  } catch (const std::exception& e) {
    LogError("InvenDetail_Init 에러:{}", e.what());
    gameObject()->Destroy();
    return false;
  }
  Build();
  return true;
}

void ScriptPopupShopDetail::Click_Link() {
  if (!m_infoUrl.empty()) Device::OpenURL(m_infoUrl);
}

void ScriptPopupShopDetail::Click_Buy() {
  if (m_buying || m_UI_SATATE >= CLOSE_ANI) return;
  STM& stm = STM::I();
  stm.PopupYesNo(this, gameObject(), stm.Trans("패키지 상품 구매"),
                 stm.Trans(m_name) + stm.Trans(" 상품을\n구매 하시겠습니까?"), "CallBack", "ok_패키지구매",
                 "", "");
}

bool ScriptPopupShopDetail::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPopupShopDetail::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  if (key == "ok_패키지구매" && !m_buying && m_UI_SATATE < CLOSE_ANI) {
    m_buying = true;
    Net_ST::I().Call_PakageBuy(this, m_pid);
  } else if (key == "ok_구매성공") {
    // This key comes from the OK of the success notice, so the detail closes once the player has
    // confirmed it. m_buying is already down by then, or Close would refuse.
    Close();
  }
}

void ScriptPopupShopDetail::Event(int32_t type, MSG_paser* message) {
  MSG_paser empty("");
  MSG_paser& reply = message ? *message : empty;
  // Given up after its tries: the package may well be bought. The failure comes first, then the break.
  if (m_buying && reply.Text.empty() && (type >= 1000 || EndsWaitUnanswered(type))) {
    // A failure that does not end the wait changes nothing; the detail goes on waiting for the
    // notice that does.
    if (!EndsWaitUnanswered(type)) return;
    m_buying = false;
    // A popup that has begun to close is left alone, or a late reply would make it touchable
    // again.
    if (m_UI_SATATE < CLOSE_ANI) m_UI_SATATE = READY_TOUCH;
    SayUnconfirmed(this, gameObject());
    // The shop under it lays its rows out again from the items read back.
    Net_ST::I().Call_InvenNow(m_popup_inven.Get());
    return;
  }
  // The link's own notices say nothing of the purchase.
  if (MSG_TYPE(type) == MSG_TYPE::PAKAGE_BUY || type >= 1000) m_buying = false;
  if (MSG_TYPE(type) != MSG_TYPE::PAKAGE_BUY) {
    STM::I().Default_Event(this, gameObject(), type, reply);
    if (m_UI_SATATE < CLOSE_ANI) m_UI_SATATE = READY_TOUCH;
    return;
  }
  // A wrong first word is only logged; the next token is still read as the status.
  if (reply.NextToken() != "buy") LogError("ScriptPopupShopDetail: a package reply not led by \"buy\"");
  if (m_UI_SATATE < CLOSE_ANI) m_UI_SATATE = READY_TOUCH;
  const std::string status = reply.NextToken();
  STM& stm = STM::I();
  if (status == "ok") {
    SoundManager::PlayEffectSound(SoundList::Sound_Effect_Item);
    // The wallet and the inventory were read by the client when the reply arrived.
    stm.PopupOk(this, gameObject(), stm.Trans("아이템 구매 완료"), stm.Trans("패키지 상품을 구매하였습니다."),
                "CallBack", "ok_구매성공");
    // The shop may be gone by now, which the weak pointer shows as null.
    if (ShopBase* shop = m_popup_inven.Get()) shop->SetLayout();
  } else if (status == "fail") {
    stm.PopupOk(this, gameObject(), stm.Trans("패키지 상품 구매"),
                stm.Trans("패키지 상품을 구매하지 못했습니다."), "CallBack", "ok_구매실패");
  }
}

void ScriptPopupShopDetail::Close() {
  // Stays open while a purchase waits, so that the reply still finds the popup that has to report
  // it.
  if (!Ready() || m_buying) return;
  LogInfo("상점상세 닫기 요청");
  PopupController::Close();
}

}  // namespace sixfold
