#pragma once
// Remote settings from a configured http(s) URL (fetched on the HTTP client's thread, with the
// settings' timeout) or, failing that, from a configured local file. A document longer than
// kMaxDocumentBytes is refused before it is read whole, from either place.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/services/http_client.h"
#include "engine/services/remote_settings_source.h"

namespace td {

class DesktopRemoteSettings : public RemoteSettingsSource {
 public:
  static constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
  DesktopRemoteSettings(std::string url, std::string file, int timeoutMs);

  bool Configured() const override { return !url.empty() || !file.empty(); }
  void RequestSettings(const std::string& element) override;
  void Update() override;

 private:
  void ReadFile();
  std::string url;
  std::string file;
  int timeoutMs;
  std::unique_ptr<HttpClient> http;
  // A file's contents (or failure) are handed over at the next Update, as a fetch's would be.
  bool fileReady = false;
  bool fileOk = false;
  std::string fileResult;
};

}  // namespace td
