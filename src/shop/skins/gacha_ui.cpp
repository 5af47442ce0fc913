/*
 * Runs the skin draw, paid with gold or with a rewarded video. Both ways lead through RunMachine
 * to the Machine task, which plays the animation and then calls EndGacha to pick, show, grant and
 * save the skin. bisgold carries the kind of payment to EndGacha, which uses it to decide which
 * button to offer next. The button classes below refresh their own look each frame, and the reward
 * popup hands its reply back on OK.
 */
#include "shop/skins/gacha_ui.h"

#include <fmt/format.h>

#include "base/dates.h"
#include "base/log.h"
#include "base/settings_store.h"
#include "engine/random_source.h"
#include "engine/time.h"
#include "net/client/net_st.h"
#include "shop/common/reward_video.h"
#include "shop/skins/block_skins.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/anim_ids.h"
#include "ui/hub/stm.h"
#include "ui/sound/sound_manager.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"

namespace sixfold {

namespace {

// One of five capsule colours for the draw.
void ShowCapsule(ScriptGachaUI& panel) {
  static const Color kCapsules[] = {Color::Hex(0xFFFFFF), Color::Hex(0xFFE08A), Color::Hex(0x9FE6FF),
                                    Color::Hex(0xD9C2FF), Color::Hex(0xB8F5A0)};
  // The upper bound is exclusive, so c runs from 1 to 5 and c - 1 stays inside the table.
  const int32_t c = EngineRandom().Range(1, 6);
  if (panel.m_capsule) panel.m_capsule->m_Color = kCapsules[c - 1];
}

}  // namespace

void ScriptGachaUI::Start() {
  if (m_capsule) m_capsule->SetAnimation(GACHA__ANI_LOOP);
}

void ScriptGachaUI::Update() {
  PopupController::Update();
  // While the gold button is visible, its icon steps through the nine blocks of the worn skin,
  // about one a second; after block 9 it returns to 1.
  if (m_btnStart && m_btnStart->activeSelf() && m_btnIcon) {
    fdt += Time::deltaTime;
    if (fdt > 1) {
      m_btnIcon->SetSpriteName(BlockSprite(Net_ST::I().INVEN_SELECT, nsprite));
      nsprite = nsprite % 9 + 1;
      fdt = 0;
    }
  }
  if (m_coin) {
    const std::string gold = std::to_string(Net_ST::I().INVEN_GOLD);
    if (m_coin->text() != gold) m_coin->SetText(gold);
  }
}

void ScriptGachaUI::OnBack() {
  if (Busy()) return;
  ClickBack();
}

void ScriptGachaUI::Close() {
  // A close asked for while Busy is dropped, not kept for later.
  if (Busy()) return;
  PopupController::Close();
}

void ScriptGachaUI::StartGacha() {
  Net_ST& net = Net_ST::I();
  if (!Ready() || Busy() || net.INVEN_GOLD < kGoldCost) return;
  net.INVEN_GOLD -= kGoldCost;
  RunMachine();
  if (m_btnStart) m_btnStart->SetActive(false);
  ShowCapsule(*this);
  SaveValues(this, {{"gold", std::to_string(net.INVEN_GOLD)}});
  // Setting this after RunMachine is early enough: Machine waits at least one frame before it
  // reaches EndGacha.
  bisgold = true;
}

void ScriptGachaUI::StartADGacha() {
  if (!Ready() || Busy()) return;
  // The cool-down is kept by the button's own component, so its last Update decides whether a
  // video may start.
  if (auto* look = m_goldrewardbtn ? m_goldrewardbtn->GetComponent<AdGachabutton>() : nullptr;
      look && !look->Usable())
    return;
  // Set before the call, so that an answer arriving at once is not overwritten and the flag left
  // standing.
  m_videoPending = true;
  RunRewardVideo(this, kVideoPlace, [this](bool earned) {
    m_videoPending = false;
    if (earned)
      StartGachaAD();
    else
      ShowVideoFailed(this, gameObject());
  });
}

void ScriptGachaUI::StartGachaAD() {
  RunMachine();
  ShowCapsule(*this);
  if (m_goldrewardbtn) m_goldrewardbtn->SetActive(false);
  bisgold = false;
}

void ScriptGachaUI::RunMachine() {
  m_running = true;
  StartTask(Machine());
}

Task ScriptGachaUI::Machine() {
  // The machine rocks for a moment, then the capsule pops out and opens.
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Item);
  float t = 0;
  // The swing fades from about 7.7 degrees to nothing over 1.1 seconds. Unscaled time keeps it
  // going when game time is slowed or stopped.
  while (t < 1.1f) {
    t += Time::unscaledDeltaTime;
    if (m_machine) m_machine->SetLocalRotation(7 * std::sin(t * 28) * (1.1f - t));
    co_await WaitFrame{};
  }
  // The last step can overshoot 1.1 seconds and leave a slight tilt, so the angle is reset.
  if (m_machine) m_machine->SetLocalRotation(0);
  SoundManager::PlayEffectSound(SoundList::Sound_Effect_Box_Open);
  if (m_capsule) {
    m_capsule->m_isLoop = false;
    m_capsule->SetAnimation(GACHA__ANI_OPEN);
    // Waits for the opening animation to pause on its end, but no longer than 3 seconds, so the
    // win still comes if it never does.
    for (float waited = 0; !m_capsule->m_isPause && waited < 3; waited += Time::unscaledDeltaTime)
      co_await WaitFrame{};
  }
  EndGacha();
  if (m_capsule) {
    m_capsule->m_isLoop = true;
    m_capsule->m_Color = Color::White();
    m_capsule->SetAnimation(GACHA__ANI_LOOP);
  }
}

void ScriptGachaUI::EndGacha() {
  m_running = false;
  const int32_t skin = DrawSkin(EngineRandom());
  // Must be read before MarkSkinOwned, after which every drawn skin would count as owned. A
  // duplicate leaves the flags as they were.
  const bool isNew = !SkinOwned(skin);
  LogInfo("블록 뽑기: {} {}", skin, isNew ? "new" : "owned");
  PopupBlockReward(this, gameObject(), skin, isNew, "", "");
  MarkSkinOwned(skin);
  SaveValues(this, {{"block_buy", BlockBuyJson()}});
  Net_ST& net = Net_ST::I();
  // The two draws alternate. After a gold draw the gold button stays hidden and the video button
  // appears if there is a connection; offline the gold button returns instead. After a video draw
  // the gold button returns if the gold suffices, and the video button stays hidden.
  if (m_btnStart) m_btnStart->SetActive(net.INVEN_GOLD >= kGoldCost && !bisgold);
  if (bisgold) {
    const bool online = net.IsConnect();
    if (m_goldrewardbtn) m_goldrewardbtn->SetActive(online);
    if (!online && m_btnStart) m_btnStart->SetActive(true);
  }
  bisgold = false;
  // Neither draw offered (no gold and no video to come): the gold button comes back greyed out.
  if (m_btnStart && !m_btnStart->activeSelf() && (!m_goldrewardbtn || !m_goldrewardbtn->activeSelf()))
    m_btnStart->SetActive(true);
}

void ScriptGachaUI::OpenBlockUI(int32_t) {
  if (!Ready() || Busy()) return;
  PopupBlockSelect(Net_ST::I().INVEN_SELECT, gameObject());
}

// --- the buttons

void GachaButton::Update() {
  // Sets the look alone; StartGacha checks the gold again for itself.
  const bool usable = Net_ST::I().INVEN_GOLD >= ScriptGachaUI::kGoldCost;
  if (auto* button = gameObject()->GetComponent<Button>(); button && button->isEnabled != usable)
    button->SetEnabledLook(usable);
  if (m_cost) m_cost->color = usable ? theme::kInk : Color::Hex(0xE5484D);
}

void AdGachabutton::Update() {
  SettingsStore& store = SettingsStore::Current();
  const std::string saved = store.GetString("adtime");
  const auto when = DateTime::ParseReadable(saved);
  // A saved time that cannot be parsed counts as long past, so it unlocks the button and is
  // cleared below.
  const double elapsed = when ? DateTime::Now().SecondsSince(*when) : 1e12;
  constexpr double kCoolDown = 3 * 3600;
  m_usable = saved.empty() || elapsed > kCoolDown;
  if (auto* button = gameObject()->GetComponent<Button>(); button && button->isEnabled != m_usable)
    button->SetEnabledLook(m_usable);
  if (m_adicon) m_adicon->SetActive(m_usable);
  if (m_timeicon) m_timeicon->SetActive(!m_usable);
  if (m_usable) {
    if (!saved.empty()) store.Set("adtime", "");
    return;
  }
  // With 4000 seconds gone, 6800 are left and the label reads 01:53. Seconds are cut off, so the
  // last minute shows 00:00.
  const int32_t left = int32_t(kCoolDown - elapsed);
  if (m_timelabel) m_timelabel->SetText(fmt::format("{:02}:{:02}", left / 3600, left / 60 % 60));
}

// --- the win

void ScriptPopupBlockReward::ClickOk() {
  if (!Ready()) return;
  Close();
  // The reply is delivered once, even if OK is pressed again while the popup is still Ready.
  if (!m_answered) {
    m_answered = true;
    m_reply.Deliver(m_Ok_return);
  }
}

}  // namespace sixfold
