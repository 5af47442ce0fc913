/*
 * Runs a popup with an ok and a cancel reply, a list of other games and a reward for visiting a
 * web page. init_yes_no stores the replies and builds the card, and Check_List then fills the rows
 * one by one as their pictures load. A row finds its product through m_dicProduct by its own name.
 * Click_OUR_COMPANY starts a visit, OnResume measures it and makes the offer, and CallBack pays.
 * What the popup asked of the advertising banner is undone in OnDestroy.
 */
#include "ads/cross/popup_exit.h"

#include <fmt/format.h>

#include "ads/ads_manager.h"
#include "ads/banner_ad.h"
#include "ads/full_screen_ads.h"
#include "ads/offer_wall.h"
#include "base/log.h"
#include "base/text.h"
#include "net/client/net_st.h"
#include "platform/device.h"
#include "platform/g.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Goes out with the reward offer and comes back in CallBack, where it tells that reply from
// others.
constexpr const char* kRewardKey = "ok_추천게임_방문보상";

CustomBannerAd* Banner() { return AdsManager::Live() ? AdsManager::Live()->BannerAd() : nullptr; }

// The visit reward is paid on the ads manager's object, which outlives the popup: closing the popup while the
// stars are being saved loses nothing.
Task PayVisitReward(int amount) {
  // The save takes the new total, not the difference, so the stored value is read first. A value
  // that is no number counts as 0.
  auto values = std::make_shared<ValueMap>(ValueMap{{"gem", "0"}});
  co_await Net_ST::I().OFF_Load(values, nullptr, false);
  const std::string* stored = values->Find("gem");
  const int32_t gem = stored ? ParseInt(*stored).value_or(0) : 0;
  // Added in 64 bits, so a large stored value does not overflow: 2147483647 plus 5 is written as
  // 2147483652.
  auto save = std::make_shared<ValueMap>(ValueMap{{"gem", std::to_string(int64_t(gem) + amount)}});
  co_await Net_ST::I().OFF_Save(save, nullptr, false);
}

}  // namespace

void ScriptPopupExit::init_yes_no(Component* sender, const std::string& okMethod, const std::string& okKey,
                                  const std::string& cancelMethod, const std::string& cancelKey,
                                  const std::string& title, const std::string& text, POPUP_TYPE type) {
  m_popup_type = type;
  // The cancel reply is set up only together with an ok reply: without a sender or an ok method,
  // neither button reports back.
  if (sender && !okMethod.empty()) {
    m_Ok_return = okKey;
    m_okReply = {Weak<Component>(sender), okMethod};
    m_Cancel_return = cancelKey;
    if (!cancelMethod.empty()) m_cancelReply = {Weak<Component>(sender), cancelMethod};
  }
  Build(title, text);
  if (type == OTHERS) {
    // This type keeps the advertising banner hidden while it is open; the EXIT type shows a single
    // rectangle from Start instead.
    if (CustomBannerAd* banner = Banner()) banner->SetViewStateRef(false), m_bannerHeld = true;
  }
}

void ScriptPopupExit::OnEnable() {
  // Enabling the popup again starts the list afresh, and Check_List removes the old rows first.
  // Before m_built is set there is nowhere to put them.
  if (m_built) m_wheel = StartTask(Check_List());
}

void ScriptPopupExit::Start() {
  // The lists' clipping panels stand just above the popup's own, which its opener placed.
  if (auto* own = gameObject()->GetComponent<Panel>())
    for (RowList* list : {&m_item, &m_3_item})
      if (list->view)
        if (auto* panel = list->view->GetComponent<Panel>()) panel->depth = own->depth + 1;
  const auto stored = DateTime::ParseCompact(Net_ST::LOADTEXT(kNextRewardKey, ""));
  // Taking the present as the stored time also means that a reward is due at once.
  m_reloadTime = stored.value_or(DateTime::Now());  // a time that does not read counts as none
  m_clickTime.reset();
  if (m_popup_type == EXIT)
    if (CustomBannerAd* banner = Banner()) {
      // The single mode shows even when the ordinary banner is disabled or held hidden.
      banner->ShowSingle(BannerAdPositionType::Top, CustomBannerAd::DefaultHeight, AdSize::MediumRectangle());
      m_singleShown = true;
    }
}

void ScriptPopupExit::OnDestroy() {
  CustomBannerAd* banner = Banner();
  // Each flag stands for one request made earlier, so only what was taken is given back, and the
  // banner's count stays balanced.
  if (m_bannerHeld && banner) banner->SetViewStateRef(true);
  if (m_singleShown && banner) banner->HideSingle();
  m_bannerHeld = m_singleShown = false;
}

Task ScriptPopupExit::Check_List() {
  // The list's place says that it loads while the server is asked, and that there is nothing when it fails.
  ShowEmptyLook(true);
  // Shared with the refresh, which runs across a wait. If it is false afterwards, the list is not
  // rebuilt.
  auto build = std::make_shared<bool>(true);
  co_await offer_wall::Refresh(Weak<Component>(this), gameObject(), build);
  if (!*build) co_return ShowEmptyLook(false);
  const std::vector<OfferWallEntry> entries = offer_wall::Stored();
  m_dicProduct.clear();
  for (RowList* list : {&m_item, &m_3_item})
    if (list->table)
      for (const auto& row : list->table->children()) row->Destroy();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Item_0, Item_1 and so on tie a row to its product. The click handler looks the row up by
    // name when pressed, so a row destroyed meanwhile gives null, which Click_URL ignores.
    const std::string name = "Item_" + std::to_string(i);
    m_dicProduct[name] = entries[i].product;
    GameObject* row = AddRow(m_item, name, kPosterRow, Delegate::Bound("Click_URL", this, [this, name] {
                               if (m_item.table) Click_URL(m_item.table->Find(name));
                             }));
    // The next row is added only after this wait, so the list grows in the server's order. The row
    // is held weakly, as it may be destroyed during the load.
    co_await LoadRowPicture(Weak<GameObject>(row), entries[i].image,
                            [this](const std::shared_ptr<WebPicture>&) { m_tableRepaint = true; });
    // Only the OTHERS type has the second list, with the "_i" form of the same picture.
    if (m_popup_type != OTHERS || !m_3_item.table) continue;
    GameObject* icon = AddRow(m_3_item, name, kIconRow, Delegate::Bound("Click_URL", this, [this, name] {
                                if (m_3_item.table) Click_URL(m_3_item.table->Find(name));
                              }));
    co_await LoadRowPicture(Weak<GameObject>(icon), offer_wall::Variant(entries[i].image, "_i"),
                            [this](const std::shared_ptr<WebPicture>&) { m_tableRepaint = true; });
  }
  // Counts the rows that are shown, not the entries received, so entries without a visible row
  // still lead to the notice.
  if (ShownRows(m_item) == 0) ShowEmptyLook(false);
  co_await Scroll_List();
}

void ScriptPopupExit::ShowEmptyLook(bool loading) {
  if (!m_emptyLook) return;
  m_emptyLook->SetActive(true);
  if (m_emptyText)
    m_emptyText->SetText(loading ? "불러오는 중..." : "지금은 다른 게임을 보여 드릴 수 없습니다.");
}

Task ScriptPopupExit::Scroll_List() {
  // With fewer than two rows there is nothing to scroll to.
  if (!m_item.table || m_item.table->ChildCount() < 2) co_return;
  // The test for shown rows also keeps this from spinning: hidden rows are skipped without a wait,
  // so with none shown the loop would never give way.
  while (ShownRows(m_item) > 0) {
    for (size_t i = 0; i < m_item.table->ChildCount(); ++i) {
      // Tested before each move, so a drag during the three seconds ends the scrolling before the
      // list moves again.
      if (m_scrollStopped) co_return;
      GameObject* row = m_item.table->Child(i);
      if (!Shown(row)) continue;
      m_item.centring->CenterOn(row);
      co_await WaitRealSeconds{3};
    }
  }
}

void ScriptPopupExit::Update() {
  PopupController::Update();
  // The picture callbacks only set this flag, so several pictures in one frame cost one new
  // layout.
  if (m_tableRepaint) {
    m_tableRepaint = false;
    Relayout(m_item);
    Relayout(m_3_item);
    if (m_emptyLook && ShownRows(m_item) > 0) m_emptyLook->SetActive(false);
  }
  // A drag on the list is the player's: the list stops scrolling by itself.
  if (!m_scrollStopped && m_item.scroll && m_item.scroll->Dragging()) Press_URL();
  const DateTime now = DateTime::Now();
  const bool waiting = m_reloadTime > now;
  if (m_other_time) {
    m_other_time->gameObject()->SetActive(waiting);
    if (waiting) {
      // Hours, minutes and seconds: 3725 seconds left read 1:02:05.
      const int64_t left = int64_t(m_reloadTime.SecondsSince(now));
      m_other_time->SetText(fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
    }
  }
  // Either the countdown or the star label is visible: the star stands for a reward that is due.
  if (m_starandlabel) m_starandlabel->SetActive(!waiting);
}

std::string ScriptPopupExit::LogLabel() const {
  return std::string("크로스마케팅-") + (m_popup_type == EXIT ? "종료" : "모어게임");
}

void ScriptPopupExit::Click_URL(GameObject* row) {
  if (!row) return;  // a row that is gone does nothing
  const auto it = m_dicProduct.find(row->name());
  if (it == m_dicProduct.end()) return;
  offer_wall::Click(this, it->second, LogLabel());
}

void ScriptPopupExit::Press_URL() { m_scrollStopped = true; }

void ScriptPopupExit::Click_OUR_COMPANY() {
  m_clickTime = SteadyClock::Now();
  const BuildSettings* build = G::BuildSettings();
  const std::string page = build ? build->LinkUrl_OUR_COMPANY : std::string();
  if (!page.empty()) Device::OpenURL(page + "?referrer=" + offer_wall::Referrer());
}

// Back from the maker's page: a visit of more than 5 s of elapsed time earns the reward, when one is due.
void ScriptPopupExit::OnResume() {
  const DateTime now = DateTime::Now();
  // SecondsUntil is negative for a past moment: a click 8 s ago gives -8, which is turned to 8 and
  // passes the limit.
  if (m_reloadTime <= now && m_clickTime && -SteadyClock::SecondsUntil(*m_clickTime) > 5) {
    // The next due time is stored when the offer is made, not when it is accepted, so a later
    // visit on the same day brings no second offer.
    m_reloadTime = now.AddDays(1);
    Net_ST::SAVETEXT(kNextRewardKey, m_reloadTime.Compact());
    m_rewardPaid = false;
    GameObject* offer = STM::I().PopupOk(this, gameObject(), STM::I().Trans("보상 받기"),
                                         "★  " + std::to_string(m_addGem), "CallBack", kRewardKey);
    // The rectangle ad stands above every popup: the offer's card goes below it, as this popup's own does.
    if (GameObject* card = offer && m_singleShown ? offer->Find("Card") : nullptr)
      card->SetLocalPosition(0, kBelowTheAd);
  }
  // Cleared on every return, so a later return without a new click is not taken for a visit.
  m_clickTime.reset();
}

bool ScriptPopupExit::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPopupExit::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  // Only the part before the first '|' is compared. Without one, find gives npos and substr keeps
  // the whole key.
  if (key.substr(0, key.find('|')) != kRewardKey || m_rewardPaid) return;
  m_rewardPaid = true;  // one offer, one payment
  RunOnAdsObject(PayVisitReward(m_addGem));
  m_addGem = 0;  // this popup pays its visit reward once
}

void ScriptPopupExit::ClickOk() {
  // A second press during the closing is ignored, so the reply goes out once.
  if (!Ready()) return;
  LogInfo("게임종료 닫기 요청");
  Close();
  // Sent after Close but from this popup's own members, so Close must not destroy the object at
  // once.
  m_okReply.Deliver(m_Ok_return);
}

void ScriptPopupExit::ClickCancel() {
  if (!Ready()) return;
  LogInfo("게임종료 닫기 요청");
  Close();
  m_cancelReply.Deliver(m_Cancel_return);
}

void ScriptPopupExit::OnBack() {
  // The first visible button in this order decides. A popup that shows only the ok button
  // therefore answers ok to the back key; otherwise back means cancel.
  for (GameObject* button : {m_BtnClose, m_BtnCancel, m_BtnOk})
    if (button && button->ActiveInHierarchy()) {
      if (button == m_BtnOk)
        ClickOk();
      else
        ClickCancel();
      return;
    }
}

GameObject* PopupExit(Component* sender, GameObject* parent, const std::string& title,
                      const std::string& text, const std::string& okMethod, const std::string& okKey,
                      const std::string& cancelMethod, const std::string& cancelKey,
                      ScriptPopupExit::POPUP_TYPE type) {
  // init_yes_no has to be called in this setup function, because it builds the card from the texts
  // and the type.
  return STM::I().PlacePopup(ScriptPopupExit::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* popup) {
    if (auto* exit = popup->GetComponent<ScriptPopupExit>())
      exit->init_yes_no(sender, okMethod, okKey, cancelMethod, cancelKey, title, text, type);
  });
}

}  // namespace sixfold
