/*
 * Runs an httplib server on its own thread and answers GET and POST on any path through one
 * handler. The mutex guards the reply and the posted bodies, which the test and the handler share;
 * the request count is atomic.
 */
#include "tests/support/local_http_server.h"

#include <httplib.h>

#include <chrono>

namespace td::test {

LocalHttpServer::LocalHttpServer() : server(std::make_unique<httplib::Server>()) {
  server->set_read_timeout(1, 0);
  server->set_write_timeout(1, 0);
  auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    // Request 200 is still served and 201 gets the 503; refused requests are counted, but their
    // bodies are not kept.
    if (++requests > kMaxRequests) {
      response.status = 503;
      return;
    }
    Reply now;
    {
      std::lock_guard lock(mutex);
      now = reply;
      if (request.method == "POST") posted.push_back(request.body);
    }
    // Sleeps on a copy with the mutex released, so a delayed reply does not hold up SetReply or
    // Posted.
    if (now.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(now.delayMs));
    response.status = now.status;
    response.set_content(now.body, "application/json");
  };
  server->Get(".*", handle);
  server->Post(".*", handle);
  // Bound before the thread starts, so Url has the real port as soon as the constructor returns.
  port = server->bind_to_any_port("127.0.0.1");
  thread = std::thread([this] { server->listen_after_bind(); });
}

LocalHttpServer::~LocalHttpServer() {
  // Makes listen_after_bind return, without which the join would not end.
  server->stop();
  thread.join();
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LocalHttpServer::SetReply(Reply next) {
  std::lock_guard lock(mutex);
  reply = std::move(next);
}

std::vector<std::string> LocalHttpServer::Posted() const {
  std::lock_guard lock(mutex);
  return posted;
}

}  // namespace td::test
