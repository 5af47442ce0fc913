// The request catalogue: every request text of the program. Each single-value field goes through CPC once
// (Fields::Text); fields that the caller joins on purpose go in as they are (Fields::Raw).
#include "base/dates.h"
#include "net/client/net_st.h"

namespace sixfold {
namespace {

using enum MSG_TYPE;

// The enum value is the index into the table, so the names must stand in the order of AD_TYPE:
// movie_e is 3 and picks the fourth entry. A kind added to the enum needs its name added here at
// the same place, as nothing checks the index.
const char* AdTypeName(AD_TYPE kind) {
  static const char* kNames[] = {"band", "full", "movie_s", "movie_e", "offerwall"};
  return kNames[int(kind)];
}

// Indexed like AdTypeName, so the table follows the order of PVP_RESULT: draw is 2 and gives
// "draw". Reordering the enum alone would report the wrong result to the server.
const char* PvpResultName(PVP_RESULT result) {
  static const char* kNames[] = {"win", "lost", "draw", "cancel"};
  return kNames[int(result)];
}

}  // namespace

// The command goes into the text, while the type goes to Send beside it. Many types share one
// command ("inven", "friend", "pvp"), with the first payload field telling them apart on the wire,
// so type, command and that field must be kept in step by hand in each call below.
void Net_ST::Request(Net_Event* sender, MSG_TYPE type, std::string_view command, const Fields& payload) {
  Send(sender, type, RequestText(command, payload));
}

// A request that first uploads the pending offline values, on the socket's object so that it outlives the
// screen that asked.
void Net_ST::Flushed(std::function<void()> send) {
  // With the socket object gone there is nothing to run the upload task on, so the request is made
  // at once, inside this call, and pending values stay where they are.
  NetSocket* socket = m_netSocket.Get();
  if (!socket) return send();
  // Null data means the caller wants no values filled in; the request travels as the task's
  // completion action. It may therefore be queued only after this call has returned, and a caller
  // must not take LastQueued() read straight afterwards for its own request.
  socket->StartTask(OFF_Load(nullptr, std::move(send), false));
}

// Sends the stored notice version along; with none stored the field is empty but still present,
// which keeps the language in third place.
void Net_ST::Call_Notice_1(Net_Event* s) {
  Request(s, NOTICE_1, "pv", Fields().Text("notice1").Text(LOADTEXT("NOTICE_VER1", "")).Text(m_LANG));
}
void Net_ST::Call_Notice_2(Net_Event* s) {
  Request(s, NOTICE_2, "pv", Fields().Text("notice2").Text(LOADTEXT("NOTICE_VER2", "")).Text(m_LANG));
}
void Net_ST::Call_PublicValue(Net_Event* s, const std::string& name) {
  Request(s, PUBLIC_VALUE, "ge_pu", Fields().Text(name));
}

// Joins by id and password. The two empty fields after the password are the places that
// Call_Join_S fills with the social type and id; both calls share one command and one type, so
// their nine fields must stay in the same order.
void Net_ST::Call_Join(Net_Event* s, const std::string& id, const std::string& password,
                       const std::string& question, const std::string& answer, const std::string& storeType,
                       const std::string& referrer) {
  // Ticks are 100 ns units, so 10,000 of them make a millisecond: 25,000,000 ticks become 2500.
  // The division drops the remainder.
  const int64_t milliseconds = DateTime::Now().ticks / 10000;
  Request(s, JOIN, "jo",
          Fields()
              .Text(id)
              .Text(password)
              .Text("")
              .Text("")
              .Text(question)
              .Text(answer)
              .Int(milliseconds)
              .Text(storeType)
              .Text(referrer));
}
// The social id goes in twice, first in the place of the account id and again after the social
// type. Password, question and answer are sent as empty fields so that the later fields keep their
// positions.
void Net_ST::Call_Join_S(Net_Event* s, const std::string& socialType, const std::string& socialId,
                         const std::string& storeType, const std::string& referrer) {
  const int64_t milliseconds = DateTime::Now().ticks / 10000;
  Request(s, JOIN, "jo",
          Fields()
              .Text(socialId)
              .Text("")
              .Text(socialType)
              .Text(socialId)
              .Text("")
              .Text("")
              .Int(milliseconds)
              .Text(storeType)
              .Text(referrer));
}
// The language is not a parameter: m_LANG is read when the call is made, here and in the other two
// logins, so it must be set before logging in.
void Net_ST::Call_Login(Net_Event* s, const std::string& id, const std::string& password,
                        const std::string& pushType) {
  Request(s, LOGIN, "login", Fields().Text(id).Text(password).Text(m_LANG).Text(pushType));
}
void Net_ST::Call_SocialLink(Net_Event* s, const std::string& type, const std::string& id, bool remove) {
  Fields f;
  f.Text(type).Text(id);
  // The third field is there only for a removal: linking sends type and id, unlinking sends type,
  // id and "del". An empty third field would be a different request from none.
  if (remove) f.Text("del");
  Request(s, SOCIAL_LINK, "li", f);
}
void Net_ST::Call_SocialLogin(Net_Event* s, const std::string& type, const std::string& id,
                              const std::string& token, const std::string& pushType) {
  Request(s, LOGIN_SOCIAL, "login_s", Fields().Text(type).Text(id).Text(token).Text(m_LANG).Text(pushType));
}
void Net_ST::Call_LostPassLogin(Net_Event* s, const std::string& id, const std::string& token,
                                const std::string& pushType) {
  Request(s, LOGIN_LOSTPASS, "login_p", Fields().Text(id).Text(token).Text(m_LANG).Text(pushType));
}
void Net_ST::Call_Logout(Net_Event* s) {
  // Cleared before the request is even queued, so the text is gone at once, whether or not the
  // logout is ever answered.
  m_Q_LoginMsg.clear();
  Request(s, LOGOUT, "logout", Fields());
}
void Net_ST::KILL_ME(Net_Event* s, const std::string& farewell) {
  m_Q_LoginMsg.clear();
  // The type needs its qualifier here, because inside the class the plain name finds this method
  // before the enumerator.
  Request(s, MSG_TYPE::KILL_ME, "KILL_ME", Fields().Text(farewell));
}
void Net_ST::Random_nick(Net_Event* s) { Request(s, RAND_NICK, "rand", Fields()); }

// Raw keeps the "|" between several names as a field separator, so "a|b" asks for two values. The
// price is that nothing is put through CPC here, and the caller must hand over names that are fit
// to send.
void Net_ST::Call_PrivateValGet(Net_Event* s, const std::string& names) {
  Request(s, VALUE_GET, "ge", Fields().Raw(names));
}
// The nickname comes first on the wire, although the parameters have it second.
void Net_ST::Call_PrivateValGet_Nick(Net_Event* s, const std::string& name, const std::string& nickname) {
  Request(s, VALUE_GET_NICK, "ge_n", Fields().Text(nickname).Text(name));
}
void Net_ST::Call_PrivateValGet_S(Net_Event* s, const std::string& name) {
  Request(s, VALUE_GET_SOCIAL, "ge_s", Fields().Text(name));
}
// For one value, which is put through CPC here. The overload below takes fields that are already
// joined and quoted, and the number of arguments alone decides which of the two is called.
void Net_ST::Call_PrivateValSet(Net_Event* s, const std::string& name, const std::string& value) {
  Request(s, VALUE_SET, "se", Fields().Text(name).Text(value));
}
void Net_ST::Call_PrivateValSet(Net_Event* s, const std::string& pairs) {
  Request(s, VALUE_SET, "se", Fields().Raw(pairs));
}
// Differs from Call_PrivateValSet in both command and type, so a receiver can tell the two kinds
// of reply apart by type.
void Net_ST::Call_PrivateValSet_Hush(Net_Event* s, const std::string& name, const std::string& value) {
  Request(s, VALUE_SET_HUSH, "se_hush", Fields().Text(name).Text(value));
}
void Net_ST::Call_PrivateValSet_Hush(Net_Event* s, const std::string& pairs) {
  Request(s, VALUE_SET_HUSH, "se_hush", Fields().Raw(pairs));
}
void Net_ST::Call_PrivateValAdd(Net_Event* s, const std::string& name, int32_t n) {
  Request(s, VALUE_ADD, "ad", Fields().Text(name).Int(n));
}
void Net_ST::Call_PrivateValAppend(Net_Event* s, const std::string& name, const std::string& value) {
  Request(s, VALUE_APPEND, "ap", Fields().Text(name).Text(value));
}
void Net_ST::Call_ArrayValGet(Net_Event* s, const std::string& arrayName, const std::string& valueName) {
  Request(s, ARRAY_VALUE_GET, "ag", Fields().Text(arrayName).Text(valueName));
}
void Net_ST::Call_ArrayValSet(Net_Event* s, const std::string& arrayName, const std::string& valueName,
                              const std::string& value) {
  Request(s, ARRAY_VALUE_SET, "as", Fields().Text(arrayName).Text(valueName).Text(value));
}
void Net_ST::Call_P_Val_ResetTimeGet(Net_Event* s, const std::string& name) {
  Request(s, RESET_TIME, "r_time", Fields().Text(name));
}
void Net_ST::Call_Exist(Net_Event* s, const std::string& name, const std::string& value) {
  Request(s, EXIST, "exist", Fields().Text(name).Text(value));
}

void Net_ST::Call_LogAdd(Net_Event* s, const std::string& name, int32_t n) {
  Request(s, LOG_ADD, "log_add", Fields().Text(name).Int(n));
}
void Net_ST::Call_LogMid(Net_Event* s, const std::string& name, int32_t n) {
  Request(s, LOG_Mid, "log_mid", Fields().Text(name).Int(n));
}
void Net_ST::Call_LogMax(Net_Event* s, const std::string& name, int32_t n) {
  Request(s, LOG_MAX, "log_max", Fields().Text(name).Int(n));
}
void Net_ST::Call_LogPattern(Net_Event* s, const std::string& pattern, const std::string& order) {
  Request(s, LOG_PATTERN, "log_pattern", Fields().Text(pattern).Text(order));
}

// Asked for directly, with no upload first, unlike the purchase below.
void Net_ST::Call_PakageDB(Net_Event* s) { Request(s, PAKAGE_DB, "pakage", Fields().Text("db")); }
void Net_ST::Call_PakageBuy(Net_Event* s, const std::string& packageId) {
  // The action may run after the asking screen is gone, so it holds a SenderRef and its own copy
  // of the id, and fetches the pointer only when it runs. A captured raw pointer or reference
  // could dangle by then. The other flushed requests follow the same pattern.
  Flushed([this, sender = SenderRef(s), packageId] {
    Request(sender.Get(), PAKAGE_BUY, "pakage", Fields().Text("buy").Text(packageId));
  });
}
void Net_ST::Call_InvenDB(Net_Event* s) {
  Flushed([this, sender = SenderRef(s)] {
    // The stored version is read inside the action, so it is the one in force once the upload is
    // over, not the one at the time of the call.
    Request(sender.Get(), INVEN_DB, "inven", Fields().Text("db").Text(LOADTEXT("INVEN_VER", "")));
  });
}

void Net_ST::Call_InvenNow(Net_Event* s) {
  Flushed([this, sender = SenderRef(s)] { Request(sender.Get(), INVEN_NOW, "inven", Fields().Text("now")); });
}
void Net_ST::Call_InvenMoney(Net_Event* s) {
  Flushed(
      [this, sender = SenderRef(s)] { Request(sender.Get(), INVEN_MONEY, "inven", Fields().Text("money")); });
}
// The items may be several fields joined by the caller, hence Raw; the four calls below take them
// the same way. Pending offline values go up first, so that the server does not work from older
// ones.
void Net_ST::Call_InvenBuy(Net_Event* s, const std::string& items) {
  Flushed([this, sender = SenderRef(s), items] {
    Request(sender.Get(), INVEN_BUY, "inven", Fields().Text("buy").Raw(items));
  });
}
void Net_ST::Call_InvenAdd(Net_Event* s, const std::string& items) {
  Flushed([this, sender = SenderRef(s), items] {
    Request(sender.Get(), INVEN_ADD, "inven", Fields().Text("add").Raw(items));
  });
}
void Net_ST::Call_InvenUse(Net_Event* s, const std::string& items) {
  Flushed([this, sender = SenderRef(s), items] {
    Request(sender.Get(), INVEN_USE, "inven", Fields().Text("use").Raw(items));
  });
}
void Net_ST::Call_InvenSell(Net_Event* s, const std::string& items) {
  Flushed([this, sender = SenderRef(s), items] {
    Request(sender.Get(), INVEN_SELL, "inven", Fields().Text("sell").Raw(items));
  });
}
void Net_ST::Call_InvenDel(Net_Event* s, const std::string& items) {
  Flushed([this, sender = SenderRef(s), items] {
    Request(sender.Get(), INVEN_DEL, "inven", Fields().Text("del").Raw(items));
  });
}

// Only the last field is Raw: data may hold several joined fields, and standing at the end it
// cannot shift the others. The free texts before it go through CPC.
void Net_ST::Call_MailSend(Net_Event* s, const std::string& friendNumber, const std::string& senderName,
                           const std::string& title, const std::string& text, const std::string& data) {
  Request(s, MAIL_SEND, "m_s", Fields().Text(friendNumber).Text(senderName).Text(title).Text(text).Raw(data));
}
// Shares MAIL_SEND with the call above, so the type of a reply does not tell which way of
// addressing was used; only the command differs.
void Net_ST::Call_MailSend_Nick(Net_Event* s, const std::string& nickname, const std::string& senderName,
                                const std::string& title, const std::string& text, const std::string& data) {
  Request(s, MAIL_SEND, "m_s_nick",
          Fields().Text(nickname).Text(senderName).Text(title).Text(text).Raw(data));
}
void Net_ST::Call_MailList(Net_Event* s, int32_t first, int32_t count) {
  Request(s, MAIL_LIST, "m_l", Fields().Int(first).Int(count));
}
void Net_ST::Call_MailGet(Net_Event* s, const std::string& mailId) {
  Flushed([this, sender = SenderRef(s), mailId] {
    Request(sender.Get(), MAIL_GET, "m_g", Fields().Text(mailId));
    // Asked for after the mail request, so that the wallet is read as the claim left it. It names
    // no sender, so the answer is not addressed to the screen that asked for the mail. Being
    // flushed itself, it may start a second upload pass before it is queued.
    Call_InvenMoney(nullptr);
  });
}
void Net_ST::Call_MailGetPart(Net_Event* s, const std::string& mailId, const std::string& itemId) {
  Flushed([this, sender = SenderRef(s), mailId, itemId] {
    Request(sender.Get(), MAIL_GET_PART, "m_gp", Fields().Text(mailId).Text(itemId));
    Call_InvenMoney(nullptr);
  });
}
// Takes one mail id or several joined ones, and like the two claims above it is followed by a
// wallet read. Call_MailDel takes the same kind of list but neither uploads first nor reads the
// wallet.
void Net_ST::Call_MailRead(Net_Event* s, const std::string& mailIds) {
  Flushed([this, sender = SenderRef(s), mailIds] {
    Request(sender.Get(), MAIL_READ, "m_r", Fields().Raw(mailIds));
    Call_InvenMoney(nullptr);
  });
}
void Net_ST::Call_MailDel(Net_Event* s, const std::string& mailIds) {
  Request(s, MAIL_DEL, "m_d", Fields().Raw(mailIds));
}
// The type leads on the wire, although it is the last parameter.
void Net_ST::Call_MailAdmin(Net_Event* s, const std::string& title, const std::string& text,
                            const std::string& type) {
  Request(s, MAIL_ADMIN, "m_s_admin", Fields().Text(type).Text(title).Text(text));
}

void Net_ST::Call_SocialFriendCheck(Net_Event* s, const std::string& friends) {
  Request(s, FRIEND_CHECK, "fc", Fields().Raw(friends));
}
void Net_ST::Call_Push(Net_Event* s, const std::string& friendNumber, int32_t delaySeconds,
                       const std::string& message) {
  Request(s, PUSH, "push", Fields().Text(friendNumber).Int(delaySeconds).Text(message));
}
void Net_ST::Call_Message_Nick(Net_Event* s, const std::string& message, const std::string& target) {
  Request(s, TALK, "talk", Fields().Text(message).Text(target));
}
// One command serves both searches by position: user id, social type, social id. Searching for
// "u1" sends "u1" and two empty fields; Call_Find_id_s leaves the first empty and fills the other
// two.
void Net_ST::Call_Find_id(Net_Event* s, const std::string& userId) {
  Request(s, FIND_ID, "id", Fields().Text(userId).Text("").Text(""));
}
void Net_ST::Call_Find_id_s(Net_Event* s, const std::string& socialType, const std::string& socialId) {
  Request(s, FIND_ID, "id", Fields().Text("").Text(socialType).Text(socialId));
}
void Net_ST::Call_Parent(Net_Event* s, const std::string& nickname) {
  Request(s, PARENT, "pa", Fields().Text(nickname));
}

void Net_ST::Friend_find(Net_Event* s, const std::string& nickname) {
  Request(s, FRIEND_FIND, "friend", Fields().Text("find").Text(nickname));
}
void Net_ST::Friend_my_list(Net_Event* s, const std::string& moreInfo) {
  Fields f;
  f.Text("my_list");
  // Left out altogether when empty, so the request has one field or two, never a blank second one.
  // Friend_req_list and Call_RankMy treat their extra field likewise.
  if (!moreInfo.empty()) f.Text(moreInfo);
  Request(s, FRIEND_MY_LIST, "friend", f);
}
void Net_ST::Friend_send(Net_Event* s, const std::string& nickname) {
  Request(s, FRIEND_SEND, "friend", Fields().Text("send").Text(nickname));
}
void Net_ST::Friend_req_list(Net_Event* s, const std::string& moreInfo) {
  Fields f;
  f.Text("req_list");
  if (!moreInfo.empty()) f.Text(moreInfo);
  Request(s, FRIEND_REQ_LIST, "friend", f);
}
void Net_ST::Friend_max_add(Net_Event* s, const std::string& value) {
  Request(s, FRIEND_MAX_ADD, "friend", Fields().Text("max_add").Text(value));
}
void Net_ST::Friend_accept(Net_Event* s, const std::string& nickname) {
  Request(s, FRIEND_ACCEPT, "friend", Fields().Text("accept").Text(nickname));
}
void Net_ST::Friend_denied(Net_Event* s, const std::string& nickname) {
  Request(s, FRIEND_DENIED, "friend", Fields().Text("denied").Text(nickname));
}
void Net_ST::Friend_delete(Net_Event* s, const std::string& nickname) {
  Request(s, FRIEND_DELETE, "friend", Fields().Text("delete").Text(nickname));
}
void Net_ST::Friend_msg(Net_Event* s, const std::string& nickname, const std::string& message) {
  Request(s, FRIEND_MSG, "friend", Fields().Text("msg").Text(nickname).Text(message));
}

// The item's JSON is passed as a single Text field like the rest, so it goes through CPC and must
// not be joined with other values by the caller.
void Net_ST::Call_PayLog(Net_Event* s, const std::string& productName, int32_t amount,
                         const std::string& signature, const std::string& itemJson,
                         const std::string& orderId, const std::string& payType) {
  Request(s, PAY_LOG, "pay",
          Fields().Text(productName).Int(amount).Text(signature).Text(itemJson).Text(orderId).Text(payType));
}
// Raw, so that one request can ask about several product names joined by the caller.
void Net_ST::Call_PayLog_Find(Net_Event* s, const std::string& productNames) {
  Request(s, PAY_LOG_FIND, "pay_find", Fields().Raw(productNames));
}
void Net_ST::Call_PayAdLog(Net_Event* s, AD_TYPE kind, const std::string& place, int32_t value) {
  Request(s, PAY_AD_LOG, "pay_ad", Fields().Text(AdTypeName(kind)).Text(place).Int(value));
}

void Net_ST::Call_UseCoupon(Net_Event* s, const std::string& serial) {
  Request(s, COUPON, "coupon", Fields().Text(serial));
}
void Net_ST::Call_GetCoupon(Net_Event* s, const std::string& serial) {
  Request(s, COUPON_GET, "coupon_get", Fields().Text(serial));
}
void Net_ST::Call_RankInfo(Net_Event* s, const std::string& board) {
  Request(s, RANK_INFO, "rank_msg", Fields().Text(board));
}
void Net_ST::Call_RankMy(Net_Event* s, const std::string& board, int32_t first, int32_t count,
                         const std::string& moreInfo) {
  Fields f;
  f.Text(board).Int(first).Int(count);
  if (!moreInfo.empty()) f.Text(moreInfo);
  Request(s, RANK_MY, "rank_my", f);
}
void Net_ST::Call_GachaInfo(Net_Event* s, const std::string& gachaType) {
  Request(s, GACHA_MSG, "gacha_msg", Fields().Text(gachaType));
}
// Sent without an upload first and with no wallet read queued after it, unlike Call_MailGet.
void Net_ST::Call_GachaUse(Net_Event* s, const std::string& gachaType) {
  Request(s, GACHA, "gacha", Fields().Text(gachaType));
}

void Net_ST::Chat_History(Net_Event* s) { Request(s, CHAT_HISTORY, "chat", Fields().Text("history")); }
void Net_ST::Chat_send(Net_Event* s, const std::string& message) {
  Request(s, CHAT_SEND, "chat", Fields().Text("send").Text(message));
}
void Net_ST::Chat_block(Net_Event* s, const std::string& nickname, const std::string& message) {
  Request(s, CHAT_BLOCK, "chat", Fields().Text("block").Text(nickname).Text(message));
}

void Net_ST::Pvp_rooms(Net_Event* s) { Request(s, PVP_ROOMS, "pvp", Fields().Text("rooms")); }
void Net_ST::Pvp_in(Net_Event* s, const std::string& roomId, const std::string& moreInfo,
                    const std::string* nickname) {
  // Room and nickname share one field: room "12" with nickname "neo" gives "12:neo", and a null
  // nickname gives just "12". A pointer to an empty string still adds the colon, so pass null for
  // no nickname. The extra info is always sent, even when empty.
  Request(s, PVP_IN, "pvp",
          Fields().Text("in").Text(nickname ? roomId + ":" + *nickname : roomId).Text(moreInfo));
}
void Net_ST::Pvp_out(Net_Event* s) { Request(s, PVP_OUT, "pvp", Fields().Text("out")); }
void Net_ST::Pvp_end(Net_Event* s, PVP_RESULT result, const std::string& description) {
  Request(s, PVP_END, "pvp", Fields().Text("end").Text(PvpResultName(result)).Text(description));
}
void Net_ST::Pvp_msg(Net_Event* s, const std::string& text) {
  // The second field is the fixed word "text"; the message itself is the third.
  Request(s, PVP_MSG, "pvp", Fields().Text("msg").Text("text").Text(text));
}

void Net_ST::OfferWall_ver(Net_Event* s) { Request(s, OFFERWALL_VER, "offerwall", Fields().Text("ver")); }
void Net_ST::OfferWall_list(Net_Event* s, const std::string& platform) {
  Request(s, OFFERWALL_LIST, "offerwall", Fields().Text("list").Text(platform));
}
void Net_ST::OfferWall_install(Net_Event* s, const std::string& value) {
  Request(s, OFFERWALL_INSTALL, "offerwall", Fields().Text("install").Text(value));
}
// Goes past Request and Fields: the text must already be a whole request, command included, with
// its values put through CPC by the caller. The type is a plain number, so types outside MSG_TYPE
// can be used too.
void Net_ST::FREE_SET(Net_Event* s, const std::string& text, int32_t type) { Send(s, type, text); }

}  // namespace sixfold
