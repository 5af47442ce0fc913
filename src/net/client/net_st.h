// Net_ST, the game-server client: one object for the whole process. Every request goes through its queue,
// which keeps one request outstanding and pairs each reply with the request at its head; replies, pushes and
// link notices reach their receivers, and waiting tasks find replies filed by sender. It also keeps the
// guarded stored settings, the player's values offline, the wallet and the quick device account.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/dates.h"
#include "engine/task.h"
#include "net/client/net_battle.h"
#include "net/client/net_event.h"
#include "net/client/net_socket.h"
#include "net/wire/msg_paser.h"
#include "net/wire/msg_type.h"
#include "net/wire/replay_guard.h"
#include "net/wire/wire_lines.h"

namespace sixfold {

// What the client needs of the floors above it; each is set there and may stay unset.
struct NetHooks {
  static inline std::function<void(const std::string&)> toast;
  // The nickname and the new-mail count of the stored options.
  static inline std::function<void(const std::string&)> setNick;
  static inline std::function<void(const std::string&)> setNewMail;
  // A progress record merged with the server's on upload came back richer than the device's: the screens'
  // copy of it takes the merged text.
  static inline std::function<void(const std::string& name, const std::string& text)> recordMerged;
};

// The answer of the quick account tasks.
struct Net_Result {
  bool IsSuccess = false;
  std::string Token;
  // A failure for want of an answer (a wait that ran out, a request given up after its tries), not the
  // server's refusal: the same step may be tried again once the link is back.
  bool Unanswered = false;
};

// Player values by name, in the order the caller gave them.
class ValueMap {
 public:
  ValueMap() = default;
  ValueMap(std::initializer_list<std::pair<std::string, std::string>> items) : m_items(items) {}
  std::string& operator[](std::string_view name);
  const std::string* Find(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& Items() const { return m_items; }
  std::vector<std::pair<std::string, std::string>>& Items() { return m_items; }

 private:
  std::vector<std::pair<std::string, std::string>> m_items;
};

enum class AD_TYPE { band, full, movie_s, movie_e, offerwall };
enum class PVP_RESULT { win, lost, draw, cancel };

struct Block_buyed {
  std::vector<int32_t> m_blockbuy;
};

class Net_ST {
 public:
  // One request and its reply.
  struct QueueObj {
    enum class ERR_TYPE : int32_t { NONE = 0, ERR = 1, MSG = 2 };
    ERR_TYPE IsError = ERR_TYPE::NONE;
    SenderRef m_sender;
    int32_t m_netType = 0;
    std::string m_msg_send;
    std::shared_ptr<MSG_paser> m_msg_receive;
    // How many links it was written on.
    int32_t m_tries = 0;
    // The read that goes before a new request alike to a line the server may remember.
    bool m_guardRead = false;
    // Makes the text when the request is first written, from what the requests before it answered; none
    // takes the request back unsent (its sender gets an error, or a plain "ok" when `m_skipIsDone`).
    std::function<std::optional<std::string>(QueueObj&)> m_build;
    bool m_skipIsDone = false;
    // Told once of the request's outcome, whoever waits for it: its answer, a refusal, or an answer lost
    // after its last try (`m_lost`).
    std::function<void(const QueueObj&)> m_outcome;
    bool m_lost = false;

    QueueObj() = default;
    QueueObj(Net_Event* sender, int32_t type, std::string text) { Init(sender, type, std::move(text)); }
    QueueObj& Init(Net_Event* sender, int32_t type, std::string text);
    void DeepCopy(const QueueObj& other);
    bool IsDone() const { return m_msg_receive != nullptr; }
  };
  using Record = std::shared_ptr<QueueObj>;

  static Net_ST& I();

  // --- the queue and delivery
  void Send(Net_Event* sender, int32_t type, std::string text);
  void Send(Net_Event* sender, MSG_TYPE type, std::string text) {
    Send(sender, int32_t(type), std::move(text));
  }
  void Get_Send_Msg();
  // The link ended with the head of the queue written and unanswered: after its last try it fails, so that
  // the requests behind it go on.
  void AnswerLost();
  static constexpr int32_t kRequestTries = 3;
  void Receive_Parse(const std::string& line);
  void Receive_Copy(int32_t type, const Record& record);
  bool OfflineException(Net_Event* sender, int32_t type, const std::string& text);
  void SYSTEM_MESSAGE(int32_t type, const std::string& text);
  void SOCKET_MESSAGE(int32_t state);
  void Regist_AlertForm(Net_Event* receiver) { m_alert_receiver = receiver; }
  void Regist_AlertForm_PVP(Net_Event* receiver) { m_pvp_receiver = receiver; }
  void Regist_AlertForm_CHAT(Net_Event* receiver) { m_chat_receiver = receiver; }
  void Regist_AlertWidget_CHAT(Net_Event* receiver) { m_chat_w_receiver = receiver; }
  // Waits up to 5 s of real time for the next reply filed for the sender and copies it into the result.
  Task Receive_Task(Net_Event* sender, std::shared_ptr<QueueObj> result);
  // Waits for the reply to one queued request, whatever else the sender has filed.
  Task Receive_Record(Record record, std::shared_ptr<QueueObj> result, double seconds = 5);
  // Waits for the outcome of one queued request whose effect must not go unseen (an account made, a box
  // spent): its answer, or its failure after its tries. One still unsent after `seconds` is taken back
  // from the queue, so it is never done behind the waiter's back; one already written is waited for until
  // its link has answered or given it up, at most `longest` seconds. Without a network, or inside the
  // offline minute, an unsent one is taken back after the usual short wait.
  static constexpr double kOfflineWaitSeconds = 5;
  Task Receive_Outcome(Record record, std::shared_ptr<QueueObj> result, double seconds = 30,
                       double longest = 90);
  void Clear_Task(Net_Event* sender = nullptr);
  // The request queued last.
  Record LastQueued() const { return m_lastQueued; }
  // The command of the request in flight, for telling its reply from a push.
  std::string OutstandingCommand() const;

  // --- the link
  void Connect() { Connect(false, nullptr); }
  void Connect(bool isReconnect, Net_Event* sender);
  void Exit();
  void SetDisConnect(float minutes);
  bool InForcedOffline() const;
  bool IsConnect();
  SOCKET_STATE Get_State() const;
  void OFF_Set_Quick_Login();
  NetSocket* Socket() const { return m_netSocket.Get(); }

  // --- guarded stored settings
  static void SAVETEXT(std::string_view key, std::string_view value);
  static std::string LOADTEXT(std::string_view key, std::string_view fallback);
  static void ACCOUNT_Init();
  static std::string ScrambleText(std::string_view text);
  static int32_t GetHash(std::string_view text);
  static std::string CPC(std::string_view text);

  // --- the request catalogue
  void Call_Notice_1(Net_Event* s);
  void Call_Notice_2(Net_Event* s);
  void Call_PublicValue(Net_Event* s, const std::string& name);
  void Call_Join(Net_Event* s, const std::string& id, const std::string& password,
                 const std::string& question, const std::string& answer, const std::string& storeType,
                 const std::string& referrer);
  void Call_Join_S(Net_Event* s, const std::string& socialType, const std::string& socialId,
                   const std::string& storeType, const std::string& referrer);
  void Call_Login(Net_Event* s, const std::string& id, const std::string& password,
                  const std::string& pushType);
  void Call_SocialLink(Net_Event* s, const std::string& type, const std::string& id, bool remove);
  void Call_SocialLogin(Net_Event* s, const std::string& type, const std::string& id,
                        const std::string& token, const std::string& pushType);
  void Call_LostPassLogin(Net_Event* s, const std::string& id, const std::string& token,
                          const std::string& pushType);
  void Call_Logout(Net_Event* s);
  void KILL_ME(Net_Event* s, const std::string& farewell);
  void Random_nick(Net_Event* s);
  // names: one name, or several joined by "|" on purpose.
  void Call_PrivateValGet(Net_Event* s, const std::string& names);
  void Call_PrivateValGet_Nick(Net_Event* s, const std::string& name, const std::string& nickname);
  void Call_PrivateValGet_S(Net_Event* s, const std::string& name);
  void Call_PrivateValSet(Net_Event* s, const std::string& name, const std::string& value);
  // pairs: name and value fields already joined by "|", each value quoted.
  void Call_PrivateValSet(Net_Event* s, const std::string& pairs);
  void Call_PrivateValSet_Hush(Net_Event* s, const std::string& name, const std::string& value);
  void Call_PrivateValSet_Hush(Net_Event* s, const std::string& pairs);
  void Call_PrivateValAdd(Net_Event* s, const std::string& name, int32_t n);
  void Call_PrivateValAppend(Net_Event* s, const std::string& name, const std::string& value);
  void Call_ArrayValGet(Net_Event* s, const std::string& arrayName, const std::string& valueName);
  void Call_ArrayValSet(Net_Event* s, const std::string& arrayName, const std::string& valueName,
                        const std::string& value);
  void Call_P_Val_ResetTimeGet(Net_Event* s, const std::string& name);
  void Call_Exist(Net_Event* s, const std::string& name, const std::string& value);
  void Call_LogAdd(Net_Event* s, const std::string& name, int32_t n);
  void Call_LogMid(Net_Event* s, const std::string& name, int32_t n);
  void Call_LogMax(Net_Event* s, const std::string& name, int32_t n);
  void Call_LogPattern(Net_Event* s, const std::string& pattern, const std::string& order);
  void Call_PakageDB(Net_Event* s);
  void Call_PakageBuy(Net_Event* s, const std::string& packageId);
  void Call_InvenDB(Net_Event* s);
  void Call_InvenNow(Net_Event* s);
  void Call_InvenMoney(Net_Event* s);
  void Call_InvenBuy(Net_Event* s, const std::string& items);
  void Call_InvenAdd(Net_Event* s, const std::string& items);
  void Call_InvenUse(Net_Event* s, const std::string& items);
  void Call_InvenSell(Net_Event* s, const std::string& items);
  void Call_InvenDel(Net_Event* s, const std::string& items);
  void Call_MailSend(Net_Event* s, const std::string& friendNumber, const std::string& senderName,
                     const std::string& title, const std::string& text, const std::string& data);
  void Call_MailSend_Nick(Net_Event* s, const std::string& nickname, const std::string& senderName,
                          const std::string& title, const std::string& text, const std::string& data);
  void Call_MailList(Net_Event* s, int32_t first, int32_t count);
  void Call_MailGet(Net_Event* s, const std::string& mailId);
  void Call_MailGetPart(Net_Event* s, const std::string& mailId, const std::string& itemId);
  void Call_MailRead(Net_Event* s, const std::string& mailIds);
  void Call_MailDel(Net_Event* s, const std::string& mailIds);
  void Call_MailAdmin(Net_Event* s, const std::string& title, const std::string& text,
                      const std::string& type);
  void Call_SocialFriendCheck(Net_Event* s, const std::string& friends);
  void Call_Push(Net_Event* s, const std::string& friendNumber, int32_t delaySeconds,
                 const std::string& message);
  void Call_Message_Nick(Net_Event* s, const std::string& message, const std::string& target);
  void Call_Find_id(Net_Event* s, const std::string& userId);
  void Call_Find_id_s(Net_Event* s, const std::string& socialType, const std::string& socialId);
  void Call_Parent(Net_Event* s, const std::string& nickname);
  void Friend_find(Net_Event* s, const std::string& nickname);
  void Friend_my_list(Net_Event* s, const std::string& moreInfo);
  void Friend_send(Net_Event* s, const std::string& nickname);
  void Friend_req_list(Net_Event* s, const std::string& moreInfo);
  void Friend_max_add(Net_Event* s, const std::string& value);
  void Friend_accept(Net_Event* s, const std::string& nickname);
  void Friend_denied(Net_Event* s, const std::string& nickname);
  void Friend_delete(Net_Event* s, const std::string& nickname);
  void Friend_msg(Net_Event* s, const std::string& nickname, const std::string& message);
  void Call_PayLog(Net_Event* s, const std::string& productName, int32_t amount, const std::string& signature,
                   const std::string& itemJson, const std::string& orderId, const std::string& payType);
  void Call_PayLog_Find(Net_Event* s, const std::string& productNames);
  void Call_PayAdLog(Net_Event* s, AD_TYPE kind, const std::string& place, int32_t value);
  void Call_UseCoupon(Net_Event* s, const std::string& serial);
  void Call_GetCoupon(Net_Event* s, const std::string& serial);
  void Call_RankInfo(Net_Event* s, const std::string& board);
  void Call_RankMy(Net_Event* s, const std::string& board, int32_t first, int32_t count,
                   const std::string& moreInfo);
  void Call_GachaInfo(Net_Event* s, const std::string& gachaType);
  void Call_GachaUse(Net_Event* s, const std::string& gachaType);
  void Chat_History(Net_Event* s);
  void Chat_send(Net_Event* s, const std::string& message);
  void Chat_block(Net_Event* s, const std::string& nickname, const std::string& message);
  void Pvp_rooms(Net_Event* s);
  void Pvp_in(Net_Event* s, const std::string& roomId, const std::string& moreInfo,
              const std::string* nickname);
  void Pvp_out(Net_Event* s);
  void Pvp_end(Net_Event* s, PVP_RESULT result, const std::string& description);
  void Pvp_msg(Net_Event* s, const std::string& text);
  void OfferWall_ver(Net_Event* s);
  void OfferWall_list(Net_Event* s, const std::string& platform);
  void OfferWall_install(Net_Event* s, const std::string& value);
  void FREE_SET(Net_Event* s, const std::string& text, int32_t type);

  // --- offline player values and the wallet
  Task OFF_Save(std::shared_ptr<ValueMap> data, std::function<void()> completeAction, bool isHush);
  Task OFF_Load(std::shared_ptr<ValueMap> data, std::function<void()> completeAction, bool isHush);
  // Reads the hint count back from the server (a hint count waiting for upload stays as it is); with a
  // request given, once that one is answered, given up when it is not within kReadBackWaitSeconds.
  void ReadBackHints(Record after = nullptr);
  static constexpr double kReadBackWaitSeconds = 60;
  void Inven_DataUpdate(MSG_paser& message);
  int32_t INVEN_HEART_SEC();
  void SetINVEN_HEART_SEC(int32_t seconds);
  int32_t INVEN_HEART2_SEC();
  void SetINVEN_HEART2_SEC(int32_t seconds);
  static std::string Json_minify(std::string_view text);
  // The names waiting for upload, as stored.
  static std::vector<std::string> UploadList();

  // --- the quick device account
  Task QUICK_JOIN(std::function<void(Net_Result)> action);
  Task QUICK_LOGIN(std::function<void(Net_Result)> action);
  // A join is on its way: the account it makes is the one to log in to.
  bool JoinRunning() const { return m_joinsRunning > 0; }

  // --- state that screens read
  std::string& m_LANG;
  std::string m_FLAG = "none";
  std::string m_login_msg;
  std::string m_Q_LoginMsg;
  std::string m_LoginId;
  SteadyClock::Point m_Must_DisConnect;  // the end of the forced-offline window, on the steady clock
  bool _isProcessingConnectTimeOut = false;
  std::map<int32_t, std::string> DIC_JSON_PRICE_DB;  // item uid to its JSON text
  std::string JSON_INVEN_NOW;                        // the inventory last received, as JSON text
  std::map<std::string, std::string> eventImage;     // image cache of the shop and banner screens, by URL

  int32_t INVEN_GEM = 0, INVEN_GOLD = 0, INVEN_HINT = 0;
  int32_t INVEN_HEART = 0, INVEN_HEART_MAX = 0;
  DateTime m_Time_Heart_Charge;
  bool m_isCallHeart = false;
  int32_t INVEN_HEART2 = 0, INVEN_HEART2_MAX = 0;
  DateTime m_Time_Heart2_Charge;
  bool m_isCallHeart2 = false;
  Block_buyed INVEN_BLOCK;
  int32_t INVEN_SELECT = 0;
  int32_t Daily_Roulette = 0;
  NetBattle PVP_INFO;

 private:
  // After an exchange whose outcome the game never learnt (its request just taken off the queue): the
  // wallet, the items and the hints are read back ahead of the rest, as the server may have changed any of
  // them. Logged out there is nothing to read.
  void ReadBackPlayer();
  Net_ST();
  void Request(Net_Event* sender, MSG_TYPE type, std::string_view command, const Fields& payload);
  // Closes the link and opens a new one, for the replies that end a link.
  void Reconnect();
  void Flushed(std::function<void()> send);
  void ParseReply(const Record& record, MSG_paser& parser, const std::string& command);
  void ParseInventory(const Record& record, MSG_paser& parser);
  bool IsSavedLogin(const QueueObj& record) const;
  void DropUnsentTwins(int32_t type, const std::string& text);
  void Deliver(SenderRef receiver, int32_t type, const std::string& text, bool isLastSender);
  Task WaitOwn(std::shared_ptr<ScriptNet> sender, std::string command, std::shared_ptr<QueueObj> result);
  Task Upload(bool isHush, std::string failureText);
  void LocalFill(ValueMap& data);
  void RefreshLocalMoney();
  int32_t HeartSeconds(int32_t count, int32_t max, const DateTime& charge, bool& called);

  Weak<NetSocket> m_netSocket;
  std::deque<Record> m_msgQueue;
  std::deque<Record> m_replyQueue;
  Record m_lastQueued;
  int32_t m_joinsRunning = 0;
  ReplayGuard m_replayGuard;
  SenderRef m_last_sender, m_alert_receiver, m_pvp_receiver, m_chat_receiver, m_chat_w_receiver;
  bool m_forcedForever = false;
};

}  // namespace sixfold
