/*
 * Settings are layered: defaults, then the file, then the environment. The helpers write straight
 * into the field they are given and leave it alone when they have nothing for it, so the earlier
 * layer shows through. Load bounds the timeout and checks the URLs last, so the same rules hold
 * wherever a value came from.
 */
#include "engine/services/service_settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace td {

namespace {

void FromEnvironment(const char* name, std::string& value) {
  // An empty variable counts as unset, so it cannot blank out a value from the file.
  if (const char* v = std::getenv(name); v && *v) value = v;
}

void FromFile(const nlohmann::json& j, const char* member, std::string& value) {
  auto it = j.find(member);
  if (it == j.end()) return;
  if (it->is_string())
    value = it->get<std::string>();
  else
    Log::Warning(std::string("services.json: \"") + member + "\" is not a string; ignored");
}

void ReadFile(const std::string& path, ServiceSettings& settings) {
  struct stat info {};
  // Having no file is normal, so this returns without a warning.
  if (stat(path.c_str(), &info) != 0) return;
  // The file may hold the receipt key; one that others can read is not trusted with it.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    Log::Warning(path + " is readable by others; its settings are ignored (chmod 600 it)");
    return;
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, malformed text yields a discarded value, which the object check below
  // also catches.
  const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (!j.is_object()) {
    Log::Warning(path + " is not a JSON object; its settings are ignored");
    return;
  }
  FromFile(j, "remoteConfigUrl", settings.remoteConfigUrl);
  FromFile(j, "remoteConfigFile", settings.remoteConfigFile);
  FromFile(j, "analyticsUrl", settings.analyticsUrl);
  FromFile(j, "receiptKey", settings.receiptKey);
  // Anything but an integer, such as a number in quotes, is skipped without a warning and the
  // default stays.
  if (auto it = j.find("requestTimeoutMs"); it != j.end() && it->is_number_integer())
    settings.requestTimeoutMs = it->get<int>();
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::string& dataDir) {
  ServiceSettings settings;
  ReadFile(dataDir + "/services.json", settings);
  FromEnvironment("TD_REMOTE_CONFIG_URL", settings.remoteConfigUrl);
  FromEnvironment("TD_REMOTE_CONFIG_FILE", settings.remoteConfigFile);
  FromEnvironment("TD_ANALYTICS_URL", settings.analyticsUrl);
  FromEnvironment("TD_RECEIPT_KEY", settings.receiptKey);
  if (const char* v = std::getenv("TD_SERVICE_TIMEOUT_MS"); v && *v) settings.requestTimeoutMs = std::atoi(v);
  // A timeout of 50 becomes 100, and 90000 becomes 60000.
  settings.requestTimeoutMs = std::clamp(settings.requestTimeoutMs, 100, 60000);
  for (std::string* url : {&settings.remoteConfigUrl, &settings.analyticsUrl}) {
    if (!url->empty() && !IsWebUrl(*url)) {
      // The URL itself is not logged: it may carry credentials.
      Log::Warning("A service URL that is not http(s) is ignored");
      url->clear();
    }
  }
  return settings;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test. It is
// case-sensitive.
bool IsWebUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace td
