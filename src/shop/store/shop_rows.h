// The rows both shops list: a catalogue item with its icon, name, owned count and price button, and a
// package with its banner, name, last day of sale, discount and price button.
#pragma once

#include <functional>
#include <string>

#include "shop/store/shop_catalogue.h"
#include "widgets/layout.h"

namespace sixfold {

class ShopBase;

// The price button's look: the currency's icon before the amount.
Node PriceButton(ShopPrice price, Delegate onClick, Vec2 size = {170, 76},
                 theme::ButtonStyle style = theme::ButtonStyle::Positive);
// The button with its object named, so that it can be told from the other rows' buttons.
Node NamedButton(Node button, std::string name);
// The wallet: stars, gold and hearts, read when the row is built.
Node WalletRow();
// One item row, or none when the catalogue row cannot be shown (logged). Its object is kept in `slot`.
std::optional<Node> ItemRow(ShopBase& shop, int32_t uid, const std::string& catalogueRow, GameObject*& slot,
                            float width);
// One package row, or none when the package has no price; a mistyped field or a bad date throws.
std::optional<Node> PackageRow(ShopBase& shop, const std::string& pid, const std::string& package,
                               float width);
// A clipped list that scrolls vertically when its content is taller than the view.
Node ScrollList(Node content, Vec2 view);
// Empties a shop's card of its content object and answers a fresh one (none without a card).
GameObject* FreshContent(GameObject* popupRoot);
// The text shown in a list that has nothing in it yet, or nothing at all.
Node ListNote(const std::string& icon, const std::string& text, float width);

}  // namespace sixfold
