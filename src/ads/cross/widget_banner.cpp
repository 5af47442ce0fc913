/*
 * Asks the server for the small event banners and turns its answer into a row of tappable
 * pictures. Start sends the request, Event receives the answer and starts Build, and Build adds
 * the rows and loads their pictures one after another. Changes to the rows only raise a flag, and
 * Update lays the list out. Pictures are shared between strips by address, while links belong to
 * the strip and are found by row name.
 */
#include "ads/cross/widget_banner.h"

#include "ads/cross/popup_banner_big.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "net/client/net_st.h"
#include "platform/device.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace sixfold {

// A function-local static is created on the first call, so the initialiser at the end of the file
// can already use it during static initialisation.
std::map<std::string, std::shared_ptr<WebPicture>>& WidgetBanner::Pictures() {
  static std::map<std::string, std::shared_ptr<WebPicture>> pictures;
  return pictures;
}

void WidgetBanner::Start() {
  Net_ST::I().Call_PublicValue(this, "event_urls|small");
  LogInfo("[스몰 배너 콜]");
}

void WidgetBanner::Event(int32_t type, MSG_paser* message) {
  if (m_released) return;  // a late answer finds nothing to fill
  // Other message types, and a missing message, go to the common handler, which takes a reference
  // and so gets an empty message in place of null.
  if (type != int32_t(MSG_TYPE::PUBLIC_VALUE) || !message) {
    MSG_paser empty;
    STM::I().Default_Event(this, gameObject(), type, message ? *message : empty);
    return;
  }
  // A second answer replaces the build in progress; two running at once would both add rows to the
  // same list.
  m_build.Stop();
  m_build = StartTask(Build(*message));
}

// Takes the reply by value, so the coroutine keeps its own copy across its waits.
Task WidgetBanner::Build(MSG_paser reply) {
  LogInfo("[URLs]:{}", reply.GetText());
  if (reply.NextToken() != "event_urls") LogError("네트워크 에러 event_urls: 원하지않는값 전달");
  const auto banners = ScriptPopupBannerBig::ReadBanners(reply);
  m_dicProduct.clear();
  if (!m_list.table) co_return;
  for (const auto& row : m_list.table->children()) row->Destroy();
  m_tableRepaint = true;
  for (size_t i = 0; i < banners.size(); ++i) {
    const std::string name = "Item_" + std::to_string(i);
    GameObject* row =
        AddRow(m_list, name, {kRowHeight * 4, kRowHeight}, Delegate::Bound("Click_URL", this, [this, name] {
                 // The row is looked up by name at the tap, so no row pointer is kept in the
                 // handler.
                 if (m_list.table) Click_URL(m_list.table->Find(name));
               }));
    // Stored before the wait below, so the link is there by the time the row shows.
    m_dicProduct.emplace(name, banners[i].m_link_move);
    co_await TextureLoad(Weak<GameObject>(row), banners[i].m_link_img);
  }
}

void WidgetBanner::Show(GameObject* row, const std::shared_ptr<WebPicture>& picture) {
  // The height check also guards the division below. A 600 by 150 picture becomes 92 * 600 / 150 =
  // 368 wide and 92 high, with a frame of 376 by 100.
  if (!row || !picture || picture->height <= 0) return;
  // As high as the strip, as wide as the picture asks.
  const Vec2 size{kRowHeight * float(picture->width) / float(picture->height), kRowHeight};
  if (GameObject* poster = row->Find("poster"))
    if (auto* widget = poster->GetComponent<TextureWidget>())
      widget->texture = picture->Texture(), widget->size = size;
  if (GameObject* frame = row->Find("Frame"))
    if (auto* sprite = frame->GetComponent<Sprite>()) sprite->size = size + Vec2{8, 8};
  AddTouchArea(row, size);
  row->SetActive(true);
  m_tableRepaint = true;
}

Task WidgetBanner::TextureLoad(Weak<GameObject> row, std::string address) {
  if (address.empty()) co_return;
  if (const auto it = Pictures().find(address); it != Pictures().end()) {
    Show(row.Get(), it->second);
    co_return;
  }
  // The callback shares ownership of this slot, so it still has somewhere to write if the
  // coroutine is stopped during the download.
  auto picture = std::make_shared<std::shared_ptr<WebPicture>>();
  co_await STM::Load_Texture(address, [picture](STM::Texture2DResult& r) { *picture = r.m_texture; });
  if (!*picture) co_return;  // the row stays hidden; the next banner loads
  // Only loaded pictures are kept, so a failed address is tried again by the next build.
  Pictures().emplace(address, *picture);
  Show(row.Get(), *picture);
  co_await WaitEndOfFrame{};
}

void WidgetBanner::Update() {
  if (!m_tableRepaint) return;
  // Several changes within one frame cost a single layout.
  m_tableRepaint = false;
  Relayout(m_list);
}

void WidgetBanner::Click_URL(GameObject* row) {
  if (!row) return;
  const auto it = m_dicProduct.find(row->name());
  if (it == m_dicProduct.end() || it->second.empty()) return;  // an empty link does nothing
  Device::OpenURL(it->second);
}

void WidgetBanner::Release() {
  // Set first so that a later answer cannot start a new build; the running one stops before the
  // list it fills is dropped.
  m_released = true;
  m_build.Stop();
  m_list = {};
  m_dicProduct.clear();
  m_tableRepaint = false;
  SetEnabled(false);
}

WidgetBanner* AddEventStrip(GameObject* parent, Vec2 at, Vec2 size, int depth) {
  GameObject* holder = parent->AddChild("EventStrip");
  auto* strip = holder->AddComponent<WidgetBanner>();
  strip->m_list = AddRowList(holder, "List", at, size, WidgetBanner::kRowHeight * 4 + 16, true, depth);
  return strip;
}

namespace {
// A fresh start has downloaded nothing yet.
[[maybe_unused]] const bool kFreshKept = (KeepInitialValues(WidgetBanner::Pictures()), true);
}  // namespace

}  // namespace sixfold
