/*
 * Builds what the chat shows: the popup's dialog, each row of its list, and the bar that holds the
 * one-line widget. Build runs once from Awake and fills in m_list, whose table Add_Row then uses
 * as the parent of every row. Add_Row also records the line and its time in the maps and leaves
 * the age labels empty for Retime_Row, which finds them by name. Both popup and bar end in
 * handlers of the controller, so no chat logic lives here.
 */
#include "base/dates.h"
#include "base/log.h"
#include "community/chat/popup_chat.h"
#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "widgets/button.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/touch.h"
#include "widgets/tween.h"

namespace sixfold {

namespace {

// Shared by the scroll list and Add_Row: a row's bubble is 112 - 14 = 98 high, which leaves a gap
// of 14 between lines.
constexpr Vec2 kList{600, 580};
constexpr float kRowHeight = 112;

}  // namespace

void ScriptPopupChat::Build() {
  using namespace ui;
  const Vec2 field{420, 88};
  GameObject* well = nullptr;
  Node layout = Dialog("채팅",
                       Column({ScrollListNode(m_list, kList, kRowHeight),
                               Row({Panel9("card", field, Color::Hex(0xEDE6FF), 30) >> well,
                                    Btn(ButtonStyle::Primary, "", HANDLER(SendMsg), {150, 88}, "send-fill")},
                                   20),
                               Btn(ButtonStyle::Secondary, "닫기", HANDLER(ClickClose), {260, 88})},
                              20),
                       680);
  GameObject* card = gameObject()->Find("Card");
  layout.Build(card, 10);
  TranslateLabels(card);
  // The field sits in the panel that the layout has just made; well is null before Build.
  m_input = AddTypingField(well, field, STM::I().Trans("메세지를 입력하세요"), 100);
  m_input->label->align = TextStyle::Align::Left;
  // Submitting from the keyboard and touching the send button take the same path.
  m_input->onSubmit.push_back(HANDLER(SendMsg));
  m_input->Select();
}

// A line of the player stands on the right in yellow, another's on the left with its report flag.
void ScriptPopupChat::Add_Row(const std::string& nick, const std::string& text, const std::string* utcTime) {
  if (!m_list.table) return;
  DateTime time = DateTime::Now();
  // History times are UTC and are moved to local time for the comparison with Now(): at an offset
  // of 9 hours, 03:00 becomes 12:00. Without a readable time the line counts as said now.
  if (utcTime)
    if (const auto utc = DateTime::ParseCompact(*utcTime))
      time = utc->AddSeconds(double(DateTime::LocalOffsetSeconds()));
  // With no nickname set, no line counts as the player's own.
  const bool mine = !STD::I().m_myNick.empty() && nick == STD::I().m_myNick;
  GameObject* row = m_list.table->AddChild("Item_" + nick);
  row->AddComponent<DragScrollView>();
  AddTouchArea(row, {kList.x - 20, kRowHeight - 8});
  // At +60 the 470 wide bubble spans -175 to 295 of a list reaching from -300 to 300. At -60 it
  // ends at 175, leaving room for the report button at 212 to 288.
  const float side = mine ? 1.f : -1.f;
  const Vec2 bubble{470, kRowHeight - 14};
  Sprite* back = AddSprite(row, "Bubble", "ui", "card", bubble, 20, Color::Hex(mine ? 0xFFF1B8 : 0xFFFFFF));
  back->type = Sprite::Type::Sliced;
  for (float& b : back->border) b = 26;
  back->gameObject()->SetLocalPosition(side * 60, 0);
  Label* said = AddLabel(row, "Label_대사", text, 26, theme::kInk, {430, 56}, 22, 2);
  // Tags are off, so brackets in a player's text show as typed; WidgetChat needs EscapeMarkup
  // instead because its line uses colours.
  said->markup = false;
  said->bold = false;
  said->align = TextStyle::Align::Left;
  said->gameObject()->SetLocalPosition(side * 60, -14);
  Sprite* tag = AddSprite(said->gameObject(), "Sprite_네임택", "ui", "card", {200, 36}, 23,
                          mine ? theme::kPieces[1] : theme::kPieces[8]);
  tag->type = Sprite::Type::Sliced;
  for (float& b : tag->border) b = 18;
  // Relative to the text label, its parent, so the tag follows the text to either side.
  tag->gameObject()->SetLocalPosition(-115, 42);
  Label* name = AddLabel(tag->gameObject(), "Label_닉네임", nick, 22, Color::White(), {184, 30}, 24);
  name->markup = false;
  // Retime_Row looks up this label and the unit's by name; under another name they would stay
  // blank.
  Label* age = AddLabel(row, "Label_시간", "", 24, theme::kInkSoft, {60, 30}, 22);
  age->gameObject()->SetLocalPosition(side * 60 + 150, 38);
  Label* unit = AddLabel(row, "Label_지남", "", 20, theme::kInkSoft, {110, 28}, 22);
  unit->gameObject()->SetLocalPosition(side * 60 + 150, 12);
  if (!mine) {
    // The handler keeps only the row's pointer; SendBlock looks the line up in m_dic_Items and
    // ignores a row it does not find.
    Button* report = AddButton(row, "Report", theme::ButtonStyle::Plain, "",
                               Delegate::Bound("SendBlock", this, [this, row] { SendBlock(row); }), {76, 76},
                               25, "flag-fill");
    report->gameObject()->SetLocalPosition(250, 0);
  }
  // Each line slides in softly.
  auto* slide = row->AddComponent<TweenScale>();
  slide->from = {0.92f, 0.92f, 1}, slide->to = {1, 1, 1}, slide->duration = 0.18f;
  // SendBlock takes this apart again at the first bar.
  m_dic_Items[row] = nick + "|" + text;
  m_dic_Items_time[row] = time;
  row->SetActive(true);
  // Set rather than added to, so a whole history read in one go still costs just two repaints.
  m_tableRepaint = 2;
}

void RegisterChatTemplate() {
  RegisterPopupTemplate<ScriptPopupChat>(ScriptPopupChat::kTemplate, "PopupChat",
                                         [](ScriptPopupChat& popup, PopupFrame& frame, GameObject& root) {
                                           frame.shadeButton->onClick.push_back(Delegate::Bound(
                                               "ClickClose", &popup, [&popup] { popup.ClickClose(); }));
                                         });
}

// Icon and text are placed from the given size: at a width of 600 the icon spans -284 to -244 and
// the text -226 to 274. The width has to be well above the 100 kept free beside the text.
WidgetChat* BuildChatLine(GameObject* parent, GameObject* popupParent, Vec2 size) {
  GameObject* o = parent->AddChild("ChatLine");
  auto* widget = o->AddComponent<WidgetChat>();
  Sprite* back = AddSprite(o, "Back", "ui", "card", size, 3, Color::Hex(0x141140, 0.55f));
  back->type = Sprite::Type::Sliced;
  for (float& b : back->border) b = 24;
  AddSprite(o, "Icon", "icons", "chat-fill", {40, 40}, 4, theme::kTextSoft)
      ->gameObject()
      ->SetLocalPosition(-size.x / 2 + 36, 0);
  Label* line = AddLabel(o, "Label", "", 26, theme::kTextOnGround, {size.x - 100, size.y - 12}, 4);
  line->align = TextStyle::Align::Left;
  line->bold = false;
  line->gameObject()->SetLocalPosition(24, 0);
  line->ellipsis = true;  // a chat line may be as long as a player likes
  widget->m_chat_text = line;
  // Make_Popup refuses to open anything without this parent.
  widget->Init(popupParent);
  auto* button = o->AddComponent<Button>();
  // Button and widget sit on the same object, so the bare pointer is not left behind by one
  // outliving the other.
  button->onClick.push_back(Delegate::Bound("Show_Chat", widget, [widget] { widget->Show_Chat(); }));
  AddTouchArea(o, size);
  return widget;
}

}  // namespace sixfold
