// The mailbox: the first 20 mails the server keeps for the player (messages, visit notices and mails with
// attachments); a row opens the mail's detail, which shows its text and attachments and receives them, opens
// its link or deletes it. The list also receives every mail at once and deletes the read ones. The server
// grants the attachments; the client asks, shows the answer and refreshes the wallet.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/dates.h"
#include "community/mail/mail_text.h"
#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;
class ScrollView;

class ScriptPopupMail : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupMail)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupMail";
  static constexpr const char* kDetailTemplate = "Prefabs/Popup/PopupMailDetail";
  using ROW_TYPE = MailKind;

  struct item_obj {
    ROW_TYPE type = ROW_TYPE::ITEM;
    std::string mail_id;
    DateTime date;
    bool is_new = false;
    std::string sender_id, sender_nick, title, text, attach;
  };

  void Start() override;
  void Update() override;
  void LoadMailList(int32_t start, int32_t length);
  void Click_ViewDetail(GameObject* row);
  void Click_Mail_ReceiveAll();
  void Click_ReadMail_Remove();
  void ClickClose() { Close(); }
  // False, sending nothing, when the list holds no row for the mail.
  bool MailRemove(const std::string& mailId);
  void CallBack(const std::string& key);
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Event(int32_t type, MSG_paser* message) override;

  std::vector<std::pair<std::string, GameObject*>> m_dicRow;  // row name to row, in list order
  std::map<std::string, item_obj> m_dicProduct;
  int32_t m_mail_length = 20;
  int32_t m_mail_full = 0;
  std::string m_click_mail_id;
  bool m_tableRepaint = false;
  GameObject* m_table = nullptr;
  ScrollView* m_scroll = nullptr;
  Label* m_status = nullptr;  // loading, empty and offline looks

 private:
  void Rebuild(MSG_paser& reply);
  void DeleteReadMails();
  void RemoveRow(const std::string& name);
  void ShowAnswer(const std::string& title, const std::string& text, const std::string& key);
  void ShowReceiveAllMarksAgain();
  // One MAIL_GET at a time: a second would open its detail with the first one's id.
  bool m_detailAsked = false;
  // The new marks that "receive all" hid while its answer is awaited; a row may be deleted meanwhile.
  std::vector<Weak<GameObject>> m_receiveAllHidden;
};

class ScriptPopupMailDetail : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupMailDetail)

  void MailDetail_Init(ScriptPopupMail* list, const std::string& mailId, MSG_paser& reply);
  void Update() override;
  void SetLayout();
  void Click_Receive();
  void Click_Delete();
  void Click_Link();
  void ClickClose() { Close(); }
  void CallBack(const std::string& key);
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Event(int32_t type, MSG_paser* message) override;

  Weak<ScriptPopupMail> m_mail_list;
  ScriptPopupMail::item_obj m_mail_detail;
  std::vector<std::pair<std::string, std::string>> m_dicAttach;
  bool m_isNeedLayout = false;
  bool m_hasLink = false, m_hasBanner = false, m_hasItems = false;
  bool m_isRankReward = false;
  std::shared_ptr<struct WebPicture> m_banner;

 private:
  void Build();
  friend Task BannerDownload(Weak<ScriptPopupMailDetail> self, std::string url);
  GameObject* m_content = nullptr;
};

void RegisterMailTemplates();

}  // namespace sixfold
