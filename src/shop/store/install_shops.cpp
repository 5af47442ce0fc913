#include "shop/store/install_shops.h"

#include "core/stage/stage_hooks.h"
#include "platform/store/molpay_store.h"
#include "platform/store/pay_log.h"
#include "screens/selection/select_scene_info.h"
#include "shop/store/popup_shop.h"
#include "shop/store/popup_shop_lite.h"
#include "ui/hub/stm.h"

namespace sixfold {

namespace {

// The game-screen shop over a parent; bought items fly to `flyTo`, or to the parent's middle without one.
void OpenShopLite(GameObject* parent, GameObject* flyTo) {
  if (!parent) return;
  for (size_t i = 0; i < parent->ChildCount(); ++i)
    if (parent->Child(i)->GetComponent<ScriptPopupShopLite>()) return;  // one shop at a time
  GameObject* made = STM::I().PlacePopup(ScriptPopupShopLite::kTemplate, parent, {0, 0, -1}, 10, nullptr);
  if (!made) return;
  if (auto* shop = made->GetComponent<ScriptPopupShopLite>()) shop->Link_Label(flyTo ? flyTo : parent);
}

}  // namespace

void InstallShops() {
  RegisterShopTemplates();
  RegisterShopLiteTemplate();
  SelectionHooks::openShop = [](GameObject* parent) { OpenShopLite(parent, nullptr); };
  StageHooks::showShopPopup = OpenShopLite;
  // A star pack whose payment the server confirmed after the buyer was told it was not confirmed yet.
  // A PIN payment's stars were credited by the server, which the store read back.
  StoreHooks::delivered = [](const PaymentResult& result) {
    if (result.InAppProductKey != MolPayStoreManager::kPinPayItem &&
        !ScriptPopupShopLite::CreditStarPack(result.InAppProductKey))
      return;
    STM& stm = STM::I();
    stm.ShowToast(stm.Trans("결제 확인 완료: 별이 지급되었습니다"), stm.Trans("상품 구매"));
  };
}

}  // namespace sixfold
