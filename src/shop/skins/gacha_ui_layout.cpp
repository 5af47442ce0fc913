/*
 * Builds the capsule panel, the win popup and the block and grade pictures they share, and
 * registers the templates. A layout is first described as nodes, where `>>` names the pointer that
 * is to receive a made object. Those pointers are filled by Build, so components are attached and
 * objects hidden after that call. The panel is laid out as its template is made, while the win
 * popup has to wait for init_reward to learn which skin it shows.
 */
#include "engine/engine.h"
#include "net/client/net_st.h"
#include "shop/skins/block_select.h"
#include "shop/skins/block_skins.h"
#include "shop/skins/gacha_ui.h"
#include "ui/anim/af_sprite_ani.h"
#include "ui/anim/anim_ids.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"

namespace sixfold {

namespace {

using namespace ui;

// The nine blocks of a skin in three rows, the middle row set off like the board's columns.
Node SkinBlocks(int32_t skin, Vec2 block) {
  std::vector<Node> rows;
  for (int r = 0; r < 3; ++r) {
    std::vector<Node> row;
    // Block numbers run from 1 to 9, row by row: the last block of the middle row (r = 1, c = 2)
    // is 1 * 3 + 2 + 1 = 6.
    for (int c = 0; c < 3; ++c) row.push_back(Picture("block1106", BlockSprite(skin, r * 3 + c + 1), block));
    rows.push_back(Row(row, 6));
  }
  return Column(rows, 4);
}

// Grades other than Legendary and Unique share the default colour, so a grade added later still
// gets a chip.
Color GradeColour(int32_t skin) {
  switch (GradeOf(skin)) {
    case SkinGrade::Legendary: return theme::kPieces[1];
    case SkinGrade::Unique: return theme::kPieces[5];
    default: return theme::kPieces[2];
  }
}

}  // namespace

Node GradeChip(int32_t skin) {
  return Stack({Panel9("chip", {200, 52}, GradeColour(skin)),
                Text(STM::I().Trans(GradeCaption(skin)), 28, Color::White(), {180, 40})});
}

// Lends SkinBlocks to other files, which cannot reach it in the unnamed namespace.
Node SkinBlocksNode(int32_t skin, Vec2 block) { return SkinBlocks(skin, block); }

// The button handlers keep the panel's address, so the panel must stay where it is for as long as
// the buttons can be pressed.
void BuildGachaPanel(ScriptGachaUI& panel, GameObject* card) {
  STM& hub = STM::I();
  GameObject* startButton = nullptr;
  Label* cost = nullptr;
  Button* start = nullptr;
  GameObject* adIcon = nullptr;
  GameObject* capsuleSpot = nullptr;
  // The zero-sized Space only reserves an object above the plate; the capsule animation is
  // attached to it once the layout is built.
  Node machine = Stack({Panel9("card", {320, 300}, Color::Hex(0xEDE6FF)), Space(0) >> capsuleSpot});
  // `start` receives the button alone, `startButton` the whole row with the skin icon beside it.
  // The icon is block 1 of the skin selected at the time of building.
  Node layout = Dialog(
      hub.Trans("블록 뽑기"),
      Column(
          {Row({Picture("icons", "coin", {40, 40}, theme::kPieces[3]),
                Text("0", 34, theme::kInk, {150, 46}) >> panel.m_coin},
               10),
           std::move(machine) >> panel.m_machine,
           Row({Picture("block1106", BlockSprite(Net_ST::I().INVEN_SELECT, 1), {76, 66}) >> panel.m_btnIcon,
                Btn(ButtonStyle::Primary, std::to_string(ScriptGachaUI::kGoldCost),
                    HANDLER_OF(&panel, StartGacha), {300, 96}, "coin") >>
                    start},
               16) >>
               startButton,
           Btn(ButtonStyle::Positive, hub.Trans("광고 보고 한 번 더"), HANDLER_OF(&panel, StartADGacha),
               {460, 96}, "film") >>
               panel.m_btnAd,
           Row({Btn(ButtonStyle::Secondary, hub.Trans("스킨"),
                    Delegate::Bound("OpenBlockUI", &panel, [&panel] { panel.OpenBlockUI(0); }), {230, 88},
                    "palette-fill") >>
                    panel.m_btnBlock,
                Btn(ButtonStyle::Secondary, hub.Trans("닫기"), HANDLER_OF(&panel, ClickBack), {230, 88}) >>
                    panel.m_btnBack},
               20)},
          22),
      620);
  layout.Build(card, 10);
  if (capsuleSpot) {
    auto* player = capsuleSpot->AddComponent<AF_SPRITE_ANI>();
    player->m_isWIDGET = true;
    player->SetDepth(30);
    player->SetSprite("anim/gacha");
    player->SetAnimation(GACHA__ANI_LOOP);
    panel.m_capsule = player;
  }
  // Copied only now, because the local was still null before Build.
  panel.m_btnStart = startButton;
  if (start) {
    // The label found under the button carries the price text, which GachaButton needs for greying
    // the draw out.
    cost = start->gameObject()->GetComponentInChildren<Label>();
    start->gameObject()->AddComponent<GachaButton>()->m_cost = cost;
  }
  if (panel.m_btnAd) {
    panel.m_goldrewardbtn = panel.m_btnAd->gameObject();
    auto* look = panel.m_goldrewardbtn->AddComponent<AdGachabutton>();
    // The button's own caption serves as the time label too. m_timeicon is not set here and keeps
    // its null default.
    look->m_timelabel = panel.m_goldrewardbtn->GetComponentInChildren<Label>();
    adIcon = panel.m_goldrewardbtn->FindDeep("Icon");
    look->m_adicon = adIcon;
    // The video draw starts hidden and stays so until m_goldrewardbtn is activated.
    panel.m_goldrewardbtn->SetActive(false);
  }
  (void)adIcon;
}

void ScriptPopupBlockReward::init_reward(Component* sender, const std::string& method,
                                         const std::string& returnKey, int32_t skin, bool isNew) {
  STM& hub = STM::I();
  if (sender && !method.empty()) {
    m_Ok_return = returnKey;
    // The sender is held weakly, as it may be destroyed while the win is still showing. Without a
    // sender or a method the reply stays empty.
    m_reply = {Weak<Component>(sender), method};
  }
  m_skin = skin;
  Node layout = Dialog(
      hub.Trans("블록 획득"),
      Column(
          {Row({GradeChip(skin), Stack({Panel9("chip", {130, 52}, theme::kPieces[0]),
                                        Text(hub.Trans("신규"), 28, Color::White(), {110, 40})}) >>
                                     m_new},
               16),
           SkinBlocks(skin, {104, 90}),
           Btn(ButtonStyle::Primary, hub.Trans("받기"), HANDLER(ClickOk), {300, 96}, "check-lg") >> m_BtnOk},
          28));
  layout.Build(gameObject()->Find("Card"), 10);
  // The mark is built for every win and then hidden for a skin already owned.
  if (m_new) m_new->SetActive(isNew);
  // A press outside the card accepts the win just as the button and the back action do.
  if (auto* shade = gameObject()->Find("Shade"))
    shade->GetComponent<Button>()->onClick.push_back(HANDLER(ClickOk));
}

GameObject* ScriptGachaUI::PopupBlockReward(Component* sender, GameObject* parent, int32_t skin, bool isNew,
                                            const std::string& method, const std::string& returnKey) {
  // The callback holds the arguments by reference, so it has to run before PlacePopup returns.
  return STM::I().PlacePopup(ScriptPopupBlockReward::kTemplate, parent, {0, 0, -1}, 50,
                             [&](GameObject* made) {
                               if (auto* popup = made->GetComponent<ScriptPopupBlockReward>())
                                 popup->init_reward(sender, method, returnKey, skin, isNew);
                             });
}

GameObject* ScriptGachaUI::PopupBlockSelect(int32_t index, GameObject* parent) {
  return STM::I().PlacePopup(ScriptPopupBlockSelect::kTemplate, parent, {0, 0, -1}, 30,
                             [&](GameObject* made) {
                               if (auto* popup = made->GetComponent<ScriptPopupBlockSelect>())
                                 popup->init_block(index);
                             });
}

void RegisterGachaUITemplates() {
  Engine::Get().RegisterTemplate(ScriptGachaUI::kTemplate, [] {
    PopupFrame frame;
    auto controller = std::make_unique<ScriptGachaUI>();
    // Taken before the pointer is moved into Attach. The move hands over ownership but leaves the
    // object at its address, so the reference and the handlers bound to it stay valid.
    ScriptGachaUI& panel = *controller;
    auto root = MakePopupFrame("BlockGachaPanel", panel, frame);
    root->Attach(std::move(controller));
    BuildGachaPanel(panel, frame.card);
    return root;
  });
  RegisterPopupTemplate<ScriptPopupBlockReward>(ScriptPopupBlockReward::kTemplate, "PopupBlockReward");
  RegisterBlockSelectTemplate();
}

}  // namespace sixfold
