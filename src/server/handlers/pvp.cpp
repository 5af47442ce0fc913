// PVP rooms: the room list, entering and leaving a room, messages between the two players of a match and
// the reported result, which moves both players' scores. A player's nickname is the one of its login.
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "server/handlers/handlers.h"
#include "server/handlers/player_values.h"
#include "server/pvp_rooms.h"

namespace sixfold {

namespace {

constexpr const char* kScoreName = "pvp_score";
constexpr const char* kNoteName = "pvp_last_note";
constexpr double kScoreStep = 32;

int64_t Score(RequestContext& ctx, int64_t account) {
  const auto stored = ParseInt64(ReadPlainValue(ctx, account, kScoreName));
  return stored ? *stored : ctx.content.pvpStartScore;
}

std::string Nick(RequestContext& ctx, int64_t account) {
  SQLite::Statement query(ctx.db.Sql(), "SELECT IFNULL(nick, '') FROM accounts WHERE number = ?");
  query.bind(1, account);
  return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

// The room id of "in", without the nickname that a client may join to it: the login's nickname counts.
std::string RoomId(std::string_view field) { return std::string(field.substr(0, field.find(':'))); }

Fields MatchFields(RequestContext& ctx, const PvpSeat& opponent) {
  return Fields()
      .Text("match")
      .Int(opponent.account)
      .Int(Score(ctx, opponent.account))
      .Text(opponent.nick)
      .Text(opponent.moreInfo);
}

Answer Rooms(RequestContext& ctx) {
  ctx.reply.Text("rooms").Text(Join(ctx.content.pvpRooms, ","));
  return Answer::Ok();
}

// "in": room id, more info.
Answer In(RequestContext& ctx) {
  PvpRooms& rooms = ctx.core.Pvp();
  const std::string room = RoomId(ctx.Arg(1));
  const int64_t account = ctx.Account();
  ctx.reply.Text("in");
  if (rooms.PlaceOf(ctx.session.id) != PvpRooms::Place::None) {
    ctx.reply.Text("already").Int(Score(ctx, account));
    return Answer::Ok();
  }
  if (std::find(ctx.content.pvpRooms.begin(), ctx.content.pvpRooms.end(), room) ==
      ctx.content.pvpRooms.end()) {
    ctx.reply.Text("fail");
    return Answer::Ok();
  }
  const PvpSeat seat{ctx.session.id, account, Nick(ctx, account), std::string(ctx.Arg(2))};
  ctx.reply.Text("ok").Int(Score(ctx, account));
  if (const auto opponent = rooms.Enter(room, seat)) {
    ctx.afterReply.push_back(PvpPush(MatchFields(ctx, *opponent)));
    ctx.out.push_back({opponent->session, PvpPush(MatchFields(ctx, seat))});
  }
  return Answer::Ok();
}

Answer Out(RequestContext& ctx) {
  PvpRooms& rooms = ctx.core.Pvp();
  ctx.reply.Text("out");
  if (rooms.PlaceOf(ctx.session.id) == PvpRooms::Place::None) {
    ctx.reply.Text("none");
    return Answer::Ok();
  }
  rooms.Leave(ctx.session.id, ctx.out);
  ctx.reply.Text("ok");
  return Answer::Ok();
}

// "msg", "text", the message: handed to the opponent as it came, behind the fields that say what it is.
Answer Message(RequestContext& ctx) {
  const PvpSeat* opponent = ctx.core.Pvp().Opponent(ctx.session.id);
  ctx.reply.Text("msg");
  if (ctx.Arg(1) != "text" || !opponent) {
    ctx.reply.Text("none");
    return Answer::Ok();
  }
  ctx.out.push_back({opponent->session, PvpPush(Fields().Text("text").Raw(ctx.Arg(2)))});
  ctx.reply.Text("ok");
  return Answer::Ok();
}

// The new score after one match: 1 for a win, 0.5 for a draw, 0 for a loss.
int64_t NextScore(int64_t own, int64_t other, double outcome) {
  const double expected = 1.0 / (1.0 + std::pow(10.0, double(other - own) / 400.0));
  return std::max<int64_t>(0, own + std::llround(kScoreStep * (outcome - expected)));
}

const char* Mirrored(std::string_view result) {
  if (result == "win") return "lost";
  if (result == "lost") return "win";
  return result == "draw" ? "draw" : "cancel";
}

// "end": win, lost, draw or cancel from the reporter's side, and a note kept on the server.
Answer End(RequestContext& ctx) {
  const std::string_view result = ctx.Arg(1);
  if (result != "win" && result != "lost" && result != "draw" && result != "cancel")
    return Answer::Result(ServerCode::InvalidValue);
  PvpRooms& rooms = ctx.core.Pvp();
  const PvpSeat* found = rooms.Opponent(ctx.session.id);
  ctx.reply.Text("end");
  if (!found) {
    ctx.reply.Text("none");
    return Answer::Ok();
  }
  const PvpSeat opponent = *found;
  rooms.Remove(ctx.session.id);
  WritePlainValue(ctx, ctx.Account(), kNoteName, ctx.Arg(2));
  Fields own = Fields().Text("result").Text(result);
  Fields other = Fields().Text("result").Text(Mirrored(result));
  if (result != "cancel") {
    const int64_t me = Score(ctx, ctx.Account()), them = Score(ctx, opponent.account);
    const double outcome = result == "win" ? 1 : result == "lost" ? 0 : 0.5;
    const int64_t newMe = NextScore(me, them, outcome), newThem = NextScore(them, me, 1 - outcome);
    WritePlainValue(ctx, ctx.Account(), kScoreName, std::to_string(newMe));
    WritePlainValue(ctx, opponent.account, kScoreName, std::to_string(newThem));
    own.Text(std::to_string(newMe) + "," + std::to_string(newThem));
    other.Text(std::to_string(newThem) + "," + std::to_string(newMe));
  }
  ctx.afterReply.push_back(PvpPush(own));
  ctx.out.push_back({opponent.session, PvpPush(other)});
  ctx.reply.Text("ok");
  return Answer::Ok();
}

Answer Pvp(RequestContext& ctx) {
  const std::string_view what = ctx.Arg(0);
  if (what == "rooms") return Rooms(ctx);
  if (what == "in") return In(ctx);
  if (what == "out") return Out(ctx);
  if (what == "msg") return Message(ctx);
  if (what == "end") return End(ctx);
  return Answer::Result(ServerCode::InvalidValue);
}

}  // namespace

void AddPvpHandlers(HandlerTable& table) { table["pvp"] = {Pvp, true}; }

}  // namespace sixfold
