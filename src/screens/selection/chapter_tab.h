// A tab of the selection screens' tab rows: a label on a widget with an underline. Active tabs are large,
// warm yellow, raised and underlined; inactive ones small and grey, and may show only their first two
// characters. The change is immediate or a short animation.
#pragma once

#include <string>

#include "engine/game_object.h"

namespace sixfold {

class Label;
class Sprite;
class Widget;

class ChapterTab : public Component {
 public:
  void SetText(const std::string& text);
  void SetActive(bool active, bool refresh);
  void ChangeActive(bool active, bool refresh);
  bool IsActive() const { return m_isActive; }
  bool Animating() const { return m_aniTask.Running(); }

  Widget* m_TabWidget = nullptr;
  Label* m_Text = nullptr;
  Sprite* m_Line = nullptr;
  std::string m_orignalStr;
  bool ChangeText = true;
  float TabChangeTime = 0.25f;

 private:
  friend Task ChapterTabAnimation(ChapterTab* tab, bool refresh);
  std::string ShownText(bool active) const;
  void Relayout() const;
  bool m_isActive = false;
  TaskRef m_aniTask;
};

}  // namespace sixfold
