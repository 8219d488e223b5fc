#pragma once
// The store's authored layout (content/store/store.json): its tabs in order, each with a look
// (energy, gems or cash: the colour and icon of the tab and its cards) and its items. An item is a
// gem pack bought for money (`inapp`, named by its product id) or one of the store item ids bought
// for `priceInGems`; a cash pack gives `storeItemCount` cash. Tab 1 holds the gem packs and tab 2
// the cash packs, since the not-enough-currency popup opens those. Loaded once at boot; a broken
// file stops the boot with the file and the JSON path.
#include <memory>
#include <string>
#include <vector>

namespace td {

enum class StoreLook { Energy, Gems, Cash };

struct StoreItemEntry {
  std::string key;
  bool isInapp = false;
  int priceInGems = 0;
  int storeItemCount = 0;
  std::string title;  // the card's name ("BAG OF GEMS")
  std::string text;   // the line under it
  std::string tag;    // a ribbon over the card ("BEST VALUE"); may be empty
};

struct StoreTabEntry {
  std::string name;
  StoreLook look = StoreLook::Energy;
  std::vector<StoreItemEntry> items;
};

struct StoreContent {
  static constexpr const char* kFile = "store/store.json";

  std::vector<StoreTabEntry> tabs;

  // Throws ContentError on broken content.
  static std::unique_ptr<StoreContent> Load(const std::string& contentDir);
  static std::unique_ptr<StoreContent> Parse(const std::string& text);
  static const StoreContent& Current();
  static void SetCurrent(std::unique_ptr<StoreContent> content);
};

}  // namespace td
