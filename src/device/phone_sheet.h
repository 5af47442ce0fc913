// The phone's own sheets, as the stand-ins draw them: a card that rises from the bottom of the screen with a
// title, a few lines, the note that the phone is simulated, and its choices. A choice answers once and the
// sheet goes; a tap beside the card dismisses it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/renderer.h"
#include "widgets/theme.h"

namespace sixfold {

struct PhoneSheet {
  struct Choice {
    std::string name;  // the button's object name
    std::string text;
    std::string icon;  // an "icons" sprite, or none
    theme::ButtonStyle style = theme::ButtonStyle::Secondary;
    std::function<void()> chosen;
  };
  struct Content {
    std::string name;  // the sheet's object name
    std::string icon;
    std::string title;
    std::vector<std::string> lines;
    std::vector<Choice> choices;
    std::function<void()> dismissed;      // a tap beside the card
    std::function<TexturePtr()> picture;  // an attached picture, shown above the lines
    Vec2 pictureSize{0, 0};
    std::string letter;  // a message shown as written (not translated), left-aligned under the lines
    std::vector<std::string> footer;  // lines under the letter
  };
  static GameObject* Show(Content content);
  static bool IsShowing(std::string_view name);
  // Presses a choice of the newest sheet of that name, as a player would; false when there is none.
  static bool Choose(std::string_view sheet, std::string_view choice);

  // The phone speaks the system language: every text of a sheet passes through this.
  static inline std::function<std::string(std::string_view)> translate;
  // A soft sound as a sheet rises.
  static inline std::function<void()> chime;
  static std::string Tr(std::string_view text) { return translate ? translate(text) : std::string(text); }
};

// A rounded panel of the "ui" atlas, drawn in nine slices so that its corners keep their size.
class Sprite;
Sprite* AddPanel(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, int depth,
                 Color color);

// Runs the work on the main thread in the next frame: the stand-ins answer later than the call, as the
// phone's services do.
void AnswerLater(std::function<void()> work, double realSeconds = 0);

// What a stand-in answers, so that a test can tell it to succeed, cancel, fail or stay silent.
enum class StandInAnswer { Succeed, Cancel, Fail, Silent };

}  // namespace sixfold
