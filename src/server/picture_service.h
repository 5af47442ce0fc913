// The stand-in server's picture service: the banners, shop images and profile pictures that the game
// downloads, and the few data files it fetches, served over HTTP from two folders, on the loopback address
// only.
#pragma once

#include <filesystem>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace sixfold {

class PictureService {
 public:
  // GET /pictures/NAME answers the file NAME of the folder, GET /files/NAME the file NAME of the files
  // folder (none without one); a name with a path in it is refused.
  explicit PictureService(std::filesystem::path folder, std::filesystem::path files = {});
  ~PictureService();
  PictureService(const PictureService&) = delete;
  PictureService& operator=(const PictureService&) = delete;

  // Listens on 127.0.0.1 at the port, or at a free one for 0; answers the port, 0 when none was bound.
  int Start(int port = 0);
  void Stop();
  int Port() const { return m_port; }

 private:
  std::filesystem::path m_folder, m_files;
  std::unique_ptr<httplib::Server> m_server;
  std::thread m_thread;
  int m_port = 0;
};

}  // namespace sixfold
