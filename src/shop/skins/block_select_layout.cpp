/*
 * Builds the skin selector in two stages: the registered builder makes the card, the clipped pager
 * and the arrows, and BuildPage later adds one page per skin to the pager's grid. BuildPage
 * depends on the m_CreateGrid and m_Scrollview that the builder stored. Each page keeps a pointer
 * to the popup, so its button can report the chosen skin back.
 */
#include "engine/engine.h"
#include "engine/screen.h"
#include "shop/skins/block_select.h"
#include "shop/skins/block_skins.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"

namespace sixfold {

Node GradeChip(int32_t skin);

namespace {

// The pager's window is 460 by 500; the clip rectangle, the drag area and the space kept free in
// the dialog are all taken from these two values.
constexpr float kViewWidth = 460, kViewHalfHeight = 250;

}  // namespace

// Pages must be built in skin order from 0, because the content width is worked out from the index
// of the page just added.
BlockSelectPage* ScriptPopupBlockSelect::BuildPage(int32_t skin) {
  using namespace ui;
  STM& hub = STM::I();
  GameObject* page = m_CreateGrid->AddChild("Skin" + std::to_string(skin + 1));
  auto* view = page->AddComponent<BlockSelectPage>();
  view->m_selectui = this;
  std::vector<Node> rows;
  for (int r = 0; r < 3; ++r) {
    std::vector<Node> row;
    for (int c = 0; c < 3; ++c) {
      // Blocks are numbered row by row from 1 to 9: row 2, column 0 is block 7.
      row.push_back(Picture("block1106", BlockSprite(skin, r * 3 + c + 1), {110, 96}));
    }
    rows.push_back(Row(row, 6));
  }
  Label* grade = nullptr;
  // The wear button and the worn sign are stacked in the same place; the popup's ShowMarks decides
  // which one is visible.
  Node layout = Column({Stack({Panel9("chip", {220, 54}, theme::kPieces[5]),
                               Text("", 28, Color::White(), {200, 40}) >> grade}),
                        Column(rows, 4),
                        Stack({Btn(ButtonStyle::Primary, hub.Trans("장착"), HANDLER_OF(view, SelectClicked),
                                   {280, 88}, "check-lg") >>
                                   view->m_select,
                               Stack({Panel9("chip", {280, 72}, theme::kPieces[6]),
                                      Text(hub.Trans("장착 중"), 30, Color::White(), {240, 44})}) >>
                                   view->m_used})},
                       18);
  layout.Build(page, 4);
  view->m_Grade = grade;
  if (view->m_select) view->m_select->SetName("selectbutton");
  if (view->m_used) view->m_used->SetName("selected");
  std::vector<Sprite*> sprites;
  page->GetComponentsInChildren<Sprite>(sprites, true);
  // The atlas name tells the nine blocks from the chips and the button's pictures. initialize
  // numbers the blocks by their place in this list, so the search has to return them in the order
  // they were built.
  for (Sprite* s : sprites)
    if (s->atlas() == "block1106") view->m_BlockGrid.push_back(s);
  // Runs after m_BlockGrid and m_Grade are filled, since it writes to both.
  view->initialize(skin);
  // The chip has no pointer of its own, so it is found through the parent it shares with the grade
  // label. A skin's grade is fixed, so colouring it once is enough.
  if (Sprite* chip = grade ? grade->gameObject()->parent()->GetComponentInChildren<Sprite>(true) : nullptr)
    chip->color = GradeOf(skin) == SkinGrade::Legendary ? theme::kPieces[1]
                  : GradeOf(skin) == SkinGrade::Unique  ? theme::kPieces[5]
                                                        : theme::kPieces[2];
  // Repositioning gives the new page its place before the popup's Centre reads it. With 720 wide
  // cells the content grows from 720 after the first page to 21600 after the thirtieth.
  if (auto* grid = m_CreateGrid->GetComponent<Grid>()) {
    grid->Reposition();
    if (m_Scrollview) m_Scrollview->contentSize = {grid->cell.x * float(skin + 1), 0};
  }
  return view;
}

void RegisterBlockSelectTemplate() {
  RegisterPopupTemplate<ScriptPopupBlockSelect>(
      ScriptPopupBlockSelect::kTemplate, "PopupBlockSelectui",
      [](ScriptPopupBlockSelect& popup, PopupFrame& frame, GameObject& root) {
        using namespace ui;
        STM& hub = STM::I();
        // The card and its title; the pager sits in the space left in the middle.
        Node layout = Dialog(hub.Trans("블록 스킨"),
                             Column({Space(kViewHalfHeight * 2),
                                     Text("1 / 30", 30, theme::kInkSoft, {200, 40}) >> popup.m_indextext,
                                     Btn(ButtonStyle::Secondary, hub.Trans("닫기"),
                                         HANDLER_OF(&popup, ClickBack), {260, 88}) >>
                                         popup.m_btnBack},
                                    16),
                             660);
        layout.Build(frame.card, 10);
        GameObject* pager = frame.card->AddChild("Pager");
        pager->SetLocalPosition(0, 60);
        auto* panel = pager->AddComponent<Panel>();
        panel->clipping = true;
        panel->clipRect = {-kViewWidth / 2, -kViewHalfHeight, kViewWidth, kViewHalfHeight * 2};
        popup.m_Scrollview = pager->AddComponent<ScrollView>();
        popup.m_Scrollview->movement = ScrollView::Movement::Horizontal;
        popup.m_CreateGrid = pager->AddChild("Content");
        const Rect view = Screen::Viewport();
        // Without a usable height the ratio falls back to 0.5625, which is below 0.6 and so gives
        // the 720 cell. Both cell widths exceed the 460 window, which keeps neighbouring pages out
        // of sight at rest.
        const float aspect = view.h > 0 ? view.w / view.h : 0.5625f;
        popup.m_CreateGrid->AddComponent<Grid>()->cell = {ScriptPopupBlockSelect::CellWidth(aspect), 0};
        // Has to sit on m_CreateGrid: init_block and OnCentred look for it there.
        popup.m_CreateGrid->AddComponent<CenterOnChild>();
        // An invisible sprite fills the window behind the pages, so a drag can also start in the
        // gaps between blocks.
        Sprite* area = AddSprite(pager, "DragArea", "ui", "white", {kViewWidth, kViewHalfHeight * 2}, -50,
                                 Color::Hex(0xFFFFFF, 0.f));
        AddTouchArea(area->gameObject(), area->size);
        area->gameObject()->AddComponent<DragScrollView>();
        const auto arrow = [&](const char* icon, Delegate click, float x) {
          Button* b = AddButton(frame.card, "", theme::ButtonStyle::Secondary, "", std::move(click), {80, 80},
                                40, icon);
          b->gameObject()->SetLocalPosition(x, 60);
          return b->gameObject();
        };
        popup.m_LeftArrow = arrow("chevron-left", HANDLER_OF(&popup, LeftArrowClicked), -285);
        popup.m_RightArrow = arrow("chevron-right", HANDLER_OF(&popup, RightArrowClicked), 285);
      });
}

}  // namespace sixfold
