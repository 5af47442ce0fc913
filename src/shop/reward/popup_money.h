// The coin burst: a title, a text and the amount won, with up to 15 coins bursting out of the money icon and
// flying into a target object, a soft sound for each coin made and each coin arriving.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/hub/popup_base.h"

namespace sixfold {

class AF_SPRITE_ANI;
class Label;

class ScriptPopupMoney : public PopupController {
 public:
  SIXFOLD_CONTROLLER(ScriptPopupMoney)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupMoney";

  struct Obj_Item_widget {
    enum OBJ_STATE { MOVEING = 0, FLYING = 1 };
    ScriptPopupMoney* m_popupMoney = nullptr;
    GameObject* m_coin = nullptr;
    AF_SPRITE_ANI* m_afAni = nullptr;
    Vec3 m_oldPos, m_targetPos;
    float m_handling_timeNow = 0, m_handling_timeMax = 0;
    bool m_isEnd = false;
    OBJ_STATE m_CAR_SATATE = MOVEING;
    void Step(float dt);
  };

  Label* m_titleLabel = nullptr;
  Label* m_textLabel = nullptr;
  GameObject* m_BtnClose = nullptr;
  int32_t m_Money = 0;
  Label* m_moneyText = nullptr;
  GameObject* m_moneyIcon = nullptr;
  Weak<GameObject> m_Target;
  std::vector<std::unique_ptr<Obj_Item_widget>> m_items;
  int32_t m_coinsMade = 0;

  void Init(const std::string& title, const std::string& text, int32_t amount, GameObject* target);
  void PlayFx_CREAT();
  void PlayFx_HIT();
  void Update() override;
  void ClickClose() { Close(); }
  void Close() override;
  // The coins for an amount: one for each ten, at most fifteen.
  static int32_t CoinCount(int32_t amount) { return std::min(15, std::max(0, amount) / 10); }
  static float EaseOutExpo(float a, float e, float t) { return (e - a) * (1 - std::pow(2.f, -10 * t)) + a; }
  static float EaseInExpo(float a, float e, float t) { return (e - a) * std::pow(2.f, 10 * (t - 1)) + a; }

 protected:
  void OnBack() override;

 private:
  Task CoinTask(int32_t count);
  GameObject* MakeCoin();
};

GameObject* PopupMoney(GameObject* parent, const std::string& title, const std::string& text, int32_t amount,
                       GameObject* target);
void RegisterMoneyTemplate();

}  // namespace sixfold
