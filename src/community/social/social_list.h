// The scrolling list of the community popups: a clipped view of rows of one height, which a popup fills and
// lays out again when rows come and go, and the look of its empty and loading states.
#pragma once

#include <string>

#include "widgets/layout.h"

namespace sixfold {

class Label;
class ScrollView;
class TextInput;

struct SocialList {
  ScrollView* view = nullptr;
  GameObject* table = nullptr;  // the rows' parent
  Label* note = nullptr;        // the line shown while the list is empty
  float rowHeight = 100;
  Vec2 size{600, 600};
};

// A node of the given size holding the list; its objects are written into `list` when it is built.
Node ScrollListNode(SocialList& list, Vec2 size, float rowHeight);
// Places the active rows top down, sizes what scrolls and shows the note when there are none. The view goes
// to its end when `toEnd` (the newest chat lines), else back to the top.
void RelayoutList(SocialList& list, bool toEnd);
// Destroys every row.
void ClearList(SocialList& list);
int ActiveRows(const SocialList& list);

// Makes a pale well a field to type into, with the typed text in it.
TextInput* AddTypingField(GameObject* well, Vec2 size, const std::string& placeholder, int maxCharacters);

}  // namespace sixfold
