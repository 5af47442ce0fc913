/*
 * Registers the shop's popup templates, then fills the function slots in ShopPopups and SceneMain
 * through which these popups are opened and set up. Registration comes first because the openers
 * place popups by template name. The slots are plain assignments, so a second call puts the same
 * openers in again.
 */
#include "shop/economy_setup.h"

#include "screens/menu/scene_main.h"
#include "shop/gacha/popup_gacha.h"
#include "shop/inventory/popup_inven.h"
#include "shop/reward/fly_item.h"
#include "shop/reward/popup_money.h"
#include "shop/roulette/popup_roulette.h"
#include "shop/skins/gacha_ui.h"
#include "ui/hub/shop_popups.h"
#include "ui/hub/stm.h"

namespace sixfold {

void InstallShopEconomy() {
  RegisterInvenTemplates();
  RegisterFlyItemTemplate();
  RegisterMoneyTemplate();
  RegisterGachaTemplates();
  RegisterRouletteTemplate();
  RegisterGachaUITemplates();
  // Placed straight from the template: this popup needs no set-up callback, hence the nullptr.
  ShopPopups::blockGacha = [](GameObject* parent) {
    return STM::I().PlacePopup(ScriptGachaUI::kTemplate, parent, {0, 0, -1}, 10, nullptr);
  };
  ShopPopups::blockSelect = [](int32_t index, GameObject* parent) {
    return ScriptGachaUI::PopupBlockSelect(index, parent);
  };
  ShopPopups::roulette = [](Component* sender, GameObject* parent) { return PopupRoulette(sender, parent); };
  ShopPopups::inventory = [](GameObject* parent) { return PopupInven(parent); };
  ShopPopups::serverGacha = [](GameObject* parent, const std::string& title, const std::string& type) {
    return PopupGacha(parent, title, type);
  };
  // Works on a popup that is already placed; one without a ScriptPopupGacha is left untouched.
  SceneMain::setUpGacha = [](GameObject* popup, const std::string& title, const std::string& kind) {
    if (auto* gacha = popup->GetComponent<ScriptPopupGacha>()) gacha->Init(title, kind);
  };
  ShopPopups::coinBurst = [](GameObject* parent, const std::string& title, const std::string& text,
                             int32_t amount,
                             GameObject* target) { return PopupMoney(parent, title, text, amount, target); };
}

}  // namespace sixfold
