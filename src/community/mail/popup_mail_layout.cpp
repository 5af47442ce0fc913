/*
 * Builds the widget trees of the mailbox: the list popup, one row per mail, and the body of the
 * detail popup. RegisterMailTemplates gives the engine two factories; each makes a frame, attaches
 * a controller to its root and wires the buttons to that controller. BuildMailRow hangs a row
 * under the table it is given and leaves the row's texts empty. BuildMailDetailContent turns the
 * mail held by the detail controller into layout nodes, builds them as one dialog and returns the
 * object that holds them.
 */
#include <fmt/format.h>

#include <array>

#include "base/log.h"
#include "base/text.h"
#include "community/mail/popup_mail.h"
#include "community/ranking/rank_tiers.h"
#include "engine/engine.h"
#include "platform/web_picture.h"
#include "ui/hub/popup_frame.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

// A row is 100 high while the list steps by 112, so 12 units stay free between neighbours.
constexpr Vec2 kRow{560, 100};
constexpr float kListHalf = 300;

// A clipped vertical list with its table, filled by the popup.
GameObject* AddList(GameObject* parent, Vec2 size, float cell, ScrollView** scroll) {
  GameObject* list = parent->AddChild("List");
  auto* clip = list->AddComponent<Panel>();
  clip->clipping = true, clip->clipRect = {-size.x / 2, -size.y / 2, size.x, size.y};
  *scroll = list->AddComponent<ScrollView>();
  // Positions count from the centre of the list. With a height of 600 and a cell of 112 the first
  // row is centred at 300 - 56 - 6 = 238, so a row 100 high begins 12 below the top edge.
  GameObject* table = At(list->AddChild("Content")->AddChild("Table"), 0, size.y / 2 - cell / 2 - 6);
  auto* grid = table->AddComponent<Grid>();
  grid->cell = {size.x, cell}, grid->maxPerLine = 1;
  // Fully transparent and far behind the rows: it gives the gaps and the empty end of the list a
  // touch area, so that a drag can begin there too.
  Sprite* drag = AddSprite(list, "DragArea", "ui", "white", size, -50, Color::Hex(0xFFFFFF, 0.f));
  AddTouchArea(drag->gameObject(), size);
  drag->gameObject()->AddComponent<DragScrollView>();
  return table;
}

}  // namespace

GameObject* BuildMailRow(GameObject* table, ScriptPopupMail& popup, MailKind kind) {
  GameObject* row = table->AddChild("Row");
  Sprite* back = AddSprite(row, "Back", "ui", "card", kRow, 2, Color::Hex(0xFFFFFF));
  back->type = Sprite::Type::Sliced;
  for (float& b : back->border) b = theme::kCorner;
  // The icons and the tint indices below are both looked up by the number of the kind. A new
  // MailKind needs an entry in each, in the same order.
  static const char* kIcons[] = {"gift-fill", "chat-fill", "people-fill"};
  const Color tint = theme::kPieces[size_t(std::array{0, 2, 6}[size_t(kind)])];
  At(AddSprite(row, "Kind", "icons", "hexagon-fill", {76, 76}, 3, tint)->gameObject(), -226, 0);
  At(AddSprite(row, "Icon", "icons", kIcons[size_t(kind)], {36, 36}, 4, Color::White())->gameObject(), -226,
     0);
  GameObject* mark = At(row->AddChild("Sprite_새메일"), -196, 30);
  AddSprite(mark, "Dot", "icons", "circle-fill", {26, 26}, 5, theme::kPieces[0]);
  Label* title = Left(AddLabel(row, "Label_타이틀", "", 28, theme::kInk, {330, 38}, 4));
  At(title->gameObject(), -172, 16);
  Label* date = Left(AddLabel(row, "Label_수신일자", "", 20, theme::kInkSoft, {130, 26}, 4));
  At(date->gameObject(), -172, -22);
  Label* sender = Left(AddLabel(row, "Label_발송자", "", 22, theme::kInkSoft, {190, 30}, 4));
  At(sender->gameObject(), -30, -22);
  // ITEM shows the title without a sender, VISIT the sender without a title, and any other kind
  // shows both, with the sender to the right of the date.
  if (kind == MailKind::ITEM) sender->gameObject()->SetActive(false);
  // A visit notice names its visitor in the title's place.
  if (kind == MailKind::VISIT) At(sender->gameObject(), -172, 16), title->gameObject()->SetActive(false);
  // A click may arrive after the row is gone, so the delegate holds the row weakly and then does
  // nothing. The popup is held by plain reference and has to outlive the delegate.
  Weak<GameObject> self(row);
  Button* open = AddButton(row, "Button_확인", theme::ButtonStyle::Secondary, "",
                           Delegate::Bound("Click_ViewDetail", &popup,
                                           [&popup, self] {
                                             if (self) popup.Click_ViewDetail(self.Get());
                                           }),
                           {96, 76}, 4, "envelope-open-fill");
  At(open->gameObject(), 214, -10);
  // The whole row opens the mail too.
  AddTouchArea(row, kRow);
  // Copies the delegate of the open button, so both run the same handler; this needs the button to
  // have been made first.
  row->AddComponent<Button>()->onClick.push_back(open->onClick.front());
  return row;
}

// Parts are appended in the order in which they appear on screen, and the optional ones are simply
// left out. Without a card the result is null. Each call adds a new holder and leaves an earlier
// one in place, so replacing the content is up to the caller.
GameObject* BuildMailDetailContent(ScriptPopupMailDetail& d, GameObject* card) {
  using namespace ui;
  if (!card) return nullptr;
  STM& hub = STM::I();
  const auto& mail = d.m_mail_detail;
  std::vector<Node> parts;
  const std::string date = fmt::format("{:04}/{:02}/{:02} {:02}:{:02}", mail.date.Year(), mail.date.Month(),
                                       mail.date.Day(), mail.date.Hour(), mail.date.Minute());
  parts.push_back(
      Row({Picture("icons", "person-fill", {30, 30}, theme::kInkSoft),
           Text(mail.sender_nick, 26, theme::kInk, {250, 36}), Text(date, 22, theme::kInkSoft, {220, 32})},
          10));
  parts.push_back(Stack(
      {Panel9("card", {540, 200}, Color::Hex(0xF4EEFF)), Text(mail.text, 28, theme::kInk, {500, 170}, 0)}));
  if (d.m_hasBanner && d.m_banner) {
    // The builder below captures this copy and not the controller.
    auto picture = d.m_banner;
    // The width is fixed and the height follows the picture up to 260: 1040 x 400 gives 200, while
    // 800 x 600 would give 390 and is cut to 260. The max keeps a width of zero out of the
    // division.
    const float w = 520, h = std::min(260.f, w * float(picture->height) / float(std::max(1, picture->width)));
    parts.push_back(Node{"Banner", [w, h] { return Vec2(w, h); },
                         [picture, w, h](BuildContext& ctx) {
                           GameObject* o = ctx.parent->AddChild("Banner");
                           auto* t = o->AddComponent<TextureWidget>();
                           t->texture = picture->Texture();
                           t->size = {w, h}, t->depth = ctx.depth++;
                           AddTouchArea(o, {w, h});
                           return o;
                         }});
  }
  if (d.m_hasLink)
    parts.push_back(Btn(ButtonStyle::Secondary, hub.Trans("링크 열기"), HANDLER_OF(&d, Click_Link), {320, 84},
                        "link-45deg"));
  if (d.m_hasItems) {
    std::vector<Node> items;
    for (const auto& [key, value] : d.m_dicAttach) {
      // The three currencies have fixed rows in the item table. Other keys must be integers and
      // are searched there; -1 marks a key without a row, which is left out of the list.
      int32_t row = -1;
      if (key == "gold") row = 0;
      if (key == "gem") row = 1;
      if (key == "heart") row = 2;
      // Tests whether the key parses at all, not its value, so the key "0" is looked up as well.
      if (row < 0 && ParseInt(key)) {
        row = hub.Table_FindRow("item", 0, key);
        if (row < 0) LogError("메일 첨부: item 테이블에 없는 아이템 {}", key);
      }
      if (row < 0) continue;
      const ItemLook look = LookOfItemRow(row);
      items.push_back(Stack({Panel9("card", {240, 72}, Color::Hex(0xEDE6FF)),
                             Row({Picture(look.atlas, look.sprite, {40, 40}, look.tint),
                                  Text(look.name, 22, theme::kInkSoft, {90, 32}),
                                  Text("x" + value, 28, theme::kInk, {80, 38})},
                                 6)})
                          .Named(key));
    }
    std::vector<Node> lines;
    // Two attachments share a line and an odd last one stands alone: five items give lines of 2, 2
    // and 1.
    for (size_t i = 0; i < items.size(); i += 2)
      lines.push_back(i + 1 < items.size() ? Row({items[i], items[i + 1]}, 16) : items[i]);
    // Added even if every attachment was skipped above, so the receive button depends on
    // m_hasItems alone.
    lines.push_back(
        Btn(ButtonStyle::Primary, hub.Trans("받기"), HANDLER_OF(&d, Click_Receive), {300, 96}, "gift-fill"));
    parts.push_back(Column(lines, 12));
  }
  parts.push_back(
      Row({Btn(ButtonStyle::Danger, hub.Trans("삭제"), HANDLER_OF(&d, Click_Delete), {220, 88}, "trash-fill"),
           Btn(ButtonStyle::Secondary, hub.Trans("닫기"), HANDLER_OF(&d, ClickClose), {220, 88})},
          20));
  GameObject* holder = card->AddChild("Content");
  Dialog(mail.title, Column(parts, 18), 620).Build(holder, 10);
  return holder;
}

void RegisterMailTemplates() {
  Engine& engine = Engine::Get();
  engine.RegisterTemplate(ScriptPopupMail::kTemplate, [] {
    using namespace ui;
    PopupFrame frame;
    auto controller = std::make_unique<ScriptPopupMail>();
    // Taken before the pointer is moved into the root. The reference stays valid because the
    // controller itself does not move, and the handlers below capture it.
    ScriptPopupMail& popup = *controller;
    auto root = MakePopupFrame("PopupMail", popup, frame);
    root->Attach(std::move(controller));
    frame.shadeButton->onClick.push_back(
        Delegate::Bound("ClickClose", &popup, [&popup] { popup.ClickClose(); }));
    STM& hub = STM::I();
    // Filled by the >> in the layout when Build runs, so the list and the status label can only be
    // added after that.
    GameObject* view = nullptr;
    Dialog(hub.Trans("메일함"),
           Column({Stack({Panel9("card", {580, kListHalf * 2 + 8}, Color::Hex(0xF1EBFF))}) >> view,
                   Row({Btn(ButtonStyle::Secondary, "", HANDLER_OF(&popup, Click_ReadMail_Remove), {96, 96},
                            "trash-fill"),
                        Btn(ButtonStyle::Primary, hub.Trans("모두 받기"),
                            HANDLER_OF(&popup, Click_Mail_ReceiveAll), {280, 96}, "gift-fill"),
                        Btn(ButtonStyle::Secondary, "", HANDLER_OF(&popup, ClickClose), {96, 96}, "x-lg")},
                       20)},
                  24),
           660)
        .Build(frame.card, 10);
    // The list is 560 x 600 inside a panel of 580 x 608, which keeps the rows off the panel's
    // rounded edge.
    popup.m_table = AddList(view, {560, kListHalf * 2}, 112, &popup.m_scroll);
    popup.m_status = AddLabel(view, "Status", "", 28, theme::kInkSoft, {500, 80}, 20, 2);
    return root;
  });
  // Makes only the frame and its closing shade; the body depends on the mail and comes from
  // BuildMailDetailContent.
  engine.RegisterTemplate(ScriptPopupMail::kDetailTemplate, [] {
    PopupFrame frame;
    auto controller = std::make_unique<ScriptPopupMailDetail>();
    ScriptPopupMailDetail& popup = *controller;
    auto root = MakePopupFrame("PopupMailDetail", popup, frame);
    root->Attach(std::move(controller));
    frame.shadeButton->onClick.push_back(
        Delegate::Bound("ClickClose", &popup, [&popup] { popup.ClickClose(); }));
    return root;
  });
}

}  // namespace sixfold
