// The inventory: what the player holds on the server, one tile per inventory entry, under a gauge of the used
// slots; a tile opens the item's detail, where sellable items are sold through the server for what the
// catalogue pays.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;
class ScrollView;
class Slider;
class Sprite;

// One entry of the inventory record.
struct InvenEntry {
  int32_t id = 0;
  int32_t count = 0;
};

// The inventory record's capacity and entries; an unreadable record reads as none held.
struct InvenRecord {
  int32_t max = 0;
  std::vector<InvenEntry> items;
  static InvenRecord Parse(const std::string& json);
};

class ScriptPopupInven : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupInven)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupInven";

  ScrollView* m_item_panel = nullptr;
  GameObject* m_item_table = nullptr;
  Sprite* m_gage_full = nullptr;       // the gauge's track: its width is the full width
  Sprite* m_gage_fill = nullptr;       // "sprite_공간_게이지"
  Label* m_gage_text = nullptr;        // "label_공간_수치"
  Label* m_state_text = nullptr;       // loading, empty or offline
  GameObject* m_goldTarget = nullptr;  // where the coins of a sale fly
  std::map<const GameObject*, InvenEntry> m_dic_Items;
  bool m_tableRepaint = false;
  bool m_loaded = false;

  void Start() override;
  void Update() override;
  void LoadInven();
  void Event(int32_t type, MSG_paser* message) override;
  void SetLayout(int32_t tab = 0);
  GameObject* Design_AttachSlot(const InvenEntry& entry);
  void ItemDetail(const GameObject* row);
  void CallBack(const std::string& key);
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void ClickClose() { Close(); }
  void Close() override;
  // The fill width of the gauge: used of capacity, in whole units; none for a capacity of 0.
  static int32_t GaugeWidth(int32_t used, int32_t capacity, int32_t full);

 private:
  void ShowFailure();
  void ShowState(const std::string& text);
};

class ScriptPopupInvenDetail : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupInvenDetail)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupInvenDetail";
  enum UI_STATE {
    CREATED = 0,
    OPEN_ANI = 1,
    READY_TOUCH = 2,
    CALL_INVEN_USE = 3,
    CALL_INVEN_SELL = 4,
    CLOSE_ANI = 5,
    CLOSED = 6
  };

  GameObject* m_popup_inven = nullptr;
  Label* m_label_count = nullptr;
  Label* m_label_sell_count = nullptr;
  std::vector<GameObject*> m_sell_money;  // gem, gold, heart: each a picture and a "Label_금액"
  GameObject* m_group_control = nullptr;
  Slider* m_control_slider = nullptr;
  GameObject* m_button_sell = nullptr;
  int32_t m_item_id = 0;
  int32_t m_item_max = 1;
  int32_t m_sell_count = 1;
  std::string JSON_ITEM_PRICE;

  // Fills the detail; answers false when the item cannot be shown (the detail then goes).
  bool InvenDetail_Init(GameObject* inven, int32_t itemId, int32_t owned, const std::string& catalogueRow);
  void Click_Left();
  void Click_Right();
  void Change_SellCount();
  void Click_Sell();
  void Click_Use() {}
  void ClickClose() { Close(); }
  void Event(int32_t type, MSG_paser* message) override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Close() override;
  // The count for a slider value: the nearest whole number of value x (owned - 1) + 1, halves to even.
  static int32_t CountFor(float value, int32_t owned);

 protected:
  int StateReady() const override { return READY_TOUCH; }
  int StateClosing() const override { return CLOSE_ANI; }
  int StateClosed() const override { return CLOSED; }

 private:
  void Build();
  bool m_controlsShown = false;
  int64_t m_price[3] = {0, 0, 0};
  bool m_isSell = false;
};

GameObject* PopupInven(GameObject* parent);
void RegisterInvenTemplates();

}  // namespace sixfold
