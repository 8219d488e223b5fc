#pragma once
// Where the outside services live, if anywhere. Nothing here is built into the program: each value
// comes from the environment or from `services.json` in the data directory, and an empty value means
// the service is not configured (the game then plays offline). The receipt key is a secret: it is
// never logged, and a settings file that holds one is read only when its permissions are owner-only.
//
// Environment (wins over the file)     services.json member
//   TD_REMOTE_CONFIG_URL                 "remoteConfigUrl"   http(s) URL of the remote parameters
//   TD_REMOTE_CONFIG_FILE                "remoteConfigFile"  a local file with the same document
//   TD_ANALYTICS_URL                     "analyticsUrl"      http(s) endpoint that takes event batches
//   TD_RECEIPT_KEY                       "receiptKey"        key of the development store's receipts
//   TD_SERVICE_TIMEOUT_MS                "requestTimeoutMs"  how long a fetch or an upload may take
#include <string>

namespace td {

struct ServiceSettings {
  std::string remoteConfigUrl;
  std::string remoteConfigFile;
  std::string analyticsUrl;
  std::string receiptKey;
  int requestTimeoutMs = 5000;  // a remote fetch or an upload gives up after this long (100 to 60000)

  // The file (if present and private) under the environment. Problems are warnings; the game goes on.
  static ServiceSettings Load(const std::string& dataDir);
};

// Only http and https reach the network; anything else (file:, ftp:, a bare path) is refused.
bool IsWebUrl(const std::string& url);

}  // namespace td
