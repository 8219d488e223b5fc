#pragma once
// Sends analytics events to a configured endpoint in batches: a JSON array POSTed when
// `batchSize` events wait or `flushSeconds` of real time have passed since the last send. One batch
// is in flight at a time, on the HTTP client's thread. A batch that fails goes back to the front of
// the queue and is tried again at the next flush; the queue keeps at most `maxQueued` events and
// drops the oldest, so a dead endpoint costs bounded memory. Events still queued at exit are lost
// to the endpoint (the event file keeps them).
#include <cstddef>
#include <deque>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/http_client.h"

namespace td {

class EventUploader {
 public:
  struct Limits {
    std::size_t batchSize = 20;
    double flushSeconds = 10;
    std::size_t maxQueued = 1000;
    int timeoutMs = 5000;
  };
  EventUploader(std::string endpoint, Limits limits);

  void Add(nlohmann::ordered_json event);
  // Main thread, every frame: delivers the last send's reply and starts the next when it is due.
  void Update(double realtimeNow);
  std::size_t Queued() const { return queue.size(); }

 private:
  void Send(double realtimeNow);
  std::string endpoint;
  Limits limits;
  HttpClient http;
  std::deque<nlohmann::ordered_json> queue;
  bool sending = false;
  bool warned = false;
  double lastSend = 0;
};

}  // namespace td
