/*
 * Events wait in a queue until Update sends them. Update polls the HTTP client first, because the
 * callback run there clears `sending`, so the next batch can start in the same call. The callback
 * shares ownership of the batch, which lets a failed one return to the queue.
 */
#include "engine/services/event_uploader.h"

#include "engine/core/log.h"

namespace td {

EventUploader::EventUploader(std::string endpoint, Limits limits) : endpoint(std::move(endpoint)), limits(limits) {}

void EventUploader::Add(nlohmann::ordered_json event) {
  if (queue.size() >= limits.maxQueued) queue.pop_front();
  queue.push_back(std::move(event));
}

void EventUploader::Update(double realtimeNow) {
  http.Poll();
  if (sending || queue.empty()) return;
  if (queue.size() >= limits.batchSize || realtimeNow - lastSend >= limits.flushSeconds) Send(realtimeNow);
}

void EventUploader::Send(double realtimeNow) {
  const std::size_t count = std::min(queue.size(), limits.batchSize);
  auto batch = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::array());
  for (std::size_t i = 0; i < count; ++i) {
    batch->push_back(std::move(queue.front()));
    queue.pop_front();
  }
  sending = true;
  lastSend = realtimeNow;
  HttpRequest request;
  request.url = endpoint;
  // Invalid UTF-8 in an event is replaced; the default handler would throw.
  request.postBody = batch->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  request.timeoutMs = limits.timeoutMs;
  request.maxBodyBytes = 4096;
  http.Send(std::move(request), [this, batch](const HttpReply& reply) {
    sending = false;
    if (reply.ok) {
      warned = false;
      return;
    }
    if (!warned) Log::Warning("Analytics upload failed (" + reply.error + "); the events wait for the next try");
    warned = true;
    // Pushing from the newest back keeps the order: 1, 2, 3 land ahead of 4. With room for only
    // two, 2 and 3 return and 1 is lost.
    for (auto it = batch->rbegin(); it != batch->rend(); ++it)
      if (queue.size() < limits.maxQueued) queue.push_front(std::move(*it));
  });
}

}  // namespace td
