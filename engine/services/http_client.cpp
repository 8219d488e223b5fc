/*
 * Jobs move from `waiting` to the worker and then to `finished`, and Poll hands them back on the
 * caller's thread. One mutex guards both queues and `inFlight`, but neither a transfer nor a
 * callback runs while it is held. `stopping` is atomic as well, since a running transfer reads it
 * without the lock.
 */
#include "engine/services/http_client.h"

#include <curl/curl.h>

namespace td {

namespace {

struct Transfer {
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* stopping = nullptr;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Taking fewer bytes than offered makes curl abort. With a cap of 4096 and 4000 bytes held, a
  // 200-byte chunk is refused whole.
  if (t->body.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // curl aborts the transfer
  }
  t->body.append(data, n);
  return n;
}

// A non-zero return aborts the transfer. curl calls this even while no data arrives, so the
// destructor's join need not wait out the timeout.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

}  // namespace

HttpClient::HttpClient() {
  // The static runs curl's global setup once per process, before this client's worker starts.
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)initialised;
  worker = std::thread([this] { Work(); });
}

HttpClient::~HttpClient() {
  {
    // Set under the lock, so the worker cannot test the flag, miss the change and then sleep
    // through the notify.
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  worker.join();
}

void HttpClient::Send(HttpRequest request, Callback done) {
  {
    std::lock_guard lock(mutex);
    waiting.push_back({std::move(request), std::move(done), {}});
    ++inFlight;
  }
  wake.notify_one();
}

void HttpClient::Poll() {
  std::deque<Job> ready;
  {
    std::lock_guard lock(mutex);
    // Taking the list out lets the lock go before the callbacks run, so a callback may call Send
    // without deadlock.
    ready.swap(finished);
    inFlight -= static_cast<int>(ready.size());
  }
  for (Job& job : ready)
    if (job.done) job.done(job.reply);
}

int HttpClient::Pending() const {
  std::lock_guard lock(mutex);
  return inFlight;
}

void HttpClient::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [this] { return stopping || !waiting.empty(); });
      if (stopping) return;
      job = std::move(waiting.front());
      waiting.pop_front();
    }
    job.reply = Perform(job.request, stopping);
    std::lock_guard lock(mutex);
    finished.push_back(std::move(job));
  }
}

HttpReply HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>& stopping) {
  HttpReply reply;
  CURL* curl = curl_easy_init();
  if (!curl) {
    reply.error = "no HTTP client";
    return reply;
  }
  Transfer transfer;
  transfer.maxBytes = request.maxBodyBytes;
  transfer.stopping = &stopping;
  curl_slist* headers = nullptr;
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  // A configured URL may only reach the web, and a redirect may not lead elsewhere.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeoutMs));
  // Timeouts must not rely on signals, since this runs on a worker thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Without this curl never calls Progress.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  if (!request.postBody.empty()) {
    headers = curl_slist_append(headers, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // curl keeps only the pointer, so the request must outlive the perform call.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.postBody.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.postBody.size()));
  }
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  // Tested first because a refused chunk also makes `result` a write error, which would hide the
  // real reason.
  if (transfer.tooLarge)
    reply.error = "reply too large";
  else if (result != CURLE_OK)
    reply.error = curl_easy_strerror(result);
  else if (reply.status < 200 || reply.status >= 300)
    reply.error = "HTTP status " + std::to_string(reply.status);
  else
    reply.ok = true;
  if (reply.ok) reply.body = std::move(transfer.body);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return reply;
}

}  // namespace td
