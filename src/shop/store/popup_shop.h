// The item shop: the server's catalogue on two tabs (the "normal" items and the others) and its packages on
// a third, each item bought one unit at a time by the server; and the package detail, which lists what a
// package holds and buys it. Nothing here changes a counter on the device: the server's reply does.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/client/net_event.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class Label;

// What both shops share: the catalogue rows they list, the package map, the question before an item is
// bought and the reply to that purchase.
class ShopBase : public PopupController, public Net_Event {
 public:
  // The package map, pid to package record in the reply's order; absent until first requested.
  std::optional<std::vector<std::pair<std::string, std::string>>> DIC_JSON_PAKAGE_DB;
  bool m_tableRepaint = false;
  GameObject* m_ShopDetail_Pakage = nullptr;

  // An item row was pressed: asks before buying one unit.
  void ShopDetail(int32_t uid, const std::string& name, Vec3 rowPosition);
  // A package row was pressed: opens the package detail over the shop.
  void ShopDetail_Pakage(const std::string& pid);
  // Rebuilds the item rows, after a purchase here or in the package detail.
  virtual void SetLayout() { m_tableRepaint = true; }
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void CallBack(const std::string& key);

 protected:
  // Where a bought item flies to.
  virtual Vec3 FlyTarget() const = 0;
  // Fills the package map from a reply led by "db"; false, with the failure popup, for any other.
  bool ReadPackages(MSG_paser& message);
  // The reply to an item purchase.
  void OnInvenBuy(MSG_paser& message);
  // A purchase given up after its tries: the player hears that it could not be confirmed, and the items are
  // read back for the rows (the client reads the wallet and the hints). True when the notice was one of
  // those.
  bool OnBuyUnanswered(int32_t type, const MSG_paser& message);
  void ShowInventoryFailure();
  const std::string* FindPackage(const std::string& pid) const;

  // The item being bought: its uid and where its row stood, as the row itself is rebuilt by any reply.
  struct BuyTarget {
    int32_t uid = 0;
    Vec3 position;
  };
  std::optional<BuyTarget> m_Buy_Target;
  bool m_buying = false;  // an item purchase waits for the server
};

class ScriptPopupShop : public ShopBase {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupShop)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupShop";

  void Start() override;
  void Update() override;
  void Event(int32_t type, MSG_paser* message) override;
  void LoadInven();
  void ToggleChange(int32_t tab);
  void Link_fly_target(GameObject* target) { m_Target_object = target; }
  void SetLayout_pakage() { m_tableRepaint = true; }
  void Close() override;
  int32_t Tab() const { return m_tab; }

  GameObject* m_Target_object = nullptr;

 protected:
  Vec3 FlyTarget() const override;

 private:
  void Build();
  std::map<int32_t, GameObject*> m_rowObjects;
  GameObject* m_wallet = nullptr;  // where bought items fly when the opener named no target
  bool m_loaded = false;
  bool m_itemsShown = false, m_packagesShown = false;
  int32_t m_tab = 0;
};

class ScriptPopupShopDetail : public PopupController, public Net_Event {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupShopDetail)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupShopDetail";

  // Fills the popup; false (and the popup destroyed) when the package record cannot be read.
  bool InvenDetail_Init(ShopBase* opener, const std::string& package);
  void Click_Link();
  void Click_Buy();
  void CallBack(const std::string& key);
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Event(int32_t type, MSG_paser* message) override;
  void Close() override;

  // The content rows: item id text and count text, one entry for each listed item.
  std::vector<std::pair<std::string, std::string>> m_dicAttach;
  std::string m_pid, m_name, m_desc, m_infoUrl;
  int32_t m_costPer = 0;
  int32_t m_price = 0, m_fullPrice = 0;
  int32_t m_currency = 1;

 private:
  void Build();
  Weak<ShopBase> m_popup_inven;
  bool m_buying = false;  // the package purchase waits for the server
};

void RegisterShopTemplates();

}  // namespace sixfold
