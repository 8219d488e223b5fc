/*
 * Fetches one settings document by HTTP or reads it from a file, and reports through onSuccess or
 * onFailure. The file path leaves its outcome in three fields that Update delivers once.
 */
#include "engine/services/desktop_remote_settings.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace td {

DesktopRemoteSettings::DesktopRemoteSettings(std::string url, std::string file, int timeoutMs)
    : url(std::move(url)), file(std::move(file)), timeoutMs(timeoutMs) {
  // `this->` matters: the parameter of the same name has already been moved from.
  if (!this->url.empty()) http = std::make_unique<HttpClient>();
}

void DesktopRemoteSettings::RequestSettings(const std::string&) {
  // One document serves the one element the game asks for.
  if (http) {
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    request.maxBodyBytes = kMaxDocumentBytes;
    http->Send(std::move(request), [this](const HttpReply& reply) {
      if (reply.ok) {
        if (onSuccess) onSuccess(reply.body);
      } else if (onFailure) {
        onFailure(reply.error);
      }
    });
    return;
  }
  // Reached just when no URL is set; a failed fetch does not fall back to the file.
  if (!file.empty()) {
    ReadFile();
    return;
  }
  fileReady = true;
  fileOk = false;
  fileResult = "no remote settings configured";
}

void DesktopRemoteSettings::ReadFile() {
  fileReady = true;
  fileOk = false;
  struct stat info {};
  // Directories and pipes are refused here, before an open that could block on a pipe.
  if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    fileResult = "cannot read the settings file";
    return;
  }
  if (static_cast<std::size_t>(info.st_size) > kMaxDocumentBytes) {
    fileResult = "settings file too large";
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Catches a file that stat could see but that does not open.
  if (!in && !in.eof()) {
    fileResult = "cannot read the settings file";
    return;
  }
  fileOk = true;
  // The file may have grown since stat, so the limit is applied again.
  fileResult = text.str().substr(0, kMaxDocumentBytes);
}

void DesktopRemoteSettings::Update() {
  if (http) http->Poll();
  if (!fileReady) return;
  fileReady = false;
  if (fileOk) {
    if (onSuccess) onSuccess(fileResult);
  } else if (onFailure) {
    onFailure(fileResult);
  }
}

}  // namespace td
