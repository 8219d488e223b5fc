#pragma once
// HTTP(S) requests on a worker thread of their own, so that a slow or dead server never stalls a
// frame. Requests run one at a time in the order sent; their replies wait until the owner calls
// Poll() on the main thread, which is where the callbacks run. Every transfer has a timeout and a
// cap on the body it takes; destroying the client aborts the running transfer and drops the rest.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <atomic>

namespace td {

struct HttpRequest {
  std::string url;                 // http:// or https:// only
  std::string postBody;            // empty: GET; otherwise POSTed as application/json
  int timeoutMs = 5000;
  std::size_t maxBodyBytes = 64 * 1024;  // a longer reply fails ("reply too large")
};

struct HttpReply {
  bool ok = false;     // the transfer completed with a 2xx status
  long status = 0;     // 0 when no status arrived
  std::string body;
  std::string error;   // why it failed, for the log; never holds the URL
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpReply&)>;
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void Send(HttpRequest request, Callback done);
  // Runs the callbacks of finished requests; call it every frame from the main thread.
  void Poll();
  // Requests sent and not yet handed back by Poll().
  int Pending() const;

 private:
  struct Job {
    HttpRequest request;
    Callback done;
    HttpReply reply;
  };
  void Work();
  static HttpReply Perform(const HttpRequest& request, const std::atomic<bool>& stopping);

  mutable std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> waiting;
  std::deque<Job> finished;
  int inFlight = 0;
  std::atomic<bool> stopping{false};
  std::thread worker;
};

}  // namespace td
