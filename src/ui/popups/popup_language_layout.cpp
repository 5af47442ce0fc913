/*
 * Builds the frame and the rows of both pickers. BeginLayout clears what was there, AddRow only
 * queues, and EndLayout draws everything at once, because the frame's height depends on the number
 * of rows. The calls must come in that order; EndLayout then fills the maps from row object to id
 * and shown value, which the click handlers read.
 */
#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "ui/popups/popup_language.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// Two columns hold wide rows with text; more columns hold small tiles with a flag.
Vec2 RowSize(int columns) { return columns <= 2 ? Vec2(270, 76) : Vec2(108, 80); }

}  // namespace

void PickerPopup::BeginLayout(const std::string& title, int columns) {
  m_tableRepaint = true;
  for (auto& [row, shown] : m_dic_Items) row->Destroy();
  // The keys are plain pointers to the rows just destroyed, so both maps are emptied along with
  // them.
  m_dic_Items.clear();
  m_dic_ids.clear();
  m_pending.clear();
  m_title = title;
  m_columns = columns;
}

void PickerPopup::AddRow(const std::string& namePart, const std::string& id, const std::string& shown,
                         std::function<void(GameObject*)> click, const std::string& label,
                         const std::string& flag, bool chosen) {
  m_pending.push_back({namePart, id, shown, label, flag, chosen, std::move(click)});
}

void PickerPopup::EndLayout() {
  using namespace ui;
  GameObject* card = gameObject()->Find("Card");
  if (!card) return;
  if (GameObject* old = card->Find("Layout")) old->Destroy();
  GameObject* holder = card->AddChild("Layout");
  const Vec2 size = RowSize(m_columns);
  const float gap = m_columns <= 2 ? 12 : 10;
  // Rounds up, so a last row that is only partly filled counts: 13 flags in 5 columns give (13 +
  // 4) / 5 = 3 rows. The height leaves out the gap after the last one: 3 * 90 - 10 = 260.
  const int rows = (int(m_pending.size()) + m_columns - 1) / m_columns;
  const float height = float(rows) * (size.y + gap) - gap;
  // The list is drawn by its own panel above the popup's frame; the frame reserves its place.
  Node layout = Dialog(
      m_title, Column({Space(height), Btn(ButtonStyle::Primary, "닫기", HANDLER(ClickClose), {300, 92})}, 28),
      m_columns <= 2 ? 620 : 640);
  layout.Build(holder, 10);
  TranslateLabels(holder);
  // The empty node that reserves the list's height; the table hangs under it and so sits where the
  // frame left room.
  GameObject* space = holder->FindDeep("Space");
  m_lang_item_table = (space ? space : holder)->AddChild("Table");
  m_lang_item_panel = m_lang_item_table->AddComponent<Panel>();
  m_RowBase_item = m_lang_item_table->AddChild("RowBase");
  m_RowBase_item->SetActive(false);
  for (size_t i = 0; i < m_pending.size(); ++i) {
    const Pending& row = m_pending[i];
    const int r = int(i) / m_columns, c = int(i) % m_columns;
    const std::string name = "Item_" + row.namePart;
    const auto click = row.click;
    const auto style =
        row.chosen ? ButtonStyle::Positive : (row.flag.empty() ? ButtonStyle::Plain : ButtonStyle::Plain);
    GameObject* slot = m_lang_item_table->AddChild(name + "_Slot");
    Button* button = AddButton(slot, name, style, row.label,
                               Delegate::Bound(row.flag.empty() ? "ClickLang" : "ClickFlag", this, [] {}),
                               size, 20 + 4 * int(i), row.chosen && !row.label.empty() ? "check-lg" : "");
    GameObject* object = button->gameObject();
    button->onClick.back().call = [click, object] { click(object); };
    if (!row.flag.empty())
      AddSprite(object, "Flag", "flags", row.flag, {72, 48}, 22 + 4 * int(i))
          ->gameObject()
          ->SetLocalPosition(0, 4);
    // Centres the grid on the table. With 5 columns the step is 118, so x runs from -236 to 236;
    // with 3 rows in a height of 260, y runs from 90 down to -90.
    slot->SetLocalPosition((float(c) - float(m_columns - 1) / 2) * (size.x + gap),
                           height / 2 - size.y / 2 - float(r) * (size.y + gap));
    m_dic_Items[object] = row.shown;
    m_dic_ids[object] = row.id;
  }
  m_pending.clear();
  if (GameObject* shade = gameObject()->Find("Shade")) {
    auto& clicks = shade->GetComponent<Button>()->onClick;
    // Added only when the shade has no click yet, so laying out again does not add a second close.
    if (clicks.empty()) clicks.push_back(HANDLER(ClickClose));
  }
}

void RegisterPickerTemplates() {
  RegisterPopupTemplate<ScriptPopupLanguage>(ScriptPopupLanguage::kTemplate, "PopupLanguage");
  RegisterPopupTemplate<ScriptPopupFlag>(ScriptPopupFlag::kTemplate, "PopupFlag");
}

}  // namespace sixfold
