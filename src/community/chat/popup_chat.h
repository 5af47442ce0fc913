// The chat all players share: the popup shows the recent history with the age of each line, sends the
// player's lines and reports another player's line; the one-line widget on a screen shows the newest line
// and opens the popup when touched. Lines appear when the server pushes them, the player's own included.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/dates.h"
#include "community/social/social_list.h"
#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;
class TextInput;

class ScriptPopupChat : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupChat)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupChat";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Event(int32_t type, MSG_paser* message) override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void CallBack(const std::string& key);

  void SendMsg();
  void SendBlock(GameObject* row);
  void ClickClose() { Close(); }

  // The age of a line: the number and its unit ("분 지남", "시간 지남", "일 지남").
  static std::pair<std::string, std::string> AgeText(double minutes);

  TextInput* m_input = nullptr;
  SocialList m_list;
  std::map<GameObject*, std::string> m_dic_Items;  // row: nickname, "|" and text
  std::map<GameObject*, DateTime> m_dic_Items_time;
  std::string m_block_nick, m_block_text;
  // The line sent last while its answer is awaited.
  std::optional<std::string> m_unanswered;
  int m_tableRepaint = 0;

 private:
  void Build();
  void Add_Row(const std::string& nick, const std::string& text, const std::string* utcTime);
  void Retime_Row(GameObject* row);
  void ReadHistory(MSG_paser& reply);
};

// The newest chat line, on a screen; touched, it opens the chat popup under its popup parent.
class WidgetChat : public Component, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(WidgetChat)
  void Start() override;
  void OnDestroy() override;
  void Init(GameObject* parent) { m_PopupParent = parent; }
  void Event(int32_t type, MSG_paser* message) override;
  void Show_Chat() { Make_Popup(m_PopupChat, false); }
  GameObject* Make_Popup(const std::string& templatePath, bool forced);

  Label* m_chat_text = nullptr;
  std::string m_PopupChat = ScriptPopupChat::kTemplate;
  GameObject* m_PopupParent = nullptr;
};

void RegisterChatTemplate();
// The chat line as a screen shows it: a bar with the chat icon and the newest line.
WidgetChat* BuildChatLine(GameObject* parent, GameObject* popupParent, Vec2 size);

}  // namespace sixfold
