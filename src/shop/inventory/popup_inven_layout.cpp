/*
 * Builds what the inventory popup and the item detail look like; their behaviour is coded
 * elsewhere in the two classes. Each popup registers a template: the inventory's fixed parts are
 * laid out in that template's setup function, which also fills the popup's pointers to its gauge,
 * list and labels, while tiles are added one at a time for inventory entries. The detail registers
 * no setup, because its content depends on the item and is made by Build, which can run again on
 * the same card. Pictures, names and descriptions come from the item table by row, so an id has to
 * be turned into a row first.
 */
#include "base/log.h"
#include "engine/engine.h"
#include "shop/inventory/popup_inven.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "ui/wallet/wallet_display.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"

namespace sixfold {

namespace {

constexpr const char* kItemTable = "item";
// Four tiles of 124 take 496 of the 540 list width, and the view height of 2 x 185 = 370 shows
// just under three rows.
constexpr float kTile = 124, kListWidth = 540, kListHalfHeight = 185, kGaugeWidth = 440;

// The remainder keeps any id inside the palette, so ids that differ by the palette's size share a
// tint. The cast to an unsigned type comes first, as a negative id would otherwise give a negative
// remainder.
Color TintOf(int32_t id) { return theme::kPieces[size_t(id) % theme::kPieces.size()]; }

// The item's picture: atlas and sprite from the item table.
Sprite* AddItemIcon(GameObject* parent, int32_t row, Vec2 size, int depth, int32_t id) {
  STM& hub = STM::I();
  return AddSprite(parent, "Sprite_아이콘", hub.Table_Text(kItemTable, 2, row),
                   hub.Table_Text(kItemTable, 3, row), size, depth, TintOf(id));
}

}  // namespace

// Makes the tile of one entry under the table object. It answers null when the item table has no
// row for the id or the table object is not set, so a caller must be ready for an entry without a
// tile.
GameObject* ScriptPopupInven::Design_AttachSlot(const InvenEntry& entry) {
  STM& hub = STM::I();
  const int32_t row = hub.Table_FindRow(kItemTable, 0, std::to_string(entry.id));
  if (row < 0) {
    LogError("Design_AttachSlot 에러 {{서버와 클라간 아이템 테이블 불일치 [id:{}]}}", entry.id);
    return nullptr;
  }
  if (!m_item_table) return nullptr;
  GameObject* tile = m_item_table->AddChild("Item_" + hub.Trans(hub.Table_Text(kItemTable, 4, row)));
  Sprite* back = AddSprite(tile, "Back", "ui", "card", {kTile - 12, kTile - 12}, 40, Color::Hex(0xEDE6FF));
  back->type = Sprite::Type::Sliced;
  for (float& b : back->border) b = theme::kCorner;
  AddTouchArea(tile, {kTile - 12, kTile - 12});
  auto* button = tile->AddComponent<Button>();
  button->tint = back;
  // The tile's own address identifies it in the click handler, in the same key type as
  // m_dic_Items, so ItemDetail can get from a tile to its entry.
  const GameObject* key = tile;
  button->onClick.push_back(Delegate::Bound("ItemDetail", this, [this, key] { ItemDetail(key); }));
  tile->AddComponent<DragScrollView>();
  AddItemIcon(tile, row, {70, 70}, 41, entry.id)->gameObject()->SetLocalPosition(0, 8);
  Label* count = AddLabel(tile, "Label_갯수", std::to_string(entry.count), 26, theme::kInk, {96, 32}, 42);
  count->gameObject()->SetLocalPosition(0, -40);
  return tile;
}

// Lays the detail out from the item id, the owned count, the prices and the two flags, which must
// therefore be set beforehand. The old content is replaced as a whole, so the widget pointers
// refilled here must not be kept elsewhere across a rebuild.
void ScriptPopupInvenDetail::Build() {
  using namespace ui;
  STM& hub = STM::I();
  GameObject* card = gameObject()->Find("Card");
  if (!card) return;
  if (GameObject* old = card->Find("Content")) {
    // The old content gives up its name and is hidden before it is destroyed, so a lookup of
    // "Content" finds the new object and the two are not drawn together, even if the old one
    // lingers for a while.
    old->SetName("Replaced");
    old->SetActive(false);
    old->Destroy();
  }
  GameObject* content = card->AddChild("Content");
  const int32_t row = hub.Table_FindRow(kItemTable, 0, std::to_string(m_item_id));
  const std::string name = hub.Trans(hub.Table_Text(kItemTable, 4, row));
  const std::string desc = hub.Trans(hub.Table_Text(kItemTable, 6, row));
  Sprite* icon = nullptr;
  std::vector<Node> parts;
  parts.push_back(Stack({Panel9("card", {160, 160}, Color::Hex(0xEDE6FF)),
                         Picture(hub.Table_Text(kItemTable, 2, row), hub.Table_Text(kItemTable, 3, row),
                                 {104, 104}, TintOf(m_item_id)) >>
                             icon}));
  parts.push_back(Body(desc, theme::kInkSoft, 480));
  parts.push_back(Row({Text(hub.Trans("보유"), 28, theme::kInkSoft, {0, 40}),
                       Text(std::to_string(m_item_max), 32, theme::kInk, {120, 40}) >> m_label_count},
                      12));
  m_sell_money.clear();
  m_group_control = nullptr;
  // Slots 0, 1 and 2 are gem, gold and heart, in the order of m_price. A currency with price 0
  // gets no row and its slot stays null, so users of m_sell_money must check each one.
  GameObject* money[3] = {nullptr, nullptr, nullptr};
  if (m_controlsShown) {
    static constexpr const char* kIcons[] = {"star-fill", "coin", "heart-fill"};
    static constexpr int kTints[] = {1, 3, 0};
    // Only the currencies the sale pays in, so that the others leave no gap.
    std::vector<Node> proceeds;
    for (int c = 0; c < 3; ++c)
      if (m_price[c] != 0)
        proceeds.push_back(Row({Picture("icons", kIcons[c], {36, 36}, theme::kPieces[size_t(kTints[c])]),
                                Text("0", 30, theme::kInk, {110, 40})},
                               8) >>
                           money[c]);
    parts.push_back(
        Column({Row({Btn(ButtonStyle::Secondary, "", HANDLER(Click_Left), {80, 80}, "dash-lg"), Space(0),
                     Btn(ButtonStyle::Secondary, "", HANDLER(Click_Right), {80, 80}, "plus-lg")},
                    150),
                Row({Text(hub.Trans("판매 수량"), 28, theme::kInkSoft, {0, 40}),
                     Text("1", 34, theme::kInk, {100, 44}) >> m_label_sell_count},
                    12),
                Row(proceeds, 24)},
               16) >>
        m_group_control);
  }
  std::vector<Node> buttons = {
      Btn(ButtonStyle::Secondary, hub.Trans("닫기"), HANDLER(ClickClose), {220, 96})};
  // The sell button depends on m_isSell alone and the count controls on m_controlsShown, so an
  // item can offer the button without the slider.
  if (m_isSell)
    buttons.push_back(
        Btn(ButtonStyle::Primary, hub.Trans("판매"), HANDLER(Click_Sell), {240, 96}, "cash-coin") >>
        m_button_sell);
  parts.push_back(Row(buttons, 20));
  Dialog(name, Column(parts, 18), 600).Build(content, 10);
  // The rows are copied only after the dialog's Build, because the local pointers are filled
  // through the layout.
  if (m_group_control) {
    // The proceeds by currency: gem, gold and heart, none for a currency the sale does not pay in.
    m_sell_money.assign(std::begin(money), std::end(money));
    // The slider between the arrows.
    if (GameObject* space = m_group_control->FindDeep("Space")) {
      // The slider hangs on the zero-width spacer between the arrows, found by its name "Space".
      // The gap of 150 on either side leaves 300 between the buttons, which is the width of the
      // slider's touch area.
      auto* slider = space->AddComponent<Slider>();
      Sprite* track = AddSprite(space, "Track", "ui", "chip", {260, 30}, 20, Color::Hex(0xDCD3F5));
      track->type = Sprite::Type::Sliced;
      for (float& b : track->border) b = 15;
      Sprite* fill = AddSprite(space, "Fill", "ui", "white", {260, 30}, 21, theme::kPieces[1]);
      Sprite* thumb = AddSprite(space, "Thumb", "icons", "hexagon-fill", {56, 56}, 22, theme::kPieces[3]);
      AddTouchArea(space, {300, 80});
      slider->track = track, slider->foreground = fill, slider->thumb = thumb;
      // A rebuild carries over the previous slider's value, while the first build starts at 0,
      // which stands for a count of 1.
      const float value = m_control_slider ? m_control_slider->value : 0;
      m_control_slider = slider;
      slider->Set(value, false);
      // The handler is attached after the value is set, so setting it here cannot call
      // Change_SellCount while the detail is still being built.
      slider->onChange.push_back(HANDLER(Change_SellCount));
    }
  }
}

void RegisterInvenTemplates() {
  // The setup function fills the popup's widget pointers, so the popup's other methods depend on
  // it having run.
  RegisterPopupTemplate<ScriptPopupInven>(
      ScriptPopupInven::kTemplate, "PopupInven",
      [](ScriptPopupInven& popup, PopupFrame& frame, GameObject& root) {
        using namespace ui;
        STM& hub = STM::I();
        GameObject* gauge = nullptr;
        auto* wallet = frame.card->AddComponent<ScriptwidgetMoney>();
        Node layout = Dialog(
            hub.Trans("가방"),
            Column(
                {Row({Picture("icons", "star-fill", {36, 36}, theme::kPieces[1]),
                      Text("0", 30, theme::kInk, {120, 40}) >> wallet->m_Label_Gem,
                      Picture("icons", "coin", {36, 36}, theme::kPieces[3]) >> popup.m_goldTarget,
                      Text("0", 30, theme::kInk, {120, 40}) >> wallet->m_Label_Gold},
                     10),
                 Row({Picture("icons", "briefcase-fill", {40, 40}, theme::kPieces[5]),
                      Stack({Panel9("chip", {kGaugeWidth, 40}, Color::Hex(0xDCD3F5), 20) >> popup.m_gage_full,
                             Space(0) >> gauge}),
                      Text("0/0", 28, theme::kInk, {100, 40}) >> popup.m_gage_text},
                     12),
                 Space(kListHalfHeight * 2),
                 Btn(ButtonStyle::Secondary, hub.Trans("닫기"), HANDLER_OF(&popup, ClickClose), {260, 88})},
                20),
            640);
        layout.Build(frame.card, 10);
        // The fill starts with width 0 and is pinned by its left edge at -220, the left end of the
        // 440 wide track. Changing only its width makes it grow to the right: half the slots used
        // means 220.
        if (gauge) {
          popup.m_gage_fill =
              AddSprite(gauge, "sprite_공간_게이지", "ui", "chip", {0, 40}, 30, theme::kPieces[6]);
          popup.m_gage_fill->type = Sprite::Type::Sliced;
          for (float& b : popup.m_gage_fill->border) b = 20;
          popup.m_gage_fill->pivot = Pivot::Left;
          popup.m_gage_fill->gameObject()->SetLocalPosition(-kGaugeWidth / 2, 0);
        }
        // The list is not part of the column: the Space of twice kListHalfHeight above only keeps
        // room for it, so the two sizes must change together.
        GameObject* list = frame.card->AddChild("List");
        list->SetLocalPosition(0, -50);
        auto* panel = list->AddComponent<Panel>();
        panel->clipping = true;
        panel->clipRect = {-kListWidth / 2, -kListHalfHeight, kListWidth, kListHalfHeight * 2};
        popup.m_item_panel = list->AddComponent<ScrollView>();
        // The scroll view moves the content; the tiles start at the top of the view.
        popup.m_item_table = list->AddChild("Content")->AddChild("Table");
        // The first row's centre lies at 185 - 62 = 123, which puts the tiles' top edge exactly at
        // the top of the clipping rectangle.
        popup.m_item_table->SetLocalPosition(0, kListHalfHeight - kTile / 2);
        auto* grid = popup.m_item_table->AddComponent<Grid>();
        grid->arrangement = Grid::Arrangement::Horizontal;
        grid->cell = {kTile, kTile}, grid->maxPerLine = 4, grid->centred = true;
        // An invisible touch area behind the tiles lets a drag begin in the gaps or below the last
        // row. It belongs to the list and not to the content, so it stays in place while the tiles
        // scroll.
        Sprite* area = AddSprite(list, "DragArea", "ui", "white", {kListWidth, kListHalfHeight * 2}, -50,
                                 Color::Hex(0xFFFFFF, 0.f));
        AddTouchArea(area->gameObject(), area->size);
        area->gameObject()->AddComponent<DragScrollView>();
        // The state text is a child of the card, so it is neither clipped nor scrolled with the
        // list.
        popup.m_state_text = AddLabel(frame.card, "State", "", 30, theme::kInkSoft, {480, 44}, 40);
        popup.m_state_text->gameObject()->SetLocalPosition(0, -8);
      });
  RegisterPopupTemplate<ScriptPopupInvenDetail>(ScriptPopupInvenDetail::kTemplate, "PopupInvenDetail");
}

// There is no set-up callback, since the inventory needs nothing from its opener.
GameObject* PopupInven(GameObject* parent) {
  return STM::I().PlacePopup(ScriptPopupInven::kTemplate, parent, {0, 0, -1}, 10, nullptr);
}

}  // namespace sixfold
