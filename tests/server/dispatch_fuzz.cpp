// Random lines into the server's dispatch, some with a valid check value so that they reach the handlers:
// every request gets exactly one answer to its own session, which repeats its command or is "MSG" or "ERR".
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/log.h"
#include "base/text.h"
#include "net/wire/check_value.h"
#include "server/server_core.h"

namespace {

struct World {
  World() {
    sixfold::SetLogQuietBelow(sixfold::LogLevel::Exception);
    content.samples.push_back({"sample-account-1", "Sample", {{"score_week", "1"}}});
    content.publicValues["ver_and"] = {"1"};
    content.notices["notice1"] = {"1", {{"en", "hello"}}};
    db = sixfold::ServerDatabase::Open(":memory:", content, nullptr);
    sixfold::ServerSettings settings;
    settings.passwordIterations = 1;
    settings.clock = [] { return int64_t(1'700'000'000); };
    core = std::make_unique<sixfold::ServerCore>(*db, content, settings);
  }
  sixfold::ServerContent content;
  std::unique_ptr<sixfold::ServerDatabase> db;
  std::unique_ptr<sixfold::ServerCore> core;
  uint64_t next = 1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  const uint64_t session = world.next++;
  const std::string greeting = world.core->Open(session);
  const uint16_t key = uint16_t(std::stoi(greeting.substr(6)));

  // One line for each "\n"; a line whose first byte is odd is sealed as a well-made client would send it.
  for (const std::string& raw :
       sixfold::Split(std::string_view(reinterpret_cast<const char*>(data), size), '\n')) {
    if (raw.empty()) continue;
    std::string line = raw.substr(1);
    if (raw[0] & 1) line = sixfold::SealLine(line, key, world.content.serverChunk).line;
    if (line.find('\0') != std::string::npos) continue;
    std::vector<sixfold::Outgoing> out;
    const bool keep = world.core->Handle(session, line, out);
    if (line == "me" || line == "exit") {
      if (!out.empty() || keep != (line == "me")) std::abort();
      if (!keep) break;
      continue;
    }
    size_t own = 0;
    for (const auto& o : out) {
      if (o.session != session) continue;
      ++own;
      const auto command = line.substr(0, line.find('|'));
      if (o.line.rfind("MSG|", 0) != 0 && o.line.rfind("ERR|", 0) != 0 && o.line.rfind(command + "|", 0) != 0)
        std::abort();
    }
    if (own != 1 || !keep) std::abort();
  }
  world.core->Close(session);
  return 0;
}
