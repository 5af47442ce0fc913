#include "server/picture_service.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace sixfold {

namespace {

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// Answers the file NAME of the folder, or 404 when there is none or the name has a path in it.
void Serve(const std::filesystem::path& folder, const std::string& name, httplib::Response& response) {
  std::ifstream in(folder / name, std::ios::binary);
  if (folder.empty() || !IsPlainName(name) || !in) {
    response.status = 404;
    return;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const char* type = name.ends_with(".png")   ? "image/png"
                     : name.ends_with(".csv") ? "text/csv; charset=utf-8"
                                              : "application/octet-stream";
  response.set_content(bytes.str(), type);
}

}  // namespace

PictureService::PictureService(std::filesystem::path folder, std::filesystem::path files)
    : m_folder(std::move(folder)), m_files(std::move(files)), m_server(std::make_unique<httplib::Server>()) {
  m_server->Get(R"(/pictures/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
    Serve(m_folder, request.matches[1], response);
  });
  m_server->Get(R"(/files/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
    Serve(m_files, request.matches[1], response);
  });
}

PictureService::~PictureService() { Stop(); }

int PictureService::Start(int port) {
  m_port =
      port ? (m_server->bind_to_port("127.0.0.1", port) ? port : 0) : m_server->bind_to_any_port("127.0.0.1");
  if (m_port <= 0) return m_port = 0;
  m_thread = std::thread([this] { m_server->listen_after_bind(); });
  // A stop before the server runs would be missed, and the thread would never end: wait until it takes
  // connections (or gives up).
  for (int i = 0; i < 2000 && !m_server->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return m_port;
}

void PictureService::Stop() {
  if (m_server) m_server->stop();
  if (m_thread.joinable()) m_thread.join();
}

}  // namespace sixfold
