/*
 * Keeps the server's list in two stored texts, its version and its body, and turns the body into
 * rows and links. Refresh writes both texts and Stored reads the body back through Parse, so the
 * two sides meet only in that storage. A screen therefore awaits Refresh, looks at its flag and
 * then calls Stored. Click gets its address from Link, which adds Referrer's text to market links.
 */
#include "ads/offer_wall.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"
#include "net/client/net_st.h"
#include "platform/device.h"
#include "platform/g.h"
#include "ui/hub/stm.h"

namespace sixfold::offer_wall {
namespace {

using QueueObj = Net_ST::QueueObj;

std::string Lower(std::string text) {
  // std::tolower takes values in the unsigned char range, so a negative char, such as a UTF-8
  // byte, is cast first.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string StoreWord() {
  switch (DeviceFacts::platform) {
    case Platform::IPhone: return "apple";
    case Platform::Android: return "google";
    default: return "";
  }
}

}  // namespace

Task Refresh(Weak<Component> screen, GameObject* errorParent, std::shared_ptr<bool> build) {
  *build = true;
  Net_ST& net = Net_ST::I();
  if (!net.IsConnect()) {
    if (DeviceFacts::IsTestBuild()) STM::I().ShowToast(STM::I().Trans("[오프라인] 기존의 리스트 불러오기"));
    co_return;
  }
  auto versionSender = std::make_shared<ScriptNet>();
  auto reply = std::make_shared<QueueObj>();
  net.OfferWall_ver(versionSender.get());
  co_await net.Receive_Task(versionSender.get(), reply);
  std::string version;
  if (reply->m_msg_receive) {
    reply->m_msg_receive->Skip(1);
    version = reply->m_msg_receive->NextToken();
  }
  // An unchanged version ends here with the flag still true, so the screen builds its rows from
  // the stored list.
  if (version == Net_ST::LOADTEXT("OFFERWALL_VER", "")) co_return;
  // The list has a sender of its own: a late answer to the version cannot be taken for it.
  auto listSender = std::make_shared<ScriptNet>();
  auto list = std::make_shared<QueueObj>();
  net.OfferWall_list(listSender.get(), StoreWord());
  co_await net.Receive_Task(listSender.get(), list);
  if (list->IsError != QueueObj::ERR_TYPE::NONE || !list->m_msg_receive) {
    LogError("네트워크 에러 Check_List_0: {}[{}]", list->m_netType, list->m_msg_send);
    MSG_paser empty;
    // Resolved only after the waits, since the screen may have closed meanwhile; the error is then
    // not shown, but the flag still turns false.
    Component* owner = screen.Get();
    if (owner)
      STM::I().Default_Event(owner, errorParent, list->m_netType,
                             list->m_msg_receive ? *list->m_msg_receive : empty);
    *build = false;
    co_return;
  }
  MSG_paser& parser = *list->m_msg_receive;
  parser.Skip(1);
  // Saved only once the list has come: a failed fetch leaves the old version stored, so a later
  // refresh still sees the difference and asks again.
  Net_ST::SAVETEXT("OFFERWALL_VER", version);
  Net_ST::SAVETEXT("OFFERWALL_LIST", parser.GetText());
}

std::vector<OfferWallEntry> Parse(const std::string& text) {
  std::vector<OfferWallEntry> entries;
  MSG_paser parser(text);
  const auto count = ParseInt(parser.NextToken());
  if (!count || *count <= 0) return entries;
  for (int i = 0; i < *count && !parser.AtEnd(); ++i) {
    OfferWallEntry entry;
    parser.Skip(1);
    entry.product = parser.NextToken();
    parser.Skip(1);
    entry.image = parser.NextToken();
    parser.Skip(1);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<OfferWallEntry> Stored() { return Parse(Net_ST::LOADTEXT("OFFERWALL_LIST", "")); }

std::string Variant(const std::string& image, const std::string& suffix) {
  const size_t dot = image.rfind('.');
  const size_t slash = image.rfind('/');
  // A last dot that stands before the last slash belongs to a folder or host: "v1.2/pic" gives
  // nothing, while "a/pic.png" with "_i" gives "a/pic_i.png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return image.substr(0, dot) + suffix + image.substr(dot);
}

std::string Referrer() {
  const BuildSettings* build = G::BuildSettings();
  return "ow_" + (build ? build->UrlEncodedProductName() : std::string());
}

std::string Link(const std::string& product) {
  const std::string lower = Lower(product);
  // Tested before the web address, so an "http" text that contains the word, in any letter case,
  // leads nowhere too.
  if (product.empty() || lower.find("comingsoon") != std::string::npos) return "";
  if (product.size() >= 4 && lower.starts_with("http")) return product;
  if (DeviceFacts::platform == Platform::IPhone) return kAppStorePage + product;
  return "market://details?id=" + product + "&referrer=" + Referrer();
}

void Click(Net_Event* sender, const std::string& product, const std::string& logLabel) {
  const std::string link = Link(product);
  // Leaving before the log call keeps taps on rows without a link out of the click log.
  if (link.empty()) return;
  if (!logLabel.empty()) Net_ST::I().Call_LogAdd(sender, logLabel, 1);
  Device::OpenURL(link);
}

}  // namespace sixfold::offer_wall
