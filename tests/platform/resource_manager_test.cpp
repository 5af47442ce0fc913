/*
 * Checks how texts are stored on disk and how texts and pictures are fetched over HTTP, from the
 * byte layout up to the share calls. The ContentFormat cases fix the record bytes; the
 * ContentFiles cases build on them with a temporary data folder and an in-memory settings store.
 * The Downloads cases start tasks on a component and advance them with engine frames, while local
 * servers answer on threads of their own. Simulated frame time and real network time are therefore
 * separate, and the wait helpers have to move both. The data folder, the current settings store
 * and the share hooks are process-wide, so the tests that set them clear them again.
 */
#include "platform/resource_manager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "base/settings_store.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "net/store/test_support.h"
#include "platform/content_format.h"
#include "platform/device.h"
#include "platform/encryption_helper.h"
#include "platform/files/path_helper.h"
#include "platform/web_fetch.h"
#include "server/picture_service.h"

namespace sixfold {
namespace {

// Listens on a thread of its own and returns once the server takes connections: a stop before that would be
// missed, and the thread would never end.
std::thread Serve(httplib::Server& server) {
  // The thread holds the server by reference and needs a port bound beforehand, so the caller
  // binds first and keeps the server alive until it has stopped it and joined the thread.
  std::thread serving([&server] { server.listen_after_bind(); });
  // Gives up after about two seconds, so a server that cannot listen does not hang the test here.
  for (int i = 0; i < 2000 && !server.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return serving;
}
using testing::TempFolder;

TEST(ContentFormat, TextMatchesThePublishedRecordLayout) {
  // Header record (type 0, root 1, header -1, version 1.0), string record 6 with id 1 and a length prefix,
  // end record 11.
  const std::string expected(
      "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
      "\x06\x01\x00\x00\x00\x02hi\x0b",
      26);
  // The header takes 17 bytes (one type byte and four 32-bit numbers), the string record 1 + 4 + 1
  // + 2 and the end record 1, which makes 26. The explicit size above is needed because the
  // literal holds zero bytes.
  EXPECT_EQ(SerializeContentText("hi"), expected);
  const std::string longText(200, 'x');
  const std::string bytes = SerializeContentText(longText);
  // The length prefix starts at byte 22, after the 17 header bytes, the record type and the four
  // id bytes. 200 is 1 * 128 + 72, low group first: 72 with the continuation bit is 0xc8, then
  // 0x01.
  EXPECT_EQ(bytes.substr(22, 2), std::string("\xc8\x01", 2)) << "200 in two 7-bit groups";
  EXPECT_EQ(DeserializeContentText(bytes), longText);
  EXPECT_EQ(DeserializeContentText(SerializeContentText("")), "");
}

TEST(ContentFormat, RefusesAnythingButTheThreeRecords) {
  const std::string good = SerializeContentText("hello");
  EXPECT_FALSE(DeserializeContentText(good.substr(0, good.size() - 1))) << "no end record";
  EXPECT_FALSE(DeserializeContentText(good + "x")) << "bytes after the end";
  std::string longer = good;
  // Byte 22 is the one-byte length of "hello". It now claims 100 bytes where only six follow, the
  // text and the end record.
  longer[22] = 100;  // a length beyond the file
  EXPECT_FALSE(DeserializeContentText(longer));
  EXPECT_FALSE(DeserializeContentText(""));
  // Shorter than the 17-byte header, and the first byte is not record type 0 either.
  EXPECT_FALSE(DeserializeContentText(std::string(5, '\xff')));
}

// Gives each test its own data folder and settings, so saved files and a changed device id or salt
// do not reach the next test.
class ContentFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    PathHelper::SetDataFolder(m_folder.Path());
    m_store = SettingsStore::InMemory();
    SettingsStore::SetCurrent(m_store.get());
  }
  void TearDown() override {
    // SetCurrent was handed a raw pointer to a store that m_store owns. It is cleared here because
    // the fixture's members are destroyed right after TearDown.
    SettingsStore::SetCurrent(nullptr);
    PathHelper::SetDataFolder({});
  }
  TempFolder m_folder;
  std::unique_ptr<SettingsStore> m_store;
  ResourceManager m_manager;
};

TEST_F(ContentFiles, SavedTextsLoadBackPlainOrEncrypted) {
  struct Case {
    bool encrypt, decrypt;
    std::optional<std::string> expected;
  };
  // The third row shows that an encrypted file also opens when the caller does not ask for
  // decryption; the fourth, that a plain file gives no value when decryption is asked for.
  const Case cases[] = {
      {false, false, "text"}, {true, true, "text"}, {true, false, "text"}, {false, true, {}}};
  for (const auto& c : cases) {
    // Every round overwrites the same file. It is saved with a backslash and loaded with a slash,
    // so both must lead to one path; the check for Contents/dir/note below confirms the folder on
    // disk.
    ASSERT_TRUE(m_manager.SaveTextInFile("dir\\note", "text", c.encrypt));
    EXPECT_EQ(m_manager.LoadTextInFile("dir/note", c.decrypt), c.expected) << c.encrypt << c.decrypt;
  }
  ASSERT_TRUE(m_manager.SaveContentsText("empty", "", true));
  // An empty text is a value and a missing file is none, so callers can tell the two apart.
  EXPECT_EQ(m_manager.LoadText("empty", false), "");
  EXPECT_FALSE(m_manager.LoadText("missing", false));
  EXPECT_TRUE(fs::exists(m_folder.Path() / "Contents/dir/note"));
}

TEST_F(ContentFiles, AnEncryptedFileDoesNotOpenOnAnotherDevice) {
  ASSERT_TRUE(m_manager.SaveTextInFile("secret", "mine", true));
  const std::string cipher = *ReadFile(m_folder.Path() / "Contents/secret");
  // The cipher works in blocks of 16 bytes, so the padded output is a whole number of them.
  EXPECT_EQ(cipher.size() % 16, 0u);
  EXPECT_EQ(cipher.find("mine"), std::string::npos);
  // Only the setting changes, the file stays as it was. The load fails because the key follows
  // from the device id at the time of the call.
  m_store->Set(EncryptionHelper::kDeviceIdKey, "another-device");
  EXPECT_FALSE(m_manager.LoadText("secret", true));
}

// The openssl command, reading the key and IV from the same derivation, opens what the game encrypted.
TEST_F(ContentFiles, TheOpensslCommandDecryptsAnEncryptedFile) {
  ASSERT_TRUE(m_manager.SaveTextInFile("secret", "for this device", true));
  std::string salt;
  // The command takes the salt as hex digits. Reading it as unsigned char keeps a byte above 0x7f
  // at two digits instead of a negative number.
  for (unsigned char c : EncryptionHelper::Salt()) salt += fmt::format("{:02x}", c);
  const fs::path out = m_folder.Path() / "derived";
  const std::string derive = fmt::format(
      "openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt 'pass:{}' -kdfopt hexsalt:{} -kdfopt iter:1000 "
      "-binary -out '{}' PBKDF2",
      EncryptionHelper::Password(), salt, out.string());
  ASSERT_EQ(std::system(derive.c_str()), 0);
  const std::string derived = *ReadFile(out);
  // 48 bytes are the 32 of an AES-256 key followed by the 16 of the IV, and the loop below splits
  // them at index 32.
  ASSERT_EQ(derived.size(), 48u);
  std::string key, iv;
  for (size_t i = 0; i < 48; ++i)
    (i < 32 ? key : iv) += fmt::format("{:02x}", static_cast<unsigned char>(derived[i]));
  const fs::path plain = m_folder.Path() / "plain";
  const std::string decrypt = fmt::format("openssl enc -d -aes-256-cbc -K {} -iv {} -in '{}' -out '{}'", key,
                                          iv, (m_folder.Path() / "Contents/secret").string(), plain.string());
  ASSERT_EQ(std::system(decrypt.c_str()), 0);
  // What was encrypted is the whole record layout, not the bare text, so the decrypted file is
  // compared with the serialized form.
  EXPECT_EQ(*ReadFile(plain), SerializeContentText("for this device"));
}

TEST_F(ContentFiles, AMalformedSaltSettingFallsBackToTheBuiltInOne) {
  const std::string builtIn = EncryptionHelper::Salt();
  // The right length for 16 bytes in hex, but z is no hex digit, so the setting is passed over.
  m_store->Set(EncryptionHelper::kSaltKey, std::string(32, 'z'));
  EXPECT_EQ(EncryptionHelper::Salt(), builtIn);
  // A well-formed value of 32 digits gives 16 bytes and takes effect on the next call, without a
  // restart.
  m_store->Set(EncryptionHelper::kSaltKey, "00112233445566778899aabbccddeeff");
  EXPECT_EQ(EncryptionHelper::Salt().size(), 16u);
  EXPECT_NE(EncryptionHelper::Salt(), builtIn);
}

// Advances the simulated clock by a sixtieth of a second per frame. The time is set before the
// frame runs, so tasks resumed in it see the new value: 30 frames are half a second, however fast
// they really pass.
void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) {
    Time::unscaledDeltaTime = Time::deltaTime = 1.f / 60;
    Time::realtime += 1.0 / 60;
    Engine::Get().Frame();
  }
}

// Runs frames, a little real time apart, until the flag is set or ten seconds have passed.
template <typename F>
bool StepUntil(F done) {
  for (int i = 0; i < 2000 && !done(); ++i) {
    Step();
    // The answers arrive in real time, so frames alone would use up the simulated deadlines before
    // a server could reply. Each turn moves the simulated clock by about 17 ms and waits 5.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Asked once more, so a flag set by the last frame still counts.
  return done();
}

// Empty on purpose: it only gives the tests a component to start tasks on.
struct TaskHost : Component {};

// Serves a temporary folder with one good and one damaged picture. The folder is declared before
// the service, whose initializer reads its path.
class Downloads : public ::testing::Test {
 protected:
  void SetUp() override {
    WebPicture red;
    red.width = 2;
    red.height = 1;
    red.argb = {0xffff0000u, 0x80ff0000u};
    std::ofstream(m_pictures.Path() / "red.png", std::ios::binary) << *red.EncodePng();
    std::ofstream(m_pictures.Path() / "damaged.png", std::ios::binary) << "not a picture";
    ASSERT_GT(m_service.Start(), 0);
    // The engine owns the object; m_host only points at it and is not to be used after Quit.
    m_host = Engine::Get().AdoptRoot(std::make_unique<GameObject>("Host"));
  }
  void TearDown() override { Engine::Get().Quit(); }
  std::string Url(const std::string& name) const {
    return "http://127.0.0.1:" + std::to_string(m_service.Port()) + "/pictures/" + name;
  }
  TempFolder m_pictures;
  PictureService m_service{m_pictures.Path()};
  GameObject* m_host = nullptr;
};

TEST_F(Downloads, PicturesFoundMissingAndDamaged) {
  auto found = std::make_shared<Texture2DRequest>(Url("red.png"));
  auto missing = std::make_shared<Texture2DRequest>(Url("nothing.png"));
  auto damaged = std::make_shared<Texture2DRequest>(Url("damaged.png"));
  auto* runner = m_host->AddComponent<TaskHost>();
  for (const auto& r : {found, missing, damaged})
    runner->StartTask(ResourceManager::ProcessLoadTextureFromUrl(r));
  // IsLoaded means that the request has ended, well or badly. Success shows in the texture, which
  // is why the missing and the damaged one are waited for as well.
  ASSERT_TRUE(StepUntil([&] { return found->IsLoaded && missing->IsLoaded && damaged->IsLoaded; }));
  ASSERT_TRUE(found->Texture2D);
  EXPECT_EQ(found->Texture2D->width, 2);
  // With premultiplied colour this half-transparent red would come back as 0x80800000.
  EXPECT_EQ(found->Texture2D->argb[1], 0x80ff0000u) << "straight alpha survives the round trip";
  EXPECT_FALSE(missing->Texture2D);
  EXPECT_FALSE(damaged->Texture2D);
  found->Dispose();
  EXPECT_FALSE(found->Texture2D);
}

// Without a network a download ends at once as a failed one: an empty text, no picture.
TEST_F(Downloads, WithoutANetworkEveryDownloadFails) {
  DeviceFacts::reachable = false;
  // The file exists and has a body, so an empty text can only come from the missing network.
  auto text = std::make_shared<DownloadRequest>(Url("damaged.png"));
  auto picture = std::make_shared<Texture2DRequest>(Url("red.png"));
  auto* runner = m_host->AddComponent<TaskHost>();
  runner->StartTask(ResourceManager::ProcessDownloadFile(text, 5));
  runner->StartTask(ResourceManager::ProcessLoadTextureFromUrl(picture));
  ASSERT_TRUE(StepUntil([&] { return text->IsLoaded && picture->IsLoaded; }));
  EXPECT_EQ(text->Text, "");
  EXPECT_FALSE(picture->Texture2D);
}

TEST_F(Downloads, APictureServerThatStaysSilentEndsTheDownload) {
  httplib::Server silent;
  silent.Get("/pictures/late.png", [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    response.set_content("late", "image/png");
  });
  const int port = silent.bind_to_any_port("127.0.0.1");
  std::thread serving = Serve(silent);
  // A static setting shared by all picture downloads, so it is put back below.
  ResourceManager::pictureTimeout = 1;
  auto late =
      std::make_shared<Texture2DRequest>("http://127.0.0.1:" + std::to_string(port) + "/pictures/late.png");
  m_host->AddComponent<TaskHost>()->StartTask(ResourceManager::ProcessLoadTextureFromUrl(late));
  EXPECT_TRUE(StepUntil([&] { return late->IsLoaded; }));
  EXPECT_FALSE(late->Texture2D);
  ResourceManager::pictureTimeout = 60;
  silent.stop();
  // The server is a local of this test: its thread has to end before it is destroyed, and a
  // std::thread destroyed unjoined ends the program.
  serving.join();
}

TEST_F(Downloads, SharesOfAPictureByAddressOrAScreenRegion) {
  std::vector<std::string> texts;
  std::vector<std::shared_ptr<WebPicture>> pictures;
  Device::services().share = [&](const std::string& text) {
    texts.push_back(text), pictures.push_back(nullptr);
  };
  Device::services().shareImage = [&](const std::string& text, std::shared_ptr<WebPicture> picture) {
    texts.push_back(text), pictures.push_back(picture);
  };
  // A screen of 3 x 2 pixels, rows from the top: 1 2 3 / 4 5 6.
  Device::services().captureScreen = [] {
    auto screen = std::make_shared<WebPicture>();
    screen->width = 3, screen->height = 2;
    screen->argb = {1, 2, 3, 4, 5, 6};
    return screen;
  };
  auto* runner = m_host->AddComponent<TaskHost>();
  runner->StartTask(Device::ShareImageUrl("t", "found", Url("red.png")));
  runner->StartTask(Device::ShareImageUrl("t", "missing", Url("none.png")));
  runner->StartTask(Device::ShareImageScreenShot("t", "region", 1, 0, 2, 1));  // the lower row, from x 1
  runner->StartTask(Device::ShareImageScreenShot("", "whole", 0, 0, 3, 2));
  ASSERT_TRUE(StepUntil([&] { return texts.size() == 4; }));
  // The hooks capture the local vectors by reference, so they are removed before those go out of
  // scope.
  Device::services() = {};
  // Downloads end in no fixed order, so the pictures are looked up by their text and the texts are
  // sorted before the comparison.
  std::map<std::string, std::shared_ptr<WebPicture>> byText;
  for (size_t i = 0; i < texts.size(); ++i) byText[texts[i]] = pictures[i];
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"\r\nwhole", "t\r\nfound", "t\r\nmissing", "t\r\nregion"}));
  ASSERT_TRUE(byText["t\r\nfound"] && byText["t\r\nregion"] && byText["\r\nwhole"]);
  EXPECT_EQ(byText["t\r\nfound"]->width, 2);
  EXPECT_FALSE(byText["t\r\nmissing"]) << "a failed download shares the text alone";
  // The region counts y from the bottom while the pixels run from the top. With y 0 and height 1
  // the row is 2 - 0 - 1 = 1, so the copy starts at 1 * 3 + 1 = 4, the pixel with value 5.
  EXPECT_EQ(byText["t\r\nregion"]->argb, (std::vector<uint32_t>{5, 6})) << "the lower row, from x 1";
  EXPECT_EQ(byText["\r\nwhole"]->argb.size(), 6u);
}

TEST(WebFetch, RedirectsStayOnTheWebAndLargeAnswersAreCut) {
  httplib::Server server;
  server.Get("/away",
             [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/hostname"); });
  server.Get("/hop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/big"); });
  server.Get("/big", [](const httplib::Request&, httplib::Response& r) {
    r.set_content(std::string(4096, 'x'), "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving = Serve(server);
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  auto wait = [](WebFetch& f) {
    for (int i = 0; i < 1000 && !f.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };
  // The fetches run from construction on and need no engine frames, so polling is enough. The last
  // argument caps the body: 4096 bytes against 1000 give an error and no partial text.
  WebFetch away(base + "/away", 5), hop(base + "/hop", 5), cut(base + "/big", 5, 1000);
  for (WebFetch* f : {&away, &hop, &cut}) wait(*f);
  EXPECT_FALSE(away.Error().empty()) << "a redirect to another scheme is not followed";
  EXPECT_EQ(away.Body(), "");
  EXPECT_TRUE(hop.Error().empty());
  EXPECT_EQ(hop.Body().size(), 4096u);
  EXPECT_EQ(cut.Error(), "the answer is too large");
  EXPECT_EQ(cut.Body(), "");
  server.stop();
  serving.join();
}

TEST_F(Downloads, TextsAnswerTheirBodyOrEndAtTheDeadline) {
  auto text = std::make_shared<DownloadRequest>(Url("damaged.png"));
  auto refused = std::make_shared<DownloadRequest>("file:///etc/hostname");
  auto none = std::make_shared<DownloadRequest>("");
  auto* runner = m_host->AddComponent<TaskHost>();
  for (const auto& r : {text, refused, none}) runner->StartTask(ResourceManager::ProcessDownloadFile(r, 5));
  // The request without an address is left out of the wait, since its flag stays unset and the
  // wait would run to its limit.
  ASSERT_TRUE(StepUntil([&] { return text->IsLoaded && refused->IsLoaded; }));
  EXPECT_EQ(text->Text, "not a picture");
  EXPECT_EQ(refused->Text, "") << "only http and https are spoken";
  EXPECT_FALSE(none->IsLoaded) << "an empty address starts nothing";

  // A server that holds its answer: the frame deadline ends the download.
  httplib::Server silent;
  silent.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    response.set_content("late", "text/plain");
  });
  const int port = silent.bind_to_any_port("127.0.0.1");
  std::thread serving = Serve(silent);
  auto late = std::make_shared<DownloadRequest>("http://127.0.0.1:" + std::to_string(port) + "/slow");
  runner->StartTask(ResourceManager::ProcessDownloadFile(late, 0.5f));
  // 29 frames are 0.483 s, just short of the 0.5 s deadline, and three more make 0.533 s. The
  // frames run without pauses, so the server's 1.5 s have not passed and the end comes from the
  // deadline.
  Step(29);
  EXPECT_FALSE(late->IsLoaded);
  Step(3);
  EXPECT_TRUE(late->IsLoaded);
  EXPECT_EQ(late->Text, "");
  silent.stop();
  serving.join();
}

}  // namespace
}  // namespace sixfold
