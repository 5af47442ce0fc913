/*
 * Lays out the popup's card and registers its template. The bell card and the poster share one
 * place in a stack, with the two buttons in a row below. The functions inside the layout store the
 * widget pointers that Update later fills and switches, so Build has to run before those are used;
 * until then they are null.
 */
#include "ads/cross/popup_banner_big.h"
#include "engine/engine.h"
#include "ui/components/localization_label_extension.h"
#include "ui/hub/popup_frame.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/theme.h"

namespace sixfold {
namespace {

// Shared by the poster, the bell card and both touch areas, so that they cover the same place. The
// panel behind is 12 larger each way, 492 by 620.
constexpr Vec2 kPoster{480, 608};

}  // namespace

void ScriptPopupBannerBig::Build() {
  using namespace ui;
  GameObject* card = gameObject()->Find("Card");
  // The dialog gets an empty title here, because the text comes later from the shown banner.
  Node layout =
      Dialog("",
             Column({Stack({Panel9("card", kPoster + Vec2{12, 12}, Color::Hex(0xEDE6FF), 24),
                            // Until the banner's picture shows, or when it does not come: a bell and
                            // the banner's title on the card.
                            Node{"NoPicture", [] { return kPoster; },
                                 [this](BuildContext& ctx) {
                                   GameObject* o = ctx.parent->AddChild("NoPicture");
                                   // The bell and the title share this depth number; the counter
                                   // moves on, so the poster takes a later one.
                                   const int depth = ctx.depth++;
                                   AddSprite(o, "Bell", "icons", "bell-fill", {120, 120}, depth,
                                             Color::Hex(0xC9C0FF))
                                       ->gameObject()
                                       ->SetLocalPosition(0, 110);
                                   m_label_noPicture = AddLabel(o, "NoPictureTitle", "", 44, theme::kInk,
                                                                {kPoster.x - 60, 200}, depth, 5);
                                   // The title is limited to five lines, 420 wide (480 less 60);
                                   // anything longer is cut with an ellipsis.
                                   m_label_noPicture->ellipsis = true;
                                   m_label_noPicture->gameObject()->SetLocalPosition(0, -80);
                                   // The bell card opens the link just as the poster does, so a
                                   // banner whose picture never comes can still be followed.
                                   AddTouchArea(o, kPoster);
                                   o->AddComponent<Button>()->onClick.push_back(HANDLER(Click_URL));
                                   m_noPicture = o;
                                   return o;
                                 }},
                            Node{"Poster", [] { return kPoster; },
                                 [this](BuildContext& ctx) {
                                   GameObject* o = ctx.parent->AddChild("Poster");
                                   m_texture_poster = o->AddComponent<TextureWidget>();
                                   m_texture_poster->size = kPoster, m_texture_poster->depth = ctx.depth++;
                                   AddTouchArea(o, kPoster);
                                   o->AddComponent<Button>()->onClick.push_back(HANDLER(Click_URL));
                                   // Starts switched off; Update turns it on when the shown banner
                                   // has a picture and turns the bell card off.
                                   o->SetActive(false);
                                   return o;
                                 }}}),
                     Row({Btn(ButtonStyle::Secondary, "오늘 하루 보지 않기", HANDLER(Click_OffView),
                              {330, 88}, "eye-slash-fill") >>
                              m_hideButton,
                          Btn(ButtonStyle::Primary, "닫기", HANDLER(Close), {230, 88}, "x-lg")},
                         20)},
                    24),
             600);
  layout.Build(card, 10);
  // The ribbon carries the banner's own title, as the server wrote it: it is not translated. A long one
  // takes two lines, and one longer still ends with an ellipsis.
  if (GameObject* title = card->FindDeep("Title")) {
    // Found by the name "Title", so the search has to come before the renaming below. Update and
    // Close write the banner's title through this pointer.
    m_label_title = title->GetComponent<Label>();
    title->SetName("BannerTitle");
    m_label_title->maxLines = 2;
    m_label_title->ellipsis = true;
    m_label_title->size.y = 76;  // two lines at the smallest size, within the ribbon
  }
  // Runs last, when the buttons' labels exist and the title already has its new name.
  TranslateLabels(card);
}

void RegisterPopupBannerBigTemplate() {
  // The same kTemplate is what PopupBannerBig asks for, so this registration must come before the
  // first opening.
  RegisterPopupTemplate<ScriptPopupBannerBig>(ScriptPopupBannerBig::kTemplate, "PopupBannerBig");
}

}  // namespace sixfold
