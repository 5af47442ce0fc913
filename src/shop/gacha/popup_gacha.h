// The server gacha: the prize list of one gacha type with each prize's chance, and a capsule opened for 100
// play points. The server draws and grants the prize; the capsule popup shows what it was.
#pragma once

#include <string>
#include <vector>

#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class AF_SPRITE_ANI;
class Label;
class ScrollView;

class ScriptPopupGacha : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupGacha)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupGacha";
  static constexpr int32_t kPointCost = 100;

  struct GachaListInfo {
    std::string _ItemText;
    std::string _Percent = "0";
  };

  std::string m_gacha_type;
  Label* m_gacha_name = nullptr;
  std::vector<GachaListInfo> infoList;
  GameObject* m_item_table = nullptr;
  ScrollView* m_item_panel = nullptr;
  bool m_tableRepaint = false;
  GameObject* m_percent_button = nullptr;
  GameObject* m_percent_panel = nullptr;
  GameObject* m_open_button = nullptr;
  Label* m_points = nullptr;

  void Init(const std::string& title, const std::string& type);
  void LoadGachaList(const std::string& type);
  void OpenGacha();
  void ShowTable();
  void Design_Init(int32_t number, GameObject* row, const GachaListInfo& info);
  void Event(int32_t type, MSG_paser* message) override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void ClickClose() { Close(); }
  void Close() override;
  void Start() override;
  void Update() override;

  // Reads a prize list reply into rows with their chances; false, with the rows read so far, on a row that
  // cannot be read.
  static bool ReadPrizes(MSG_paser& message, std::vector<GachaListInfo>& rows);
  // The names of "id:count" entries, as the prize list shows them; an id the item table lacks is left out.
  static std::string ItemsText(const std::string& entries);

 protected:
  void OnBack() override;

 private:
  bool m_drawing = false;
  std::string m_title;
};

class ScriptPopupGachaDetail : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupGachaDetail)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupGachaDetail";
  enum UI_STATE {
    CREATED = 0,
    OPEN_ANI = 1,
    SHOW_LOOP_ANI = 2,
    SHOW_END_ANI = 3,
    SHOW_RESULT = 4,
    READY_TOUCH = 5,
    CLOSE_ANI = 6,
    CLOSED = 7
  };
  AF_SPRITE_ANI* m_sprite = nullptr;
  GameObject* m_resultPopup = nullptr;
  Label* m_titleLabel = nullptr;
  Label* m_textLabel = nullptr;

  void Init(const std::string& title, const std::string& text);
  void Button_Open();
  void ClickClose() { Close(); }
  void Update() override;
  void Close() override;

 protected:
  int StateCreated() const override { return CREATED; }
  int StateReady() const override { return READY_TOUCH; }
  int StateClosing() const override { return CLOSE_ANI; }
  int StateClosed() const override { return CLOSED; }

 private:
  float m_resultTime = 0;
};

GameObject* PopupGacha(GameObject* parent, const std::string& title, const std::string& type);
void RegisterGachaTemplates();

}  // namespace sixfold
