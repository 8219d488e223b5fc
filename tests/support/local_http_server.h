#pragma once
// An HTTP server on 127.0.0.1 for the tests of the outside services, on a port the system picks.
// It answers every request with the current reply (status, body, an optional delay), counts the
// requests and keeps the bodies POSTed to it. It serves at most kMaxRequests requests, answering
// 503 beyond them, and stops when destroyed.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace td::test {

class LocalHttpServer {
 public:
  static constexpr int kMaxRequests = 200;
  struct Reply {
    int status = 200;
    std::string body;
    int delayMs = 0;
  };
  LocalHttpServer();
  ~LocalHttpServer();

  std::string Url(const std::string& path = "/config") const;
  void SetReply(Reply reply);
  int Requests() const { return requests; }
  std::vector<std::string> Posted() const;

 private:
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  Reply reply;
  std::vector<std::string> posted;
  std::atomic<int> requests{0};
};

}  // namespace td::test
