// The two pickers of a value the game-server client keeps: the game's language (stored, announced, and the
// game restarts so that every screen is built in it) and the player's country flag.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Panel;

// What both pickers share: the list of rows and its repaint.
class PickerPopup : public PopupController, public Net_Event {
 public:
  void Event(int32_t, MSG_paser*) override {}
  void Update() override;
  void ClickClose() { Close(); }

  Panel* m_lang_item_panel = nullptr;  // the list's panel
  GameObject* m_lang_item_table = nullptr;
  GameObject* m_RowBase_item = nullptr;  // the hidden row template
  std::map<GameObject*, std::string> m_dic_Items;
  std::map<GameObject*, std::string> m_dic_ids;
  bool m_tableRepaint = false;

 protected:
  // Empties the list and builds the frame; each picker then adds its rows.
  void BeginLayout(const std::string& title, int columns);
  // A row named "Item_" + the name part; its id and shown value go to the maps when it is built.
  void AddRow(const std::string& namePart, const std::string& id, const std::string& shown,
              std::function<void(GameObject*)> click, const std::string& label, const std::string& flag,
              bool chosen);
  void EndLayout();

 private:
  struct Pending {
    std::string namePart, id, shown, label, flag;
    bool chosen;
    std::function<void(GameObject*)> click;
  };
  std::vector<Pending> m_pending;
  std::string m_title;
  int m_columns = 2;
};

class ScriptPopupLanguage : public PickerPopup {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupLanguage)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupLanguage";
  void Awake() override;
  void SetLayout();
  void ClickLang(GameObject* row);
  void CallBack(const std::string& key);
  bool OnMessage(std::string_view method, std::string_view argument) override;
  // Once a language is chosen the picker does not close by itself: its back key, shade and close button
  // restart the game as the notice does, so no screen stays in the language before.
  void Close() override;

 private:
  bool m_restartDue = false;
};

class ScriptPopupFlag : public PickerPopup {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupFlag)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupFlag";
  void Awake() override;
  void SetLayout();
  void ClickFlag(GameObject* row);
  // The fixed codes first, then every other flag of the atlas in its order; no code twice.
  static std::vector<std::string> FlagCodes();
};

void RegisterPickerTemplates();

}  // namespace sixfold
