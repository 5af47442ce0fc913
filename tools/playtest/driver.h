// Plays a script on the real game without a window, through real pointer and key events.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/game_object.h"
#include "watchdog.h"

namespace sixfold {

class Driver {
 public:
  explicit Driver(Game& game);
  ~Driver();
  // Runs every line; answers the exit code (non-zero naming the failing line on standard error). A frame that
  // runs longer than `kFrameLimit` ends the program at once, naming the line, since the frame may never
  // return.
  int Run(std::istream& script);
  static constexpr std::chrono::seconds kFrameLimit{10};
  // One command; answers an empty text or why it failed.
  std::string Command(const std::string& line);

  // Extra fields of `state` that the game's later floors supply (the wallet, the clears).
  static inline std::function<void(std::string& jsonFields)> stateHook;
  static inline std::string dataDir;  // the game's data folder
  // Against a server of its own the game runs in real time: each frame waits for its sixtieth of a second,
  // so that the server's answers and the game's time-outs keep their proportions.
  static inline bool realTime = false;
  // The game's own `solve`, supplied by the stage screen: answers an empty text or why it failed.
  static inline std::function<std::string(Driver&)> solveHook;
  // Whether a text of the source language may show (the source language chosen): else a Korean text on screen
  // is a row the translation lacks.
  static inline std::function<bool()> sourceTextShown;
  // What must hold after every monkey step (a wallet never below zero): answers an empty text or what broke.
  static inline std::function<std::string()> invariantHook;
  // `settle`: starts what the game does before it asks the server for money (its pending values go up), and
  // then tells what the game still waits for: empty once nothing is pending, queued or outstanding.
  static inline std::function<void()> settleHook;
  static inline std::function<std::string()> waitingHook;
  // True while the game holds its link back by rule (the offline minute after a failed connection): such
  // time does not count toward `settle`'s limit.
  static inline std::function<bool()> holdingBackHook;
  // What the sweep reads of the game besides the screen (the wallet, the stored settings, the last request).
  static inline std::function<void(std::map<std::string, std::string>&)> fingerprintHook;
  // Why a button's press rightly changes nothing now; empty when it should change something.
  static inline std::function<std::string(const std::string& action, GameObject* button)> inertHook;
  // The screen that a press closes as it hands its answer on (a popup's answered OK, an entry of a sheet):
  // its own closing does not count as the press's doing. None for a press that only closes.
  static inline std::function<GameObject*(const std::string& action, GameObject* button)> answeringHook;

  void Frames(double seconds);
  bool Until(const std::function<bool()>& condition, double seconds = 30);
  // Steps until the condition holds, for as long as goOn(seconds stepped) says.
  bool Until(const std::function<bool()>& condition, const std::function<bool(double)>& goOn);
  void Tap(Vec2 windowPixel);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.35);
  GameObject* FindOnScreen(const std::string& name, bool reachable);
  std::string State();
  // The visible labels that overflow their box, lack a glyph in the game's fonts, or lack their translation.
  std::vector<std::string> FaultyLabels();
  Game& game() { return m_game; }

 private:
  std::string Monkey(uint32_t seed, int steps);
  // Presses every reachable button of the screen from the given one on (sweep.cpp).
  std::string Sweep(int screen, int from);
  Game& m_game;
  std::string m_failure;
  bool Step();         // one frame, paced in real time when asked; false once the game asked to end
  std::string m_line;  // the script's line being played, as the failures name it
  std::unique_ptr<FrameWatchdog> m_watchdog;
  bool m_quit = false;      // the game asked to end
  double m_next_frame = 0;  // the steady clock's seconds at which the next real-time frame is due
};

}  // namespace sixfold
