/*
 * Builds layout nodes for the shops' lists: item and package rows, price buttons, the wallet,
 * notes and the scrolling frame around them. A row function reads its data and formats its texts
 * when it is called, but the game objects appear only when the layout runs the node's build
 * closure. Banner and NamedButton wrap such a closure to add work after the inner build. Banners
 * pass through a process-wide cache and a set of running addresses; an arriving picture goes to
 * its waiting widget and raises m_tableRepaint, so that other rows can pick it up.
 */
#include "shop/store/shop_rows.h"

#include <nlohmann/json.hpp>

#include <set>

#include "base/fresh_state.h"
#include "base/log.h"
#include "net/client/net_st.h"
#include "shop/store/popup_shop.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/scroll.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {

Color CurrencyColor(TABLE_ITEM_Y currency) {
  switch (currency) {
    case TABLE_ITEM_Y::GEM: return theme::kPieces[1];
    case TABLE_ITEM_Y::GOLD: return theme::kPieces[3];
    case TABLE_ITEM_Y::HEART: return theme::kPieces[0];
    case TABLE_ITEM_Y::HINT: return theme::kPieces[2];
  }
  // A currency outside the four cases gets the plain ink colour.
  return theme::kInk;
}

Node Pill(TABLE_ITEM_Y currency, int32_t amount) {
  using namespace ui;
  const ItemInfo icon = CurrencyItem(currency);
  return Stack({Panel9("card", {150, 56}, Color::Hex(0xEDE6FF)),
                Row({Picture(icon.atlas, icon.icon, {34, 34}, CurrencyColor(currency)),
                     Text(std::to_string(amount), 26, theme::kInk, {80, 36})},
                    8)});
}

// Downloaded banners stay for the whole process, one download for each address.
std::map<std::string, std::shared_ptr<WebPicture>>& BannerCache() {
  // As a function-local static the map is created on first use, so kFreshKept below can already
  // ask for it during static initialisation.
  static std::map<std::string, std::shared_ptr<WebPicture>> cache;
  return cache;
}

// The addresses whose download runs now.
std::set<std::string>& BannerLoading() {
  static std::set<std::string> loading;
  return loading;
}

// The package's banner: the shop's own art, replaced by the package's image once it has arrived. A failed
// download leaves the art.
Node Banner(ShopBase& shop, const std::string& url) {
  using namespace ui;
  Node art = Stack({Panel9("card", {110, 110}, theme::kPieces[5]),
                    Picture("icons", "box2-heart-fill", {68, 68}, Color::White())});
  if (url.empty()) return art;
  // The art's own builder is saved before art.build is overwritten; the new one runs it first and
  // hangs the picture on its object.
  auto inner = art.build;
  // shop is held by reference, so the node must be built while the shop is alive.
  art.build = [inner, url, &shop](BuildContext& ctx) {
    GameObject* o = inner(ctx);
    GameObject* picture = o->AddChild("Banner");
    auto* widget = picture->AddComponent<TextureWidget>();
    widget->size = {110, 110}, widget->depth = ctx.depth++;
    const auto show = [](TextureWidget* w, const std::shared_ptr<WebPicture>& image) {
      w->texture = image->Texture();
      w->gameObject()->SetActive(true);
    };
    // Hidden until show runs, so that a running or failed download leaves the art visible.
    picture->SetActive(false);
    if (auto cached = BannerCache().find(url); cached != BannerCache().end()) {
      show(widget, cached->second);
      return o;
    }
    // One download for each address: rows built while it runs are drawn again once it has arrived.
    if (!BannerLoading().insert(url).second) return o;
    // The mark goes with the download, also when the shop closes before it ends.
    struct Loading {
      std::string url;
      ~Loading() { BannerLoading().erase(url); }
    };
    // The mark is shared because the callback may be copied; it is dropped with the last copy.
    // Widget and shop are held weakly, since either can be gone when the download ends.
    shop.StartTask(STM::Load_Texture(
        url, [url, show, loading = std::shared_ptr<Loading>(new Loading{url}),
              target = Weak<TextureWidget>(widget), owner = Weak<ShopBase>(&shop)](STM::Texture2DResult& r) {
          // Cleared before the failure test, so that a later build may try a failed address again.
          BannerLoading().erase(loading->url);
          if (!r.m_texture) return;
          const auto& image = BannerCache().emplace(url, r.m_texture).first->second;
          // The picture is cached even when both weak targets are gone, and the next build finds
          // it there.
          if (TextureWidget* w = target.Get()) show(w, image);
          if (ShopBase* s = owner.Get()) s->m_tableRepaint = true;
        }));
    return o;
  };
  return art;
}

}  // namespace

Node PriceButton(ShopPrice price, Delegate onClick, Vec2 size, theme::ButtonStyle style) {
  const ItemInfo icon = CurrencyItem(price.currency);
  return ui::Btn(style, std::to_string(price.amount), std::move(onClick), size, icon.icon);
}

// The name can be set only after inner has made the object, hence the wrapped builder; a null
// result is passed on unnamed.
Node NamedButton(Node button, std::string name) {
  auto inner = button.build;
  button.build = [inner, name](BuildContext& ctx) {
    GameObject* o = inner(ctx);
    if (o) o->SetName(name);
    return o;
  };
  return button;
}

// The amounts become text in this call, not in the build closure, so a changed wallet needs a new
// row.
Node WalletRow() {
  const Net_ST& net = Net_ST::I();
  return ui::Row({Pill(TABLE_ITEM_Y::GEM, net.INVEN_GEM), Pill(TABLE_ITEM_Y::GOLD, net.INVEN_GOLD),
                  Pill(TABLE_ITEM_Y::HEART, net.INVEN_HEART)},
                 12);
}

std::optional<Node> ItemRow(ShopBase& shop, int32_t uid, const std::string& catalogueRow, GameObject*& slot,
                            float width) {
  using namespace ui;
  const auto item = FindItem(uid);
  if (!item) {
    LogError("Design_AttachSlot 에러 {{서버와 클라간 아이템 테이블 불일치 [id:{}]}}", uid);
    return std::nullopt;
  }
  // Text that is not JSON throws here; a missing price gives no row.
  const auto price = PriceOf(nlohmann::json::parse(catalogueRow));
  if (!price) return std::nullopt;
  STM& stm = STM::I();
  const std::string name = stm.Trans(item->name);
  const int32_t owned = OwnedCount(Net_ST::I().JSON_INVEN_NOW, uid);
  // With nothing owned a spacer takes the place of the 30-high text.
  Node badge = owned > 0
                   ? Text(stm.Trans("보유") + " " + std::to_string(owned), 22, theme::kInkSoft, {260, 30})
                   : Space(30);
  // The click reads slot through its address, because the object does not exist until the row is
  // built. The variable behind slot must therefore outlive the button; while it is null the
  // position falls back to the origin.
  GameObject** row = &slot;
  Delegate buy = Delegate::Bound("ShopDetail", &shop, [&shop, uid, name, row] {
    shop.ShopDetail(uid, name, *row ? (*row)->WorldPosition() : Vec3{0, 0, 0});
  });
  // uid % 9 picks the icon's tint, so an item keeps its colour when the row is rebuilt: uid 20
  // gets piece 2.
  return Stack({Panel9("card", {width, 100}, Color::White()),
                Row({Stack({Panel9("card", {76, 76}, Color::Hex(0xEDE6FF)),
                            Picture(item->atlas, item->icon, {52, 52}, theme::kPieces[size_t(uid) % 9])}),
                     Column({Text(name, 26, theme::kInk, {width - 310, 36}), std::move(badge)}, 2),
                     NamedButton(PriceButton(*price, std::move(buy)), "Buy_" + std::to_string(uid))},
                    14)})
             .Named("Item_" + item->name) >>
         slot;
}

std::optional<Node> PackageRow(ShopBase& shop, const std::string& pid, const std::string& packageText,
                               float width) {
  using namespace ui;
  const auto package = nlohmann::json::parse(packageText);
  const auto price = PriceOf(package);
  // Tested before the other fields are read, so a package without a price gives no row even if its
  // date is bad.
  if (!price) return std::nullopt;
  const auto end = ParseSaleEnd(package.at("date_limite").get<std::string>());
  if (!end) throw std::runtime_error("\"date_limite\" is not of the form yyyy-MM-dd[HH]");
  STM& stm = STM::I();
  const std::string name = stm.Trans(package.at("name").get<std::string>());
  // The sign is added on the tag below: a cost_per of 30 reads -30%.
  const std::string percent = std::to_string(package.at("cost_per").get<int32_t>()) + "%";
  Delegate open = Delegate::Bound("ShopDetail_Pakage", &shop, [&shop, pid] { shop.ShopDetail_Pakage(pid); });
  // img_url may be absent: value() then yields an empty address and Banner keeps the art.
  Node banner = Banner(shop, package.value("img_url", ""));
  Node info = Column({Text(name, 28, theme::kInk, {width - 350, 38}),
                      Text(SaleEndText(*end), 20, theme::kInkSoft, {width - 350, 52}, 2)},
                     4);
  Node buy = Column({Stack({Panel9("card", {96, 40}, theme::kPieces[0]),
                            Text("-" + percent, 22, Color::White(), {90, 32})}),
                     NamedButton(PriceButton(*price, std::move(open), {170, 76}), "Buy_" + pid)},
                    6);
  return Stack({Panel9("card", {width, 150}, Color::White()),
                Row({std::move(banner), std::move(info), std::move(buy)}, 14)})
      .Named("Item_" + pid);
}

Node ScrollList(Node content, Vec2 view) {
  Node node;
  node.name = "List";
  // The layout sees the view's size, not the content's, so a long list takes no more room than its
  // window.
  node.measure = [view] { return view; };
  node.build = [content = std::move(content), view](BuildContext& ctx) {
    GameObject* list = ctx.parent->AddChild("List");
    auto* panel = list->AddComponent<Panel>();
    const Panel* outer = panel->ParentPanel();
    panel->depth = (outer ? outer->depth : 0) + 1;
    panel->clipping = true;
    // The window is centred on the list object: a 600 by 800 view starts at -300, -400.
    panel->clipRect = {-view.x / 2, -view.y / 2, view.x, view.y};
    auto* scroll = list->AddComponent<ScrollView>();
    const Vec2 size = content.Size();
    scroll->contentSize = {0, size.y};
    GameObject* holder = list->AddChild("Content");
    // The rows get a context of their own under holder, but share the depth count; it is handed
    // back afterwards so that later widgets do not reuse the rows' depths.
    BuildContext inner{holder, ctx.depth};
    // Aligns the content's top with the view's: for a view of 800 and content of 1200 the centre
    // goes to 400 - 600 = -200, which puts the upper edge at 400.
    if (GameObject* built = content.build(inner)) built->SetLocalPosition(0, view.y / 2 - size.y / 2);
    ctx.depth = inner.depth;
    // The space between the rows drags the list.
    Sprite* area = AddSprite(list, "DragArea", "ui", "white", view, -50, Color::Hex(0xFFFFFF, 0.f));
    AddTouchArea(area->gameObject(), view);
    area->gameObject()->AddComponent<DragScrollView>();
    return list;
  };
  return node;
}

// Both objects are found by name, so a popup has to call its card "Card" to get any content.
GameObject* FreshContent(GameObject* popupRoot) {
  GameObject* card = popupRoot->Find("Card");
  if (!card) return nullptr;
  if (GameObject* old = card->Find("Items")) old->Destroy();
  return card->AddChild("Items");
}

Node ListNote(const std::string& icon, const std::string& text, float width) {
  using namespace ui;
  // Of the 120 taken off the text's width, the icon and the gap use 44 + 12 = 56.
  return Stack({Panel9("card", {width, 120}, Color::Hex(0xEDE6FF)),
                Row({Picture("icons", icon, {44, 44}, theme::kInkSoft),
                     Text(text, 26, theme::kInkSoft, {width - 120, 40})},
                    12)});
}

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshKept = [] {
  // Calling the accessors creates both containers, still empty at this point.
  KeepInitialValues(BannerCache(), BannerLoading());
  return true;
}();
}  // namespace

}  // namespace sixfold
