/*
 * Carries a purchase from request to confirmed delivery. InitiatePurchase parks one product,
 * Decide turns it into a signed purchase or a queued failure, and Update passes the queues to the
 * listener, which is called from nowhere else. `unconfirmed` is mirrored in a file and holds each
 * purchase until ConfirmPendingPurchase, so Initialize can deliver it again after a restart.
 * Initialize has to come first: it sets the listener and the products on offer.
 */
#include "engine/services/development_store.h"

#include <fcntl.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/core/log.h"

namespace td {

namespace {

// Four random words in unpadded hex, so the length varies: a word of 0x1f adds "1f", not
// "0000001f".
std::string NewTransactionId() {
  std::random_device device;
  std::ostringstream id;
  id << std::hex << device() << device() << device() << device();
  return "dev-" + id.str();
}

// Writes a temporary file beside the target and renames it over, so a reader finds either the old
// contents or the complete new ones. The fsync comes before the rename so that the name is not
// moved to data still unwritten.
bool WriteDurably(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  // A short write counts as failure too; the old file then stays as it was.
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

// Returns the key kept in the data directory, making one on first use. An empty result means no
// key: Sign then gives an empty signature and ValidateReceipt refuses everything.
std::string DevelopmentStore::InstallationKey(const std::string& dataDir) {
  const std::string path = dataDir + "/receipt.key";
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    // One permission bit for group or others is enough to refuse the file: 0600 passes, 0640 does
    // not.
    if (!S_ISREG(info.st_mode) || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
      Log::Warning(path + " is not a private file; the development store validates no purchase (chmod 600 it)");
      return "";
    }
    std::ifstream in(path);
    std::string key;
    std::getline(in, key);
    // Counts characters of the first line; a key generated below has 64.
    if (key.size() >= 32) return key;
    Log::Warning(path + " holds no usable key; the development store validates no purchase");
    return "";
  }
  unsigned char bytes[32];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    Log::Warning("No random bytes for a receipt key; the development store validates no purchase");
    return "";
  }
  static const char* hex = "0123456789abcdef";
  std::string key;
  // Two hex digits a byte, high half first: 0xa7 becomes "a7".
  for (unsigned char b : bytes) {
    key += hex[b >> 4];
    key += hex[b & 15];
  }
  // Created exclusively and owner-only, so two games never write two keys and nobody else reads it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  const std::string line = key + "\n";
  const bool written = fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                       ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!written) {
    Log::Warning("Cannot write " + path + "; the development store validates no purchase");
    return "";
  }
  return key;
}

DevelopmentStore::DevelopmentStore(std::vector<StoreProduct> catalogue, std::string dataDir, std::string receiptKey)
    : catalogue(std::move(catalogue)), pendingPath(dataDir + "/store_pending.json"), receiptKey(std::move(receiptKey)) {}

std::vector<StoreProduct> DevelopmentStore::LoadCatalogue(const std::string& path) {
  std::vector<StoreProduct> products;
  std::ifstream in(path);
  // With exceptions off, a missing or malformed file yields a discarded value, which the is_object
  // test below turns away.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("products") || !j["products"].is_array()) {
    Log::Warning("Store catalogue " + path + " is missing or not a products list; the store sells nothing");
    return products;
  }
  for (const auto& p : j["products"])
    if (p.is_object() && p.value("id", "") != "" && p.contains("price") && p["price"].is_string())
      products.push_back({p["id"].get<std::string>(), p["price"].get<std::string>()});
  return products;
}

// Offers the requested ids that the catalogue knows, in the order requested, and skips the others.
// One match is enough to count as initialised; the listener hears the result at the next Update.
void DevelopmentStore::Initialize(const std::vector<std::string>& productIds, PurchaseListener* l) {
  listener = l;
  offered.clear();
  for (const std::string& id : productIds) {
    auto it = std::find_if(catalogue.begin(), catalogue.end(), [&](const StoreProduct& p) { return p.id == id; });
    if (it != catalogue.end()) offered.push_back(*it);
  }
  initialised = !offered.empty();
  initialiseReported = false;
  if (receiptKey.empty()) Log::Info("Development store: no receipt key is set, so no purchase can be validated");
  ReadPending();
  // A copy, because `unconfirmed` must keep its entries after delivery.
  toDeliver = unconfirmed;  // delivered again until the game confirms them
}

std::vector<StoreProduct> DevelopmentStore::Products() const { return initialised ? offered : std::vector<StoreProduct>{}; }

// Holds one purchase at a time until Decide. Refusals are queued for Update, so the caller gets no
// callback from within this call.
void DevelopmentStore::InitiatePurchase(const std::string& productId) {
  if (awaitingDecision) {
    toFail.push_back({productId, "another purchase is in progress"});
    return;
  }
  const bool known = std::any_of(offered.begin(), offered.end(), [&](const StoreProduct& p) { return p.id == productId; });
  if (!initialised || !known) {
    toFail.push_back({productId, "product unavailable"});
    return;
  }
  awaitingDecision = productId;
}

// Does nothing when no purchase is waiting, so a repeated decision cannot buy twice.
void DevelopmentStore::Decide(Outcome outcome) {
  if (!awaitingDecision) return;
  const std::string productId = *awaitingDecision;
  awaitingDecision.reset();
  if (outcome == Outcome::Cancel) {
    toFail.push_back({productId, "cancelled"});
    return;
  }
  if (outcome == Outcome::Fail) {
    toFail.push_back({productId, "payment declined"});
    return;
  }
  StorePurchase purchase{productId, NewTransactionId(), ""};
  purchase.receipt = nlohmann::json{{"productId", productId},
                                    {"transactionId", purchase.transactionId},
                                    {"signature", Sign(productId, purchase.transactionId)}}
                         .dump();
  // Recorded on disk before it is queued: if the game stops before delivery, the next Initialize
  // finds it in the file. A failed write is logged and delivery still goes ahead.
  unconfirmed.push_back(purchase);
  WritePending();
  toDeliver.push_back(purchase);
}

// HMAC-SHA256 as 64 hex digits. The newline keeps the two ids apart, so "ab" with "c" signs
// differently from "a" with "bc". Changing this layout would make receipts already waiting in the
// pending file fail validation.
std::string DevelopmentStore::Sign(const std::string& productId, const std::string& transactionId) const {
  if (receiptKey.empty()) return "";
  const std::string message = productId + "\n" + transactionId;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), receiptKey.data(), static_cast<int>(receiptKey.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
  static const char* hex = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 15];
  }
  return text;
}

bool DevelopmentStore::ValidateReceipt(const StorePurchase& purchase) const {
  if (receiptKey.empty()) return false;
  const nlohmann::json r = nlohmann::json::parse(purchase.receipt, nullptr, false);
  if (!r.is_object()) return false;
  const std::string product = r.value("productId", "");
  const std::string transaction = r.value("transactionId", "");
  const std::string signature = r.value("signature", "");
  // The receipt must describe the very purchase it came with, or a valid receipt could be attached
  // to another product.
  if (product != purchase.productId || transaction != purchase.transactionId) return false;
  // The comparison covers the shorter length to stay inside both strings, so the size test has to
  // follow: an empty signature matches over zero bytes and is refused by its size.
  const std::string expected = Sign(product, transaction);
  // Compared in constant time: the signature is the receipt's secret part.
  return CRYPTO_memcmp(expected.data(), signature.data(), std::min(expected.size(), signature.size())) == 0 &&
         expected.size() == signature.size() && !expected.empty();
}

// Matches by transaction id alone. An unknown or already confirmed id changes nothing and skips
// the file write.
void DevelopmentStore::ConfirmPendingPurchase(const StorePurchase& purchase) {
  const auto before = unconfirmed.size();
  std::erase_if(unconfirmed, [&](const StorePurchase& p) { return p.transactionId == purchase.transactionId; });
  if (unconfirmed.size() != before) WritePending();
}

void DevelopmentStore::Update() {
  if (!listener) return;
  // Reported once per Initialize, and ahead of any purchase.
  if (!initialiseReported) {
    initialiseReported = true;
    if (initialised)
      listener->OnInitialized();
    else
      listener->OnInitializeFailed("no products in the catalogue");
  }
  // Taken out of the member first, since the listener may call back into the store and add to the
  // queue during the loop. Purchases added then wait for the next Update.
  auto deliver = std::move(toDeliver);
  toDeliver.clear();
  for (const StorePurchase& p : deliver) listener->ProcessPurchase(p);
  // Taken after the deliveries, so a failure queued from within ProcessPurchase still goes out in
  // this Update.
  auto fail = std::move(toFail);
  toFail.clear();
  for (const auto& [product, reason] : fail) listener->OnPurchaseFailed(product, reason);
}

// Rewrites the whole list each time; with everything confirmed the file holds "[]".
void DevelopmentStore::WritePending() const {
  nlohmann::json list = nlohmann::json::array();
  for (const StorePurchase& p : unconfirmed)
    list.push_back({{"productId", p.productId}, {"transactionId", p.transactionId}, {"receipt", p.receipt}});
  if (!WriteDurably(pendingPath, list.dump()))
    Log::Error("Development store: cannot write " + pendingPath + "; a purchase may be lost if the game stops now");
}

void DevelopmentStore::ReadPending() {
  unconfirmed.clear();
  std::ifstream in(pendingPath);
  // No file simply means nothing is waiting.
  if (!in) return;
  const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_array()) {
    Log::Warning("Development store: " + pendingPath + " does not parse; its purchases are not redelivered");
    return;
  }
  for (const auto& p : list)
    if (p.is_object())
      unconfirmed.push_back({p.value("productId", ""), p.value("transactionId", ""), p.value("receipt", "")});
}

}  // namespace td
