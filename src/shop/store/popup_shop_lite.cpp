/*
 * Runs the in-game shop popup: it loads the server's data, sells star and hint packs and rewards a
 * watched video. Awake starts a chain of requests whose answers arrive in Event; when the second
 * round ends, a repaint is asked for, and Update carries it out through Build. Payments and saves
 * can outlast the popup, so their callbacks and tasks hold a Weak pointer and look the popup up
 * again before touching it. m_busy counts such work and holds back Close and further purchases.
 * Net_ST holds the wallet counts that the page and the callbacks share.
 */
#include "shop/store/popup_shop_lite.h"

#include "base/log.h"
#include "base/text.h"
#include "core/records/achievements.h"
#include "core/stage/stage_hooks.h"
#include "net/client/net_st.h"
#include "net/wire/msg_paser.h"
#include "net/wire/msg_type.h"
#include "platform/g.h"
#include "platform/store/molpay_store.h"
#include "platform/store_types.h"
#include "ui/hub/input_events.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_loading.h"
#include "ui/sound/sound_manager.h"
#include "widgets/label.h"

namespace sixfold {

namespace {

// One program-wide flag, not a count, so the last write wins. Code that switches it off for a
// payment or a video has to switch it on again whatever the outcome, even if the popup is gone by
// then.
void SetPauseCheck(bool value) { GlobalInputManager::Get().AppPauseCheck = value; }

}  // namespace

void ScriptPopupShopLite::Awake() {
  ShopBase::Awake();
  SetPauseCheck(false);
  // Puts an empty package list in place before the request, so that a Build that runs ahead of the
  // answer finds a list with no packages in it.
  DIC_JSON_PAKAGE_DB.emplace();
  Net_ST::I().Call_PakageDB(this);
}

void ScriptPopupShopLite::Start() { Build(); }

void ScriptPopupShopLite::OnDestroy() {
  // However the shop goes, the app's resume and the stage's attention timer run again.
  SetPauseCheck(true);
  if (ScriptEventSystem* bus = G::EventSystem()) bus->UnregisterListenerAll(this);
}

void ScriptPopupShopLite::Link_Label(GameObject* target) {
  if (!target) return;
  m_Fly_item_target = target->WorldPosition();
  m_linked = true;
}

void ScriptPopupShopLite::Update() {
  // SetLayout only raises this flag, so several requests within a frame cost one Build. It is
  // lowered first, so that a repaint asked for during Build is kept for the next frame.
  if (m_tableRepaint) {
    m_tableRepaint = false;
    Build();
  }
  PopupController::Update();
  const Net_ST& net = Net_ST::I();
  // The counts are copied from Net_ST on each update, so a callback that changes the wallet need
  // not touch the labels. Build points both labels at the new page's widgets.
  if (m_Label_Gem) m_Label_Gem->SetText(std::to_string(net.INVEN_GEM));
  if (m_Label_Hint_Count) m_Label_Hint_Count->SetText(std::to_string(net.INVEN_HINT));
}

void ScriptPopupShopLite::LoadInven() {
  Net_ST& net = Net_ST::I();
  net.Call_InvenDB(this);
  net.Call_InvenNow(this);
}

void ScriptPopupShopLite::Event(int32_t type, MSG_paser* message) {
  // Stands in for a null message so that the branches below can take a reference; it has to live
  // until the function returns.
  MSG_paser empty("");
  MSG_paser& reply = message ? *message : empty;
  // An answer can arrive while the popup is already closing. Raising the state only below
  // CLOSE_ANI keeps such a late answer from making a closing shop touchable again.
  const auto ready = [this] {
    if (m_UI_SATATE < CLOSE_ANI) m_UI_SATATE = READY_TOUCH;
  };
  switch (MSG_TYPE(type)) {
    // Loading takes two rounds. The package answer triggers LoadInven; the first good INVEN_NOW
    // sets m_tempVal_Package and asks for the packages again; the second one marks the items as
    // shown and repaints. A failed INVEN_NOW ends the chain with a notice.
    case MSG_TYPE::PAKAGE_DB:
      ReadPackages(reply);
      LoadInven();
      break;
    case MSG_TYPE::INVEN_DB:
      if (reply.NextToken() != "ok") ShowInventoryFailure();
      ready();
      break;
    case MSG_TYPE::INVEN_NOW:
      if (reply.NextToken() == "ok") {
        if (m_tempVal_Package) {
          m_itemsShown = true;
          SetLayout();
        } else {
          m_tempVal_Package = true;
          Net_ST::I().Call_PakageDB(this);
        }
      } else {
        ShowInventoryFailure();
      }
      ready();
      break;
    case MSG_TYPE::PAKAGE_BUY: ready(); break;
    case MSG_TYPE::INVEN_BUY:
      OnInvenBuy(reply);
      ready();
      break;
    default:
      // Asked first, because a type it handles must not reach the default handling below as well.
      if (OnBuyUnanswered(type, reply)) break;
      // The link's own notices say nothing of the purchase.
      if (type >= 1000) m_buying = false;
      STM::I().Default_Event(this, gameObject(), type, reply);
      break;
  }
}

bool ScriptPopupShopLite::OnMessage(std::string_view method, std::string_view argument) {
  // The argument must match, character for character, the one Shop_BuyHint gives to PopupYesNo;
  // otherwise a confirmed purchase would fall through to the base class and no hints would be
  // added.
  if (method == "CallBack" && argument == "ok_아이템구입_힌트") {
    LogInfo("CallBack: {}", argument);
    ApplyHintPack();
    return true;
  }
  return ShopBase::OnMessage(method, argument);
}

// A count rather than a flag, so overlapping work keeps the shop busy until the last piece ends.
// Each BeginBusy needs one EndBusy on every path, failures included, or Close would go on
// refusing. The floor of 0 keeps a surplus EndBusy from cancelling out a later BeginBusy.
void ScriptPopupShopLite::BeginBusy() { ++m_busy; }
void ScriptPopupShopLite::EndBusy() { m_busy = std::max(0, m_busy - 1); }

// Takes untranslated texts and translates them here, so callers pass the source strings as they
// are.
void ScriptPopupShopLite::Done(const std::string& title, const std::string& text) {
  STM& stm = STM::I();
  stm.PopupOk(this, gameObject(), stm.Trans(title), stm.Trans(text), "", "");
}

// --- star packs

void ScriptPopupShopLite::ShopDetail_BuyStar(int32_t pack) {
  StoreManager* store = G::Store();
  if (!Ready() || Busy() || pack < 0 || pack > 2 || !store) return;
  // InAppResultFunc reads the pack from this field, while the callback below also captures it by
  // value for the case where the popup, and the field with it, no longer exists.
  InAppPurchaseItemId = pack;
  SetPauseCheck(false);
  BeginBusy();
  store->BuyItem(
      kStarPacks[pack].key, gameObject(),
      [self = Weak<ScriptPopupShopLite>(this), pack](PaymentResult result) {
        if (ScriptPopupShopLite* shop = self.Get()) return shop->InAppResultFunc(result);
        // The shop went while the store was paying: the stars are still the player's.
        SetPauseCheck(true);
        if (!result.IsSuccess) return;
        Net_ST& net = Net_ST::I();
        net.INVEN_GEM += kStarPacks[pack].stars;
        // The popup can no longer run a task, so the store manager runs the save in its place.
        if (StoreManager* s = G::Store())
          s->StartTask(net.OFF_Save(
              std::make_shared<ValueMap>(ValueMap{{"gem", std::to_string(net.INVEN_GEM)}}), nullptr, true));
      });
}

bool ScriptPopupShopLite::CreditStarPack(const std::string& productKey) {
  // Matched by product key, since a late delivery carries no pack index. For "star5500" the loop
  // skips the first entry and adds 550 on the server.
  for (const StarPack& pack : kStarPacks) {
    if (productKey != pack.key) continue;
    // Added on the server, which holds the wallet, and read back: a wallet read or save in flight cannot
    // write the old count over it.
    Net_ST& net = Net_ST::I();
    net.Call_PrivateValAdd(nullptr, "gem", pack.stars);
    net.Call_InvenMoney(nullptr);
    return true;
  }
  return false;
}

// Ends a purchase begun by ShopDetail_BuyStar or the test product. Failure and pending release the
// shop at once; success holds it busy until the save is through, so the popup cannot be closed in
// between.
void ScriptPopupShopLite::InAppResultFunc(const PaymentResult& result) {
  SetPauseCheck(true);
  if (!result.IsSuccess) {
    EndBusy();
    InAppPurchaseItemId = -1;
    // Paid, with the server's verdict still to come: the stars follow it, or the next start.
    Done("상품 구매", result.IsPending ? "결제 확인 중\n확인되면 별이 지급됩니다" : "실패");
    return;
  }
  Net_ST& net = Net_ST::I();
  // Only 0 to 2 name a star pack. The test product arrives here with -2 and skips the credit, but
  // still goes through the save and the notice. Pack 1 on a wallet of 30 gives 580.
  if (InAppPurchaseItemId >= 0 && InAppPurchaseItemId <= 2) {
    net.INVEN_GEM += kStarPacks[InAppPurchaseItemId].stars;
    SoundManager::PlayEffectSound(SoundList::Sound_Effect_Get_Coin);
  }
  InAppPurchaseItemId = -1;
  auto values = std::make_shared<ValueMap>(ValueMap{{"gem", std::to_string(net.INVEN_GEM)}});
  // The coroutine takes its data as parameters, not captures: parameters are copied into its
  // frame, while the lambda object is a temporary that is gone when the save resumes it.
  StartTask([](Weak<ScriptPopupShopLite> self, std::shared_ptr<ValueMap> v) -> Task {
    co_await Net_ST::I().OFF_Save(v, nullptr, false);
    if (ScriptPopupShopLite* shop = self.Get()) {
      shop->EndBusy();
      shop->Done("상품 구매", "아이템 구매 완료");
    }
  }(Weak<ScriptPopupShopLite>(this), values));
}

// --- hint packs

void ScriptPopupShopLite::Shop_BuyHint(int32_t pack) {
  // Packs count from 1 here, unlike the star packs, hence the -1 on the table index. Pack 3 reads
  // kHintPacks[2]: 100 stars for 10 hints.
  if (!Ready() || Busy() || pack < 1 || pack > 3) return;
  if (Net_ST::I().INVEN_GEM < kHintPacks[pack - 1].price) return HintShortage();
  // Remembers the choice while the question is open; ApplyHintPack picks it up when the answer
  // comes through OnMessage.
  BuyItemId = pack;
  STM& stm = STM::I();
  stm.PopupYesNo(this, gameObject(), stm.Trans("상품 구매"), stm.Trans("구매 하시겠습니까?"), "CallBack",
                 "ok_아이템구입_힌트", "", "");
}

void ScriptPopupShopLite::ApplyHintPack() {
  if (BuyItemId < 1 || BuyItemId > 3 || Busy()) return;
  // The pack is copied out before BuyItemId is reset. The reset makes a repeated confirmation stop
  // at the range check above instead of charging twice.
  const HintPack pack = kHintPacks[BuyItemId - 1];
  BuyItemId = -1;
  Net_ST& net = Net_ST::I();
  // The stars may have been spent elsewhere since the question was asked.
  if (net.INVEN_GEM < pack.price) return HintShortage();
  // Both counts change together before the save starts, so the saved pair is consistent. With 1200
  // stars and 5 hints, pack 2 leaves 700 stars and 60 hints.
  net.INVEN_GEM -= pack.price;
  net.INVEN_HINT += pack.hints;
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Item);
  auto values = std::make_shared<ValueMap>(
      ValueMap{{"gem", std::to_string(net.INVEN_GEM)}, {"hint", std::to_string(net.INVEN_HINT)}});
  BeginBusy();
  StartTask([](Weak<ScriptPopupShopLite> self, std::shared_ptr<ValueMap> v) -> Task {
    co_await Net_ST::I().OFF_Save(v, nullptr, false);
    if (ScriptPopupShopLite* shop = self.Get()) {
      shop->EndBusy();
      shop->Done("상품 구매", "아이템 구매 완료");
    }
  }(Weak<ScriptPopupShopLite>(this), values));
}

// A shortage may only mean that the local counts are out of date, so they are loaded again while
// the notice is already on screen. The task touches nothing but Net_ST and its own map, so it
// needs no pointer to the popup.
void ScriptPopupShopLite::HintShortage() {
  Net_ST& net = Net_ST::I();
  auto values = std::make_shared<ValueMap>(
      ValueMap{{"gem", std::to_string(net.INVEN_GEM)}, {"hint", std::to_string(net.INVEN_HINT)}});
  StartTask([](std::shared_ptr<ValueMap> v) -> Task {
    co_await Net_ST::I().OFF_Load(v, nullptr, false);
    Net_ST& n = Net_ST::I();
    // A missing, empty or non-numeric value leaves the count in memory as it is.
    if (const std::string* gem = v->Find("gem"); gem && !gem->empty())
      if (const auto value = ParseInt(*gem)) n.INVEN_GEM = *value;
    if (const std::string* hint = v->Find("hint"); hint && !hint->empty())
      if (const auto value = ParseInt(*hint)) n.INVEN_HINT = *value;
  }(values));
  Done("실패", "별 부족");
}

// --- the free video

void ScriptPopupShopLite::Show_VideoAd() {
  if (!Ready() || Busy()) return;
  SetPauseCheck(false);
  BeginBusy();
  // Shared, because the callback may be copied: the copies then see the same closer, and the
  // exchange below empties it so that the cover is closed once at most.
  auto cover = std::make_shared<std::function<void()>>(PopupLoading(gameObject()));
  LogInfo("OnRewardVideoAdButtonClicked");
  const auto answered = [self = Weak<ScriptPopupShopLite>(this), cover](bool earned) {
    if (*cover) std::exchange(*cover, nullptr)();
    SetPauseCheck(true);
    ScriptPopupShopLite* shop = self.Get();
    if (!shop) return;
    shop->EndBusy();
    STM& stm = STM::I();
    if (!earned) {
      stm.PopupOk(shop, shop->gameObject(), stm.Trans("광고 보상"),
                  stm.Trans("리워드 동영상 광고") + "\r\n" + stm.Trans("실패"), "", "");
      return;
    }
    if (StageHooks::showRewardPopup)
      StageHooks::showRewardPopup(shop->gameObject(), stm.Trans("광고 보상"), "star", 10);
    Net_ST& net = Net_ST::I();
    // The reward is added on the server and the wallet then fetched, in that order, so INVEN_GEM
    // is not raised here. The save below carries only the achievements and leaves the star count
    // out.
    net.Call_PrivateValAdd(shop, "gem", 10);
    net.Call_InvenMoney(shop);
    ScriptPopupAchievement::AddValue_NoSendServer(ScriptPopupAchievement::AchievementType::SeeAds, 1);
    shop->StartTask(net.OFF_Save(
        std::make_shared<ValueMap>(ValueMap{{"achiev_info", ScriptPopupAchievement::ToJsonString()}}),
        nullptr, false));
  };
  // Without a video hook the answer is given at once as not earned, which runs the same path to
  // close the cover, restore the pause check and release the shop.
  if (!StageHooks::showRewardVideo) return answered(false);
  StageHooks::showRewardVideo("동영상 광고 - 상점", answered);
}

// --- restore, PIN payment and the test products

void ScriptPopupShopLite::Cash_RESTORE() {
  StoreManager* store = G::Store();
  if (!Ready() || Busy() || !store) return;
  const Weak<ScriptPopupShopLite> self(this);
  store->Restore(
      [self](StoreRestoreResult result) {
        if (ScriptPopupShopLite* shop = self.Get())
          STM::I().PopupOk(shop, shop->gameObject(), STM::I().Trans("결제 복구"),
                           STM::I().Trans(result.IsSuccess ? "성공" : "실패"), "", "");
      },
      [self](RestoreProductParam product) {
        // A star pack handed back unfinished is the player's until credited here.
        if (product.IsSuccess) CreditStarPack(product.InAppProductKey);
        if (ScriptPopupShopLite* shop = self.Get())
          STM::I().PopupOk(shop, shop->gameObject(),
                           product.InAppProductKey + " " + STM::I().Trans("결제 복구"),
                           STM::I().Trans(product.IsSuccess ? "성공" : "실패"), "", "");
      });
}

void ScriptPopupShopLite::Shop_Mol_PinPay() {
  StoreManager* store = G::Store();
  if (!Ready() || Busy() || !store || G::BuildSettings()->PublisherType != PublisherType::Brevantmolpay)
    return;
  MolPayStoreManager* molPay = store->GetMolPayStore();
  if (!molPay) return;
  BeginBusy();
  molPay->BuyMolPinPay(100, "Star", [self = Weak<ScriptPopupShopLite>(this)](MolPay::MolPinPayResult result) {
    // The server credited the stars with the payment's log; the wallet is fetched so that the next save
    // does not write the old count over them.
    if (result.IsSuccess) Net_ST::I().Call_InvenMoney(nullptr);
    ScriptPopupShopLite* shop = self.Get();
    if (!shop) return;
    shop->EndBusy();
    STM& stm = STM::I();
    const std::string said = result.IsSuccess   ? std::to_string(result.VirtualCurrencyAmount)
                             : result.IsPending ? stm.Trans("결제 확인 중\n확인되면 별이 지급됩니다")
                                                : stm.Trans("실패");
    stm.PopupOk(shop, shop->gameObject(), stm.Trans("별 구매"), said, "", "");
  });
}

void ScriptPopupShopLite::ShopDetail_Cash_Buy_Gem_Test() {
  StoreManager* store = G::Store();
  if (!Ready() || Busy() || !store) return;
  // Lies outside 0 to 2, so InAppResultFunc adds no stars, and differs from -1, which stands for
  // no purchase.
  InAppPurchaseItemId = -2;
  SetPauseCheck(false);
  BeginBusy();
  store->BuyItem("InAppProductConsumableTest", gameObject(),
                 [self = Weak<ScriptPopupShopLite>(this)](PaymentResult r) {
                   if (ScriptPopupShopLite* shop = self.Get()) shop->InAppResultFunc(r);
                 });
}

void ScriptPopupShopLite::ShopDetail_Cash_Remove_AD() {
  StoreManager* store = G::Store();
  if (!Ready() || Busy() || !store) return;
  store->BuyItem("InAppProductNonConsumableTest", gameObject(), [](PaymentResult) {});
}

Task ScriptPopupShopLite::ProcessShowLoading(GameObject* parent) {
  const std::function<void()> close = PopupLoading(parent);
  co_await WaitRealSeconds{2};
  if (close) close();
}

void ScriptPopupShopLite::Close() {
  // m_buying is kept apart from the m_busy count, so both have to be clear before the popup may
  // go.
  if (!Ready() || Busy() || m_buying) return;
  LogInfo("상점라이트 닫기 요청");
  PopupController::Close();
}

}  // namespace sixfold
