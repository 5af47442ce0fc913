// Mails to and from the operators: players' suggestions and the e-mail verification mail. The stand-in sends
// no real mail; it keeps each one in its outbox, where an operator would read it.
#include "server/handlers/handlers.h"

namespace sixfold {

namespace {

constexpr size_t kMaxMailBytes = 16000;

// "m_s_admin": the kind (or the address the mail goes to), the title, the text.
Answer AdminMail(RequestContext& ctx) {
  if (ctx.args.size() != 3 || ctx.Arg(0).empty() || ctx.Arg(1).size() + ctx.Arg(2).size() > kMaxMailBytes)
    return Answer::Result(ServerCode::InvalidValue);
  SQLite::Statement insert(ctx.db.Sql(),
                           "INSERT INTO admin_mails(account, kind, title, body, sent) VALUES(?, ?, ?, ?, ?)");
  insert.bind(1, ctx.Account());
  insert.bind(2, std::string(ctx.Arg(0)));
  insert.bind(3, std::string(ctx.Arg(1)));
  insert.bind(4, std::string(ctx.Arg(2)));
  insert.bind(5, ctx.now);
  insert.exec();
  ctx.reply.Text("ok");
  return Answer::Ok();
}

}  // namespace

void AddAdminMailHandlers(HandlerTable& table) { table["m_s_admin"] = {AdminMail, true}; }

}  // namespace sixfold
