/*
 * Builds the friends popup and its rows. Build makes the frame with the count, the scrolling list
 * and the buttons; AddRow is called by the list readers for a friend, the add button or a waiting
 * request. Row buttons pass the row's nickname label to the handlers, which read the name from it
 * when tapped. New rows mark the table for layout at the next Update instead of placing
 * themselves.
 */
#include "community/friends/popup_friend.h"
#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace sixfold {

namespace {

// The row sizes are derived from these: the touch area is 580 by 116 and the card behind it 576 by
// 112.
constexpr Vec2 kList{600, 560};
constexpr float kRowHeight = 124;
const Color kOnline = Color::Hex(0xE8364F);

Label* RowText(GameObject* row, const std::string& name, const std::string& text, float size, Color color,
               Vec2 box, Vec2 at) {
  Label* l = AddLabel(row, name, text, size, color, box, 22);
  // Nicknames and other row texts come from the server, so brackets in them are shown as
  // characters and not read as markup. The language code, written in square brackets, relies on
  // this too.
  l->markup = false;
  l->align = TextStyle::Align::Left;
  l->gameObject()->SetLocalPosition(at.x, at.y);
  return l;
}

// Changes just the ASCII letters a to z, so "ko" becomes "KO" while digits and the bytes of
// multi-byte characters pass unchanged.
std::string UpperCode(std::string code) {
  for (char& c : code)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return code;
}

}  // namespace

void ScriptPopupFriend::Build() {
  using namespace ui;
  Node layout =
      Dialog("친구",
             Column({Row({Picture("icons", "people-fill", {48, 48}, theme::kPieces[8]),
                          Text("0/0", 34, theme::kInk, {160, 48}) >> m_info_friends},
                         12),
                     ScrollListNode(m_list, kList, kRowHeight),
                     Row({Btn(ButtonStyle::Secondary, "", HANDLER(ROW_RELOAD), {120, 96}, "arrow-clockwise"),
                          Btn(ButtonStyle::Primary, "닫기", HANDLER(ClickClose), {300, 96})},
                         24)},
                    20),
             700);
  GameObject* card = gameObject()->Find("Card");
  layout.Build(card, 10);
  TranslateLabels(card);
}

// Returns null when the list has no table yet. For a NEW row the data is not read, which is why
// the caller may pass an empty one.
GameObject* ScriptPopupFriend::AddRow(ROW_TYPE type, const RowData& data) {
  if (!m_list.table) return nullptr;
  // Indexed by ROW_TYPE, so the order must follow the enum's values 0, 1 and 2.
  static const char* const kNames[] = {"Row_Friend", "Row_New", "Row_Wait"};
  GameObject* row = m_list.table->AddChild(kNames[type]);
  // Gives each row its own drag handling, with a touch area across nearly the whole row, so that a
  // drag can begin on a row.
  row->AddComponent<DragScrollView>();
  AddTouchArea(row, {kList.x - 20, kRowHeight - 8});
  const Vec2 size{kList.x - 24, kRowHeight - 12};
  const Color tint = type == WAIT ? Color::Hex(0xFFF1B8) : Color::White();
  Sprite* back = AddSprite(row, "Back", "ui", "card", size, 20, tint);
  back->type = Sprite::Type::Sliced;
  for (float& b : back->border) b = 26;
  // The handler name serves both as the button's object name and as the delegate's name; what a
  // tap does is the action passed last.
  auto button = [&](const char* handler, theme::ButtonStyle style, const char* icon, float x, auto action) {
    Button* b =
        AddButton(row, handler, style, "", Delegate::Bound(handler, this, action), {80, 80}, 24, icon);
    b->gameObject()->SetLocalPosition(x, 0);
  };
  if (type == NEW) {
    Button* add = AddButton(row, "FRIEND_MAKE", theme::ButtonStyle::Positive, STM::I().Trans("친구 추가"),
                            HANDLER(FRIEND_MAKE), {360, 88}, 24, "person-plus-fill");
    add->gameObject()->SetLocalPosition(0, 0);
  } else {
    // This label is more than display: the handlers send its text to the server as the player's
    // name, so it must hold the bare nickname with nothing added.
    Label* nick = RowText(row, "Label_<#112>닉네임", data.nick, 30, theme::kInk, {250, 40}, {-165, 24});
    RowText(row, "Label_<#112>레벨", "Lv. " + data.level, 22, theme::kInkSoft, {80, 30}, {-250, -24});
    RowText(row, "Label_<#112>언어", "[" + UpperCode(data.language) + "]", 22, theme::kInkSoft, {60, 30},
            {-180, -24});
    RowText(row, "Label_<#112>접속시간", data.lastSeen, 22, data.online ? kOnline : Color::Black(), {150, 30},
            {-75, -24});
    if (type == FRIEND) {
      // The three positions lie 90 apart for buttons 80 wide, which leaves gaps of 10. A waiting
      // request uses just the last two.
      button("FRIEND_MSG", theme::ButtonStyle::Secondary, "trophy-fill", 50,
             [this, nick] { FRIEND_MSG(nick); });
      button("FRIEND_MAIL", theme::ButtonStyle::Positive, "envelope-fill", 140,
             [this, nick] { FRIEND_MAIL(nick); });
      // The order matters: FRIEND_DELETE reads the name from a label inside the row, so the row
      // may be removed only afterwards. The row goes at once, without waiting for the server's
      // answer.
      button("FRIEND_DELETE", theme::ButtonStyle::Danger, "person-x-fill", 230, [this, nick, row] {
        FRIEND_DELETE(nick);
        ROW_DELETE(row);
      });
    } else {
      button("FRIEND_ACCEPT", theme::ButtonStyle::Positive, "check-lg", 140,
             [this, nick] { FRIEND_ACCEPT(nick); });
      // Same order as for a deletion. FRIEND_ACCEPT above removes no row, because an accepted
      // request reloads the whole list.
      button("FRIEND_DENIED", theme::ButtonStyle::Danger, "x-lg", 230, [this, nick, row] {
        FRIEND_DENIED(nick);
        ROW_DELETE(row);
      });
    }
  }
  // The row grows from nine tenths to full size in 0.2 seconds as it appears.
  auto* pop = row->AddComponent<TweenScale>();
  pop->from = {0.9f, 0.9f, 1}, pop->to = {1, 1, 1}, pop->duration = 0.2f, pop->ease = Ease::BackOut;
  row->SetActive(true);
  m_tableRepaint = true;
  return row;
}

void RegisterFriendTemplate() {
  RegisterPopupTemplate<ScriptPopupFriend>(ScriptPopupFriend::kTemplate, "PopupFriend",
                                           [](ScriptPopupFriend& popup, PopupFrame& frame, GameObject& root) {
                                             // A tap outside the card reaches the shade and closes
                                             // the popup through ClickClose; the reference is
                                             // valid only while the popup exists.
                                             frame.shadeButton->onClick.push_back(Delegate::Bound(
                                                 "ClickClose", &popup, [&popup] { popup.ClickClose(); }));
                                           });
}

}  // namespace sixfold
