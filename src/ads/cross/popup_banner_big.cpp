/*
 * Shows the server's event banners one at a time. Start builds the card, holds back the
 * advertising banner and asks for the list. Event filters the reply into m_dicProduct, which keeps
 * the order, and eventImage, which keeps the contents, and starts one picture load per banner.
 * Update copies the banner at m_showNum to the widgets each frame, so a late picture appears by
 * itself. Close steps to the next banner and really closes only on the last one.
 */
#include "ads/cross/popup_banner_big.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "ads/banner_ad.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"
#include "net/client/net_st.h"
#include "platform/device.h"
#include "platform/g.h"
#include "ui/hub/stm.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"
#include "widgets/tween.h"

namespace sixfold {
namespace {

CustomBannerAd* Banner() { return AdsManager::Live() ? AdsManager::Live()->BannerAd() : nullptr; }

// Compared as text with the saved BIG_BANNER_OFFTIME, so a hide list counts only while these eight
// characters stay the same.
std::string Today() { return DateTime::Now().Compact().substr(0, 8); }

}  // namespace

std::vector<ScriptPopupBannerBig::Obj_banner> ScriptPopupBannerBig::ReadBanners(MSG_paser& reply) {
  std::vector<Obj_banner> banners;
  const auto count = ParseInt(reply.NextToken());
  if (!count || *count <= 0) return banners;
  // The end is tested before each group of three, so a count of 3 with text for two gives two
  // banners.
  for (int i = 0; i < *count && !reply.AtEnd(); ++i) {
    Obj_banner b;
    b.m_link_title = reply.NextToken();
    b.m_link_img = reply.NextToken();
    b.m_link_move = reply.NextToken();
    banners.push_back(std::move(b));
  }
  return banners;
}

void ScriptPopupBannerBig::Init_Callback(Component* sender, const std::string& method,
                                         const std::string& returnText) {
  // Without a sender or a method no reply is set up. The sender is held weakly, as it may go
  // before the popup does.
  if (!sender || method.empty()) return;
  m_Callback_return = returnText;
  m_Callback_Btn = {Weak<Component>(sender), method};
}

void ScriptPopupBannerBig::Start() {
  Build();
  // The flag remembers that a hide request was made, so that OnDestroy returns exactly that one.
  if (CustomBannerAd* banner = Banner()) banner->SetViewStateRef(false), m_bannerHeld = true;
  // The hidden list first: offline, the answer comes within the request.
  if (Net_ST::LOADTEXT("BIG_BANNER_OFFTIME", "0") == Today())
    for (std::string& address : Split(Net_ST::LOADTEXT("BIG_BANNER_OFFLIST", ""), ','))
      if (!address.empty()) m_ignoreList.push_back(std::move(address));
  Net_ST::I().Call_PublicValue(
      this,
      std::string("event_urls|") + (DeviceFacts::platform == Platform::IPhone ? "big_apple" : "big_google"));
}

void ScriptPopupBannerBig::OnDestroy() {
  // Start may not have run, or may have found no banner. Releasing a request that was never made
  // would push the banner's count too high.
  if (m_bannerHeld)
    if (CustomBannerAd* banner = Banner()) banner->SetViewStateRef(true);
  m_bannerHeld = false;
}

void ScriptPopupBannerBig::Event(int32_t type, MSG_paser* message) {
  if (type != int32_t(MSG_TYPE::PUBLIC_VALUE) || !message) {
    // The default handler takes a reference, so a missing message is replaced by an empty one.
    MSG_paser empty;
    STM::I().Default_Event(this, gameObject(), type, message ? *message : empty);
    m_UI_SATATE = READY_TOUCH;
    return;
  }
  // The read position is clamped to the text, since substr throws when it starts beyond the end.
  LogInfo("[URLs]:{}", message->Text.substr(
                           size_t(std::clamp<int32_t>(message->seek_new, 0, int32_t(message->Text.size())))));
  // This also consumes the first token, which leaves the reader at the count that ReadBanners
  // expects. A wrong name is only logged, and reading goes on.
  if (message->NextToken() != "event_urls") LogError("네트워크 에러 event_urls: 원하지않는값 전달");
  for (Obj_banner& b : ReadBanners(*message)) {
    if (std::find(m_ignoreList.begin(), m_ignoreList.end(), b.m_link_img) != m_ignoreList.end()) continue;
    if (eventImage.count(b.m_link_img)) continue;  // one address, one banner
    // Copied because the entry, address included, is moved into the map below, and the load still
    // needs the key.
    const std::string address = b.m_link_img;
    m_dicProduct.push_back(address);
    eventImage[address] = std::move(b);
    StartTask(LoadPicture(address));
  }
  // Nothing to show: the popup closes at once, in its next frame (the answer may come before it has started).
  if (m_dicProduct.empty()) m_closeAtOnce = true;
}

Task ScriptPopupBannerBig::LoadPicture(std::string address) {
  if (address.empty()) co_return;
  auto picture = std::make_shared<std::shared_ptr<WebPicture>>();
  co_await STM::Load_Texture(address, [picture](STM::Texture2DResult& r) { *picture = r.m_texture; });
  // Looked up again after the wait instead of keeping a reference across it. If no picture came,
  // m_banner stays null and the bell card remains.
  if (auto it = eventImage.find(address); it != eventImage.end()) it->second.m_banner = *picture;
  co_await WaitFrame{};
}

// Null before the reply and when nothing is left to show. The pointer leads into eventImage and
// holds as long as that entry is not erased.
const ScriptPopupBannerBig::Obj_banner* ScriptPopupBannerBig::Shown() const {
  if (m_showNum >= m_dicProduct.size()) return nullptr;
  const auto it = eventImage.find(m_dicProduct[m_showNum]);
  return it == eventImage.end() ? nullptr : &it->second;
}

void ScriptPopupBannerBig::Update() {
  if (m_closeAtOnce) {
    // Cleared before Close, so the request is made once.
    m_closeAtOnce = false;
    m_UI_SATATE = READY_TOUCH;
    Close();
    return;
  }
  PopupController::Update();
  const Obj_banner* shown = Shown();
  if (m_hideButton) m_hideButton->SetActive(shown != nullptr);
  if (!shown) return;
  // The text is set only when it differs, not on every frame.
  if (m_label_title && m_label_title->text() != shown->m_link_title)
    m_label_title->SetText(shown->m_link_title);
  if (m_label_noPicture && m_label_noPicture->text() != shown->m_link_title)
    m_label_noPicture->SetText(shown->m_link_title);
  const WebPicture* picture = shown->m_banner.get();
  // Compares the picture objects themselves: null becomes non-null when the load ends, and that
  // single change updates the poster.
  if (m_texture_poster && picture != m_posterShown) {
    m_texture_poster->texture = picture ? shown->m_banner->Texture() : nullptr;
    m_texture_poster->gameObject()->SetActive(picture != nullptr);
    m_posterShown = picture;
  }
  if (m_noPicture) m_noPicture->SetActive(picture == nullptr);
}

void ScriptPopupBannerBig::Close() {
  if (!Ready()) return;
  // With three banners the first two calls move m_showNum from 0 to 1 and 2, and the third closes
  // the popup.
  if (m_showNum + 1 < m_dicProduct.size()) {
    ++m_showNum;
    // The next banner's picture replaces the old one at once, or shows nothing until it has come.
    m_posterShown = nullptr;
    if (m_texture_poster)
      m_texture_poster->texture = nullptr, m_texture_poster->gameObject()->SetActive(false);
    if (const Obj_banner* next = Shown(); next && m_label_title) m_label_title->SetText(next->m_link_title);
    return;
  }
  LogInfo("빅배너 닫기 요청");
  // A popup that closes while its shade still fades in must not fade back in: it would never be destroyed.
  if (m_shadeFadeIn) m_shadeFadeIn->SetEnabled(false);
  PopupController::Close();
}

// The opener hears only once the closing has ended, not when a banner is stepped past.
void ScriptPopupBannerBig::OnClosingEnded() { m_Callback_Btn.Deliver(m_Callback_return); }

void ScriptPopupBannerBig::Click_URL() {
  const Obj_banner* shown = Shown();
  if (!shown || shown->m_link_move.empty()) return;
  Net_ST::I().Call_LogAdd(this, "크로스마케팅-전면배너", 1);
  Device::OpenURL(shown->m_link_move);
}

void ScriptPopupBannerBig::Click_OffView() {
  const Obj_banner* shown = Shown();
  if (!shown || !Ready() || m_hiding) return;
  // Blocks further presses until CloseSoon has run, so one press cannot hide two banners.
  m_hiding = true;
  if (std::find(m_ignoreList.begin(), m_ignoreList.end(), shown->m_link_img) == m_ignoreList.end())
    m_ignoreList.push_back(shown->m_link_img);
  // The whole list is written. It already holds what Start read for the same day, so earlier
  // choices are kept, while a list from another day was not read and is replaced.
  Net_ST::SAVETEXT("BIG_BANNER_OFFLIST", Join(m_ignoreList, ","));
  Net_ST::SAVETEXT("BIG_BANNER_OFFTIME", Today());
  StartTask(CloseSoon());
}

Task ScriptPopupBannerBig::CloseSoon() {
  co_await WaitRealSeconds{0.3};
  // Cleared before Close, which may only move on to the next banner; that one must be hideable
  // too.
  m_hiding = false;
  Close();
}

GameObject* PopupBannerBig(Component* sender, GameObject* parent, const std::string& method,
                           const std::string& returnText) {
  return STM::I().PlacePopup(ScriptPopupBannerBig::kTemplate, parent, {0, 0, -1}, 10, [&](GameObject* popup) {
    if (auto* big = popup->GetComponent<ScriptPopupBannerBig>())
      big->Init_Callback(sender, method, returnText);
  });
}

}  // namespace sixfold
