/*
 * Asks the server for the mails, turns the reply into rows, and opens, receives or deletes mails
 * on the player's clicks. Each request names its popup as the sender and that popup's Event
 * handles the reply, while question popups answer through OnMessage to CallBack. In the list a
 * row's name, such as "Item_3", ties the object in m_dicRow to its data in m_dicProduct, so both
 * must change together. The detail reads one MAIL_GET reply in MailDetail_Init and is redrawn
 * whole by Build; its deletion goes through the list that opened it.
 */
#include "community/mail/popup_mail.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/log.h"
#include "base/text.h"
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "platform/device.h"
#include "platform/web_picture.h"
#include "ui/hub/stm.h"
#include "ui/popups/wait_failed.h"
#include "widgets/label.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "widgets/widget.h"

namespace sixfold {

// The layouts, beside this file.
GameObject* BuildMailRow(GameObject* table, ScriptPopupMail& popup, MailKind kind);
// The returned object is kept by ScriptPopupMailDetail::Build, which destroys it before asking for
// the next one.
GameObject* BuildMailDetailContent(ScriptPopupMailDetail& detail, GameObject* card);

namespace {

// Handed to PopupYesNo and expected back as the argument of CallBack, which compares only the part
// before the first "|".
constexpr const char* kDeleteReadKey = "ok_읽은메일지운다";
constexpr const char* kDeleteKey = "ok_메일지운다";

// The title as the player reads it: the weekly ranking reward by what it is, and the game's own titles (the
// coupons', the welcome mails') in the player's language; a title the text table lacks shows as written.
std::string ShownTitle(std::string_view field) {
  if (field == "$@#__Rank~Mail__!%&") return STM::I().Trans("지난 주 랭킹 보상");
  return STM::I().Trans(TitleOfField(field));
}

// "yyyy-MM-dd-HH-mm".
DateTime ParseSent(const std::string& text) {
  // Parts that are no integer are left out of n, so a month of "x" leaves four numbers and is
  // refused. The size tests must stand before n[1] and n[2] are read. Only month and day are
  // range-checked here; hour and minute go on as they are.
  const std::vector<std::string> parts = Split(text, '-');
  std::vector<int> n;
  for (const std::string& p : parts)
    if (const auto v = ParseInt(p)) n.push_back(*v);
  if (parts.size() != 5 || n.size() != 5 || n[1] < 1 || n[1] > 12 || n[2] < 1 || n[2] > 31)
    throw std::invalid_argument("a sent time that does not read: \"" + text + "\"");
  return DateTime::FromParts(n[0], n[1], n[2], n[3], n[4]);
}

// Reads "True" and "true" alike. Anything else, an empty token included, throws, which ends the
// list at that mail in Rebuild.
bool ParseFlag(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  throw std::invalid_argument("a new flag that is no boolean: \"" + text + "\"");
}

// Null when the object, the named child or its Label is missing, so a row layout may leave a label
// out and callers test the result.
Label* LabelIn(GameObject* o, const char* name) {
  GameObject* child = o ? o->FindDeep(name) : nullptr;
  return child ? child->GetComponent<Label>() : nullptr;
}

}  // namespace

// --- the list

void ScriptPopupMail::Start() {
  // CREATED holds until the shade has faded in or a reply handled by Event makes the popup ready,
  // whichever comes first.
  m_UI_SATATE = CREATED;
  if (m_table)
    if (auto* clip = m_table->parent()->parent()->GetComponent<Panel>())
      if (auto* own = gameObject()->GetComponent<Panel>()) clip->depth = own->depth + 1;
  LoadMailList(0, 20);
}

void ScriptPopupMail::Update() {
  // Changes to the rows only set the flag, so deleting several mails in one go costs one
  // repositioning. The content height counts 112 for each row: 20 rows make 2240.
  if (m_tableRepaint && m_table) {
    m_tableRepaint = false;
    if (auto* grid = m_table->GetComponent<Grid>()) grid->Reposition();
    if (m_scroll) {
      m_scroll->contentSize = {0, float(m_table->ChildCount()) * 112.f};
      m_scroll->ResetPosition();
    }
  }
  // A missing fade counts as finished. The list is asked for again here only if no reply has made
  // the popup ready since Start.
  if (m_UI_SATATE == CREATED && (!m_shadeFadeIn || !m_shadeFadeIn->enabled())) {
    m_UI_SATATE = READY_TOUCH;
    LoadMailList(0, 20);
    return;
  }
  PopupController::Update();
}

void ScriptPopupMail::LoadMailList(int32_t start, int32_t length) {
  m_mail_length = length;
  // The status text shows only while there are no rows, so reloading a filled list does not cover
  // it. Rebuild or a failure replaces the text later.
  if (m_status && m_dicRow.empty()) {
    m_status->SetText(STM::I().Trans(Net_ST::I().IsConnect() ? "불러오는 중..."
                                                             : "오프라인 중에는 메일을 볼 수 없습니다."));
    m_status->gameObject()->SetActive(true);
  }
  Net_ST::I().Call_MailList(this, start, length);
}

// Replaces the whole list with the mails in the reply. Rows and data are cleared before anything
// is parsed, so an unreadable reply leaves an empty list with the "no mails" text rather than the
// old rows.
void ScriptPopupMail::Rebuild(MSG_paser& reply) {
  m_dicProduct.clear();
  for (auto& [name, row] : m_dicRow) row->Destroy();
  m_dicRow.clear();
  // These marks belong to the rows just destroyed, so there is nothing left to show again.
  m_receiveAllHidden.clear();
  m_tableRepaint = true;
  int32_t shown = 0;
  try {
    const auto total = ParseInt(reply.NextToken());
    if (!total) throw std::invalid_argument("the number of mails is no integer");
    m_mail_full = *total;
    // The total may exceed what was asked for: with 35 mails and a length of 20, 20 rows are read,
    // while m_mail_full keeps 35.
    const int32_t rows = std::min(*total, m_mail_length);
    for (int32_t i = 0; i < rows; ++i) {
      try {
        item_obj mail;
        // The tokens come in a fixed order: id, sent time, new flag, sender id, sender name, title
        // field, attachments. Reading one more or one fewer would shift every mail after it.
        mail.mail_id = reply.NextToken();
        if (mail.mail_id.empty()) break;
        mail.date = ParseSent(reply.NextToken());
        mail.is_new = ParseFlag(reply.NextToken());
        mail.sender_id = reply.NextToken();
        mail.sender_nick = reply.NextToken();
        const std::string field = reply.NextToken();
        mail.attach = std::string(Trim(reply.NextToken()));
        mail.type = KindOfTitleField(field);
        if (mail.type == MailKind::ITEM && !HasKindLetter(field))
          LogWarning("경고: [{}] 메일의 타이틀이 타입구분 지정자가 빠져있음", TitleOfField(field));
        mail.title = ShownTitle(field);
        // Built only after all the mail's fields have parsed, so a mail that does not read leaves
        // no half-filled row in the table.
        GameObject* row = BuildMailRow(m_table, *this, mail.type);
        const std::string name = "Item_" + std::to_string(i);
        // Click_ViewDetail gets only the row object and finds the mail by this name.
        row->SetName(name);
        if (Label* date = LabelIn(row, "Label_수신일자"))
          date->SetText(
              fmt::format("{:04}/{:02}/{:02}", mail.date.Year(), mail.date.Month(), mail.date.Day()));
        if (GameObject* mark = row->FindDeep("Sprite_새메일")) mark->SetActive(mail.is_new);
        if (GameObject* open = row->FindDeep("Button_확인"))
          if (auto* sprite = open->GetComponent<Sprite>()) sprite->color.a = mail.is_new ? 1.f : 0.5f;
        // A visit notice shows no title of its own in the row; the title is still kept in the
        // mail's data.
        if (Label* title = LabelIn(row, "Label_타이틀"))
          title->SetText(mail.type == MailKind::VISIT ? "" : mail.title);
        if (Label* sender = LabelIn(row, "Label_발송자")) sender->SetText(mail.sender_nick);
        row->SetActive(true);
        m_dicRow.push_back({name, row});
        m_dicProduct.emplace(name, mail);
        ++shown;
      } catch (const std::exception& e) {
        LogWarning("ScriptPopupMail.파싱 [{}]열 에러:{}", i, e.what());
        // A failure may leave the reader in the middle of a mail, where the next token is no
        // longer an id. The loop therefore stops, and the rows read so far stay.
        break;
      }
    }
  } catch (const std::exception& e) {
    LogWarning("ScriptPopupMail: {}", e.what());
  }
  if (m_status) {
    m_status->SetText(STM::I().Trans("메일이 없습니다."));
    m_status->gameObject()->SetActive(shown == 0);
  }
}

// Asks for the mail's text; the detail opens when MAIL_GET arrives. Further clicks are ignored
// until Event clears m_detailAsked, on the reply or on a message that lands in its default case.
void ScriptPopupMail::Click_ViewDetail(GameObject* row) {
  if (!Ready() || !row || m_detailAsked) return;
  const auto it = m_dicProduct.find(row->name());
  if (it == m_dicProduct.end()) return;
  m_click_mail_id = it->second.mail_id;
  m_detailAsked = true;
  // Opening a mail reads it, unless it holds goods: those stay new until received, so that deleting the read
  // mails never throws them away.
  if (!HoldsGoods(it->second.attach)) {
    if (GameObject* mark = row->FindDeep("Sprite_새메일")) mark->SetActive(false);
    if (GameObject* open = row->FindDeep("Button_확인"))
      if (auto* sprite = open->GetComponent<Sprite>()) sprite->color.a = 0.5f;
  }
  Net_ST::I().Call_MailGet(this, m_click_mail_id);
}

// Asks to receive every listed mail in one request, with the ids joined as "12|15|18". The new
// marks are hidden at once, before the answer, and remembered in case the request is refused.
void ScriptPopupMail::Click_Mail_ReceiveAll() {
  if (!Ready()) return;
  std::string ids;
  m_receiveAllHidden.clear();
  for (auto& [name, row] : m_dicRow) {
    const auto it = m_dicProduct.find(name);
    if (it == m_dicProduct.end()) {
      LogWarning("ok_모두받기 에러:{}", name);
      continue;
    }
    // Only marks that were showing are remembered: bringing back the others would turn mails
    // already read into new ones.
    if (GameObject* mark = row->FindDeep("Sprite_새메일"); mark && mark->activeSelf()) {
      mark->SetActive(false);
      m_receiveAllHidden.push_back(mark);
    }
    ids += (ids.empty() ? "" : "|") + it->second.mail_id;
  }
  Net_ST::I().Call_MailRead(this, ids);
}

void ScriptPopupMail::ShowReceiveAllMarksAgain() {
  for (const Weak<GameObject>& mark : m_receiveAllHidden)
    if (GameObject* alive = mark.Get()) alive->SetActive(true);
  m_receiveAllHidden.clear();
}

void ScriptPopupMail::Click_ReadMail_Remove() {
  if (!Ready()) return;
  STM& hub = STM::I();
  hub.PopupYesNo(this, gameObject(), hub.Trans("메일 삭제 경고"), hub.Trans("읽은 메일을 삭제 하시겠습니까?"),
                 "CallBack", kDeleteReadKey, "", "");
}

void ScriptPopupMail::RemoveRow(const std::string& name) {
  for (auto it = m_dicRow.begin(); it != m_dicRow.end(); ++it)
    if (it->first == name) {
      it->second->Destroy();
      // Erasing invalidates the iterator, so the loop must end here.
      m_dicRow.erase(it);
      break;
    }
  m_dicProduct.erase(name);
  m_tableRepaint = true;
}

// Deletes the mails whose new mark is hidden; a row without a mark counts as read too. The rows go
// at once, without waiting for the server's MAIL_DEL.
void ScriptPopupMail::DeleteReadMails() {
  std::string ids;
  std::vector<std::string> gone;
  for (auto& [name, row] : m_dicRow) {
    GameObject* mark = row->FindDeep("Sprite_새메일");
    if (mark && mark->activeSelf()) continue;
    const auto it = m_dicProduct.find(name);
    if (it == m_dicProduct.end()) {
      LogWarning("ok_읽은메일지운다 에러:{}", name);
      continue;
    }
    ids += (ids.empty() ? "" : "|") + it->second.mail_id;
    // Names are collected first because RemoveRow erases from m_dicRow, which this loop is still
    // walking.
    gone.push_back(name);
  }
  for (const std::string& name : gone) RemoveRow(name);
  m_tableRepaint = true;
  Net_ST::I().Call_MailDel(this, ids);
}

bool ScriptPopupMail::MailRemove(const std::string& mailId) {
  for (auto& [name, mail] : m_dicProduct)
    if (mail.mail_id == mailId) {
      // A copy, because RemoveRow erases the map entry that owns the name. The loop variables must
      // not be used after that call, hence the return.
      const std::string row = name;
      RemoveRow(row);
      Net_ST::I().Call_MailDel(this, mailId);
      return true;
    }
  LogWarning("MailRemove: [{}] is no longer in the list", mailId);
  return false;
}

void ScriptPopupMail::ShowAnswer(const std::string& title, const std::string& text, const std::string& key) {
  STM& hub = STM::I();
  hub.PopupOk(this, gameObject(), hub.Trans(title), hub.Trans(text), "CallBack", key);
}

void ScriptPopupMail::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  // The keys of plain notices, such as "ok_수령", arrive here as well and are only logged.
  if (Split(key, '|').front() == kDeleteReadKey) DeleteReadMails();
}

bool ScriptPopupMail::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

// Handles the replies to the list's requests. The cases that break make the popup ready for
// touches again; a MAIL_READ answer other than "ok" or "fail" returns early and leaves the state
// as it was.
void ScriptPopupMail::Event(int32_t type, MSG_paser* message) {
  switch (type) {
    case int32_t(MSG_TYPE::MAIL_LIST):
      if (message) Rebuild(*message);
      break;
    case int32_t(MSG_TYPE::MAIL_GET):
      // Cleared even when the reply is empty, or no row could be opened again.
      m_detailAsked = false;
      if (message)
        STM::I().PlacePopup(kDetailTemplate, gameObject(), {0, 0, -1}, 10, [this, message](GameObject* made) {
          if (auto* detail = made->GetComponent<ScriptPopupMailDetail>())
            detail->MailDetail_Init(this, m_click_mail_id, *message);
        });
      break;
    case int32_t(MSG_TYPE::MAIL_READ): {
      const std::string answer = message ? message->NextToken() : "";
      // The marks stay hidden whatever the server answered.
      m_receiveAllHidden.clear();
      if (answer != "ok" && answer != "fail") return;
      if (answer == "ok")
        ShowAnswer("모두 받기", "메일의 데이터를 모두 받았습니다.", "ok_수령");
      else
        ShowAnswer("받기 실패", "인벤내 공간이 부족합니다.", "ok_수령실패");
      break;
    }
    case int32_t(MSG_TYPE::MAIL_DEL):
      ShowAnswer("메일 삭제", "메일이 삭제 되었습니다.", "ok_삭제");
      m_tableRepaint = true;
      break;
    default:
      // Any other message may stand in for the awaited MAIL_GET reply, so rows become clickable
      // again.
      m_detailAsked = false;
      if (EndsWaitUnanswered(type) && m_dicRow.empty()) SayLoadFailed(m_status);
      // A request the server refused outright granted nothing: the mails "receive all" asked for are still
      // new, and deleting the read mails must not take them.
      ShowReceiveAllMarksAgain();
      if (message) STM::I().Default_Event(this, gameObject(), type, *message);
      break;
  }
  m_UI_SATATE = READY_TOUCH;
}

// --- the detail

void ScriptPopupMailDetail::MailDetail_Init(ScriptPopupMail* list, const std::string& mailId,
                                            MSG_paser& reply) {
  if (mailId.empty()) return;
  // Held weakly: the list may be gone by the time the player deletes the mail.
  m_mail_list = Weak<ScriptPopupMail>(list);
  m_mail_detail.mail_id = mailId;
  m_mail_detail.is_new = false;
  try {
    // Unlike a mail in the list, this reply carries neither id nor new flag but has the text
    // before the attachments. If a field does not read, those before it are kept and the popup is
    // still built.
    m_mail_detail.date = ParseSent(reply.NextToken());
    m_mail_detail.sender_id = reply.NextToken();
    m_mail_detail.sender_nick = reply.NextToken();
    const std::string field = reply.NextToken();
    m_mail_detail.type = KindOfTitleField(field);
    m_mail_detail.title = ShownTitle(field);
    m_mail_detail.text = STM::I().Trans(reply.NextToken());
    std::string attach;
    for (char c : reply.NextToken())
      if (c != '\r' && c != '\n') attach += c;
    m_mail_detail.attach = std::string(Trim(attach));
  } catch (const std::exception& e) {
    LogWarning("MailDetail_Parsing 파싱 에러:{}", e.what());
  }
  // The first Build shows the mail at once, before its attachments are parsed. The next Update
  // runs SetLayout, which fills the flags and builds again.
  m_isNeedLayout = true;
  Build();
}

void ScriptPopupMailDetail::Update() {
  if (m_isNeedLayout) {
    m_isNeedLayout = false;
    SetLayout();
  }
  PopupController::Update();
}

// Loads the banner and redraws the detail with it. The address is taken by value because the
// coroutine outlives the loop variable in SetLayout that it comes from.
Task BannerDownload(Weak<ScriptPopupMailDetail> self, std::string url) {
  // Shared with the callback, so the result has a place to go whichever of the two ends first.
  auto picture = std::make_shared<std::shared_ptr<WebPicture>>();
  auto done = std::make_shared<bool>(false);
  co_await STM::Load_Texture(url, [picture, done](STM::Texture2DResult& result) {
    *picture = result.m_texture;
    *done = true;
  });
  // The popup may have been closed during the download, so self must be tested before it is used.
  // Without a picture the detail stays as it is.
  if (!self || !*picture) co_return;
  LogInfo("www tex : {}", (*picture)->width);
  self->m_banner = *picture;
  self->Build();
  co_await WaitFrame{};
}

void ScriptPopupMailDetail::SetLayout() {
  m_dicAttach.clear();
  // The flags are worked out afresh from the attachments, so a second run does not keep old ones.
  m_hasLink = m_hasBanner = m_hasItems = false;
  // The weekly ranking reward is received on the ranking page: here it only tells of it.
  if (m_isRankReward) return Build();
  try {
    for (const auto& [key, value] : ParseAttachments(m_mail_detail.attach)) {
      m_dicAttach.push_back({key, value});
      if (key == "url") {
        m_hasLink = true;
      } else if (key == "img") {
        m_hasBanner = true;
        // An address that MailLinkAddress refuses starts no download; m_hasBanner is set all the
        // same.
        if (const auto address = MailLinkAddress(value)) StartTask(BannerDownload(this, *address));
      } else {
        // Any key besides "url" and "img" counts as an item, which is wider than HoldsGoods:
        // "abc:1" sets this flag but is no goods there.
        m_hasItems = true;
      }
    }
  } catch (const std::exception& e) {
    LogWarning("SetLayout 에러:{}", e.what());
  }
  Build();
}

// Runs again after the layout pass, after a banner download and after a receipt, so what must
// survive belongs in the detail's fields, not in the content objects.
void ScriptPopupMailDetail::Build() {
  if (m_content) m_content->Destroy();
  m_content = BuildMailDetailContent(*this, gameObject()->Find("Card"));
}

void ScriptPopupMailDetail::Click_Receive() { Net_ST::I().Call_MailRead(this, m_mail_detail.mail_id); }

void ScriptPopupMailDetail::Click_Delete() {
  // With nothing left to receive no question is asked, and the mail takes the same path as a
  // confirmed deletion.
  if (!m_hasItems) return CallBack(kDeleteKey);
  STM& hub = STM::I();
  hub.PopupYesNo(this, gameObject(), hub.Trans("메일 삭제 경고"),
                 hub.Trans("수령하지 않은 아이템이 있습니다.\n정말 삭제 하시겠습니까?"), "CallBack",
                 kDeleteKey, "", "");
}

void ScriptPopupMailDetail::Click_Link() {
  for (const auto& [key, value] : m_dicAttach)
    if (key == "url") {
      if (const auto address = MailLinkAddress(value))
        Device::OpenURL(*address);
      else
        LogWarning("메일 링크를 열지 않음: {}", value);
      return;
    }
}

void ScriptPopupMailDetail::CallBack(const std::string& key) {
  LogInfo("CallBack: {}", key);
  if (Split(key, '|').front() != kDeleteKey) return;
  // A list rebuilt without this mail while the detail was open deletes nothing, and the detail stays.
  if (ScriptPopupMail* list = m_mail_list.Get(); list && !list->MailRemove(m_mail_detail.mail_id)) return;
  Close();
}

bool ScriptPopupMailDetail::OnMessage(std::string_view method, std::string_view argument) {
  if (method != "CallBack") return false;
  CallBack(std::string(argument));
  return true;
}

void ScriptPopupMailDetail::Event(int32_t type, MSG_paser* message) {
  if (type == int32_t(MSG_TYPE::MAIL_READ)) {
    const std::string answer = message ? message->NextToken() : "";
    STM& hub = STM::I();
    if (answer == "ok") {
      // Cleared before Build so the new content reflects the receipt; Click_Delete then stops
      // warning about unreceived items. After "fail" the flag stays set and the player can try
      // again.
      m_hasItems = false;
      Build();
      hub.PopupOk(this, gameObject(), hub.Trans("첨부 아이템 수령"), hub.Trans("아이템을 수령하였습니다."),
                  "CallBack", "ok_수령");
    } else if (answer == "fail") {
      hub.PopupOk(this, gameObject(), hub.Trans("아이템 수령 실패"),
                  hub.Trans("아이템을 수령할 공간이\r\n 부족합니다."), "CallBack", "ok_수령실패");
    }
    return;
  }
  if (message) STM::I().Default_Event(this, gameObject(), type, *message);
  m_UI_SATATE = READY_TOUCH;
}

}  // namespace sixfold
