/*
 * Builds the popup's card for either face from a tree of layout nodes, then fills by hand the
 * places the tree only reserves. The nodes are described first; building them creates the objects
 * and sets the member pointers. The scrolling lists and the empty look follow, since they hang
 * under those objects. Registration ties the controller to two popup templates.
 */
#include "ads/cross/popup_exit.h"
#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/theme.h"

namespace sixfold {
namespace {

// An empty place of a fixed size in a layout, filled by hand afterwards.
Node Slot(std::string name, Vec2 size) {
  return Node{name, [size] { return size; },
              [name](BuildContext& ctx) { return ctx.parent->AddChild(name); }};
}

// Shared by the column and the empty look's height, so the look keeps covering both lists if the
// gap changes.
constexpr float kRowGap = 22;
const Color kEmptyBack = Color::Hex(0xEFE8FF);

}  // namespace

// The title and text arguments are used by the exit face alone. Pointers to parts the chosen face
// lacks are not set here.
void ScriptPopupExit::Build(const std::string& title, const std::string& text) {
  using namespace ui;
  const bool exit = m_popup_type == EXIT;
  // Filled through >> when the layout is built. The icons pointer stays null in the exit face, and
  // the code below tells the faces apart by it.
  GameObject* posters = nullptr;
  GameObject* icons = nullptr;
  Node reward =
      Row({Stack({Row({Picture("icons", "star-fill", {44, 44}, theme::kPieces[1]),
                       Text("+" + std::to_string(kVisitReward), 40, theme::kInk, {90, 56})},
                      8) >>
                      m_starandlabel,
                  Text("", 34, theme::kInkSoft, {150, 56}) >> m_other_time}),
           Btn(ButtonStyle::Secondary, "더 많은 게임", HANDLER(Click_OUR_COMPANY), {330, 84}, "controller")},
          20);
  std::vector<Node> rows;
  if (exit) rows.push_back(Body(text) >> m_textLabel);
  rows.push_back(Slot("Posters", kPosterList) >> posters);
  if (!exit) rows.push_back(Slot("Icons", kIconList) >> icons);
  rows.push_back(std::move(reward));
  if (exit)
    rows.push_back(Row({Btn(ButtonStyle::Secondary, "취소", HANDLER(ClickCancel), {230, 96}) >> m_BtnCancel,
                        Btn(ButtonStyle::Primary, "확인", HANDLER(ClickOk), {230, 96}) >> m_BtnOk},
                       28));
  else
    rows.push_back(Btn(ButtonStyle::Primary, "닫기", HANDLER(ClickCancel), {300, 96}, "x-lg") >> m_BtnClose);
  GameObject* card = gameObject()->Find("Card");
  Node layout = Dialog(exit ? title : "새로운 게임", Column(rows, kRowGap), 640);
  layout.Build(card, 10);
  // Below the rectangle ad at the top of the screen in the exit face.
  if (exit) card->SetLocalPosition(0, kBelowTheAd);
  TranslateLabels(card);
  (exit ? m_titleLabel : m_newgames) = card->FindDeep("Title");
  m_item = AddRowList(posters, "List", {0, 0}, kPosterList, kPosterCell, true, 12);
  // The empty look covers the icons' place too, which is as empty as the posters'.
  const float below = icons ? kRowGap + kIconList.y : 0;
  // With icons, below is 22 + 130 = 152: the look becomes 170 + 152 = 322 high and moves down 76,
  // which centres it over both lists. Without icons it matches the poster window.
  m_emptyLook = At(posters->AddChild("EmptyLook"), 0, -below / 2);
  AddSlicedSprite(m_emptyLook, "Back", "card", {kPosterList.x, kPosterList.y + below}, 11, kEmptyBack);
  At(AddSprite(m_emptyLook, "Icon", "icons", "controller", {64, 64}, 12, theme::kPieces[5])->gameObject(), 0,
     34);
  m_emptyText = AddLabel(m_emptyLook, "Text", "", theme::kSmallSize, theme::kInkSoft, {500, 72}, 12, 2);
  At(m_emptyText->gameObject(), 0, -38);
  // The pass over the card ran before these labels existed, so they need their own.
  TranslateLabels(m_emptyLook);
  if (icons) {
    m_3_item_panel = icons;
    m_3_item = AddRowList(icons, "List", {0, 0}, kIconList, kIconCell, true, 12);
  }
  if (auto* shade = gameObject()->Find("Shade"))
    shade->GetComponent<Button>()->onClick.push_back(HANDLER(ClickCancel));
  m_built = true;
}

void RegisterPopupExitTemplate() {
  RegisterPopupTemplate<ScriptPopupExit>(ScriptPopupExit::kTemplate, "PopupExit");
  RegisterPopupTemplate<ScriptPopupExit>(STM::kGotoMainTemplate, "PopupGotoMain");
}

}  // namespace sixfold
