/*
 * Turns the store's JSON into a StoreContent and checks it while reading. Load and Parse differ
 * only in where the text comes from: both end in Read, which goes tab by tab and item by item,
 * then checks the rules about particular tabs. The caller owns the result until SetCurrent moves
 * it into the single slot that Current reads.
 */
#include "game/garage/store_content.h"

#include <algorithm>
#include <array>

#include "game/data/content_reader.h"
#include "game/garage/iap_controller.h"
#include "game/race/defined_strings.h"

namespace td {

namespace {

// A static inside a function is built on first use, so the slot is ready whatever the order in
// which other files' statics start.
std::unique_ptr<StoreContent>& Slot() {
  static std::unique_ptr<StoreContent> current;
  return current;
}

const std::array<const char*, 6> kGemItems = {
    DefinedStrings::StoreEnergyRefill, DefinedStrings::StoreEnergyCap15, DefinedStrings::StoreEnergyCap20,
    DefinedStrings::StoreCashPack1,    DefinedStrings::StoreCashPack2,   DefinedStrings::StoreCashPack3};

template <size_t N>
bool Contains(const std::array<const char*, N>& list, const std::string& key) {
  return std::any_of(list.begin(), list.end(), [&](const char* k) { return key == k; });
}

// rfind limited to position 0 can only match at the start, so this is a prefix test.
bool IsCashPack(const std::string& key) { return key.rfind("CASHPACK", 0) == 0; }

StoreLook ReadLook(const ContentNode& tab) {
  const std::string look = tab.String("look");
  if (look == "energy") return StoreLook::Energy;
  if (look == "gems") return StoreLook::Gems;
  if (look == "cash") return StoreLook::Cash;
  tab.At("look").Fail("expected energy, gems or cash");
}

StoreItemEntry ReadItem(const ContentNode& i) {
  i.ExpectOnly({"key", "inapp", "title", "text", "tag", "priceInGems", "storeItemCount"});
  StoreItemEntry item;
  item.key = i.String("key");
  item.isInapp = i.Bool("inapp", false);
  item.title = i.String("title");
  item.text = i.String("text", "");
  item.tag = i.String("tag", "");
  // A gem pack leaves here with priceInGems and storeItemCount still 0; StoreItemPanel asks the
  // purchase service for its price.
  if (item.isInapp) {
    if (!Contains(IAPController::kGemPackIDs, item.key)) i.At("key").Fail("not a gem pack's product id: " + item.key);
    if (i.Has("priceInGems") || i.Has("storeItemCount"))
      i.Fail("a gem pack is bought for money: it has no priceInGems or storeItemCount");
    return item;
  }
  if (!Contains(kGemItems, item.key)) i.At("key").Fail("not a store item: " + item.key);
  item.priceInGems = i.Int("priceInGems");
  if (item.priceInGems < 1) i.At("priceInGems").Fail("must be at least 1");
  // Only cash packs carry an amount. For the other items the field is refused, so their count
  // stays 0, which the card builder reads as "not a pack".
  if (IsCashPack(item.key)) {
    item.storeItemCount = i.Int("storeItemCount");
    if (item.storeItemCount < 1) i.At("storeItemCount").Fail("must be at least 1");
  } else if (i.Has("storeItemCount")) {
    i.At("storeItemCount").Fail("only a cash pack gives cash");
  }
  return item;
}

std::unique_ptr<StoreContent> Read(const ContentNode& root) {
  root.ExpectOnly({"tabs"});
  auto content = std::make_unique<StoreContent>();
  // Shared by all tabs, so a key is refused when it repeats on another tab as well as on the same
  // one.
  std::vector<std::string> keys;
  for (const ContentNode& t : root.Items("tabs")) {
    t.ExpectOnly({"name", "look", "items"});
    StoreTabEntry tab;
    tab.name = t.String("name");
    tab.look = ReadLook(t);
    for (const ContentNode& i : t.Items("items")) {
      StoreItemEntry item = ReadItem(i);
      if (std::find(keys.begin(), keys.end(), item.key) != keys.end())
        i.At("key").Fail("the store sells " + item.key + " twice");
      keys.push_back(item.key);
      tab.items.push_back(std::move(item));
    }
    if (tab.items.empty()) t.At("items").Fail("a tab needs at least one item");
    content->tabs.push_back(std::move(tab));
  }
  // The not-enough-currency popup opens tab 1 for gems and tab 2 for cash.
  if (content->tabs.size() < 3) root.At("tabs").Fail("needs at least three tabs: gems are tab 1, cash tab 2");
  // all_of is true for an empty list, but a tab without items has already failed above. The rules
  // are lambdas without captures, so they convert to plain function pointers.
  const auto holdsOnly = [](const StoreTabEntry& tab, bool (*fits)(const StoreItemEntry&)) {
    return std::all_of(tab.items.begin(), tab.items.end(), fits);
  };
  // Indexing is allowed only after the size check above: tabs count from 0, so tab 2 needs three
  // entries.
  if (content->tabs[1].look != StoreLook::Gems || !holdsOnly(content->tabs[1], [](const StoreItemEntry& i) { return i.isInapp; }))
    root.At("tabs").AsItems()[1].Fail("tab 1 is the gems tab: look gems, gem packs only");
  if (content->tabs[2].look != StoreLook::Cash ||
      !holdsOnly(content->tabs[2], [](const StoreItemEntry& i) { return IsCashPack(i.key); }))
    root.At("tabs").AsItems()[2].Fail("tab 2 is the cash tab: look cash, cash packs only");
  return content;
}

}  // namespace

std::unique_ptr<StoreContent> StoreContent::Load(const std::string& contentDir) {
  return Read(ReadContentFile(contentDir, kFile));
}

std::unique_ptr<StoreContent> StoreContent::Parse(const std::string& text) { return Read(ParseContent(text, kFile)); }

// Gives an empty store, with no tabs, until SetCurrent has been called with content.
const StoreContent& StoreContent::Current() {
  static const StoreContent empty;
  return Slot() ? *Slot() : empty;
}

// Destroys the previous content, so a reference taken from Current before this call must not be
// used after it.
void StoreContent::SetCurrent(std::unique_ptr<StoreContent> content) { Slot() = std::move(content); }

}  // namespace td
