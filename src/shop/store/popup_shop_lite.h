// The game-screen shop: one page with the server's packages and buyable items, star packs for real money,
// hint packs for stars, a free video worth 10 stars, the PIN payment in the edition that has it, and the
// restore of purchases. While a payment, a video or a save of its goods runs, it neither closes nor starts
// another, so that nothing paid for is lost.
#pragma once

#include <cstdint>

#include "shop/store/popup_shop.h"

namespace sixfold {

struct PaymentResult;

class ScriptPopupShopLite : public ShopBase {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupShopLite)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupShopLite";

  // Star packs: product key and stars credited.
  struct StarPack {
    const char* key;
    int32_t stars;
  };
  static constexpr StarPack kStarPacks[3] = {{"star1100", 100}, {"star5500", 550}, {"star11000", 1200}};
  // Credits the stars of a star pack that the store delivered after its purchase was answered, on the
  // server; false for other products.
  static bool CreditStarPack(const std::string& productKey);
  // Hint packs, by BuyItemId 1 to 3: stars spent and hints added.
  struct HintPack {
    int32_t price, hints;
  };
  static constexpr HintPack kHintPacks[3] = {{1000, 120}, {500, 55}, {100, 10}};

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Event(int32_t type, MSG_paser* message) override;
  bool OnMessage(std::string_view method, std::string_view argument) override;
  void Link_Label(GameObject* target);
  void LoadInven();

  void ShopDetail_BuyStar(int32_t pack);
  void ShopDetail_BuyStar_0() { ShopDetail_BuyStar(0); }
  void ShopDetail_BuyStar_1() { ShopDetail_BuyStar(1); }
  void ShopDetail_BuyStar_2() { ShopDetail_BuyStar(2); }
  void InAppResultFunc(const PaymentResult& result);
  void Shop_BuyHint(int32_t pack);
  void Shop_BuyHint_1() { Shop_BuyHint(1); }
  void Shop_BuyHint_2() { Shop_BuyHint(2); }
  void Shop_BuyHint_3() { Shop_BuyHint(3); }
  void Show_VideoAd();
  void Cash_RESTORE();
  void Shop_Mol_PinPay();
  void ShopDetail_Cash_Buy_Gem_Test();
  void ShopDetail_Cash_Remove_AD();
  // A loading cover under the parent for 2 s of real time.
  Task ProcessShowLoading(GameObject* parent);
  void Close() override;
  void SetLayout() override { m_tableRepaint = true; }

  // Whether a payment, a video or the save of its goods is running.
  bool Busy() const { return m_busy > 0; }

  int32_t InAppPurchaseItemId = -1;
  int32_t BuyItemId = -1;
  Vec3 m_Fly_item_target{0, 0, 0};
  bool m_tempVal_Package = false;

 protected:
  Vec3 FlyTarget() const override { return m_Fly_item_target; }

 private:
  void Build();
  void ApplyHintPack();
  void HintShortage();
  void BeginBusy();
  void EndBusy();
  void Done(const std::string& title, const std::string& text);

  std::map<int32_t, GameObject*> m_rowObjects;
  Label* m_Label_Gem = nullptr;
  Label* m_Label_Hint_Count = nullptr;
  int32_t m_busy = 0;
  bool m_linked = false;
  bool m_itemsShown = false;
};

void RegisterShopLiteTemplate();

}  // namespace sixfold
