/*
 * Keeps the player's options and last known progress in one object, in memory and in the Net_ST
 * text store. The constructor reads the stored texts, and a setter changes the member and the
 * store together, so the two agree. The menu policy flag has no member and goes to the store on
 * each call.
 */
#include "ui/options/stored_options.h"

#include "base/fresh_state.h"
#include "base/text.h"
#include "net/client/net_st.h"
#include "platform/application_object.h"
#include "platform/g.h"

namespace sixfold {
namespace {

// Only the exact text "true" is on; any other stored text counts as off.
bool Flag(std::string_view key, std::string_view fallback) {
  return Net_ST::LOADTEXT(key, fallback) == "true";
}
void StoreFlag(std::string_view key, bool on) { Net_ST::SAVETEXT(key, on ? "true" : "false"); }
// The fallback stands in for a missing entry only; a text that does not parse gives 0.
int32_t Number(std::string_view key, std::string_view fallback) {
  return ParseInt(Net_ST::LOADTEXT(key, fallback)).value_or(0);
}

}  // namespace

STD& STD::I() {
  static Renewed<STD> one;
  return one.Get([] { return std::unique_ptr<STD>(new STD()); });
}

STD::STD() {
  m_isBGM = Flag("OPTION_BGM", "true");
  m_isFX = Flag("OPTION_FX", "true");
  m_isNOTI = Flag("OPTION_NOTI", "true");
  m_textSTAGE = Net_ST::LOADTEXT("PLAYING_STAGE", "- / -");
  m_textRANK = Number("PLAYING_RANK", "0");
  m_textPOINT = Number("PLAYING_POINT", "100");
  // The client sets the nickname and the new-mail count from the server's replies.
  NetHooks::setNick = [this](const std::string& nick) { m_myNick = nick; };
  NetHooks::setNewMail = [this](const std::string& count) { m_myNewMail = count; };
}

void STD::SetOPTION_BGM(bool on) {
  m_isBGM = on;
  StoreFlag("OPTION_BGM", on);
}

void STD::SetOPTION_FX(bool on) {
  m_isFX = on;
  StoreFlag("OPTION_FX", on);
}

void STD::SetOPTION_NOTI(bool on) {
  m_isNOTI = on;
  StoreFlag("OPTION_NOTI", on);
  // Local_Push reads the switch back through STD::I(), so the member must be set first. Listeners
  // hear of the change after the reminders have been planned or cancelled.
  Local_Push();
  if (ScriptEventSystem* bus = G::EventSystem()) bus->Trigger(OnPushStateChanged{});
}

bool STD::MAINMENU_POLICY() const { return Flag("MAINMENU_POLICY", "false"); }
void STD::SetMAINMENU_POLICY(bool accepted) { StoreFlag("MAINMENU_POLICY", accepted); }

void STD::SetPLAYING_STAGE(const std::string& text) {
  m_textSTAGE = text;
  Net_ST::SAVETEXT("PLAYING_STAGE", text);
}

void STD::SetPLAYING_RANK(int32_t rank) {
  m_textRANK = rank;
  Net_ST::SAVETEXT("PLAYING_RANK", std::to_string(rank));
}

void STD::SetPLAYING_POINT(int32_t points) {
  m_textPOINT = points;
  Net_ST::SAVETEXT("PLAYING_POINT", std::to_string(points));
}

}  // namespace sixfold
