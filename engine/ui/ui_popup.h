#pragma once
// Popups: modal panels over a dimmed background, created afresh from a named template every time
// one is requested (so every showing starts from the template's texts). A template is a builder
// registered by name; it fills the popup's container and lists the popup's slots in order: labels,
// pictures and buttons. Game code then sets the slots as ordered lists and shows the popup.
//
//   UIPopup::RegisterTemplate("NoCurrency", BuildNoCurrencyPopup);
//   UIPopup* p = UIPopup::GetPopup("NoCurrency");
//   p->SetLabelsTexts({"NOT ENOUGH GEMS", "GO TO STORE AND BUY SOME GEMS"});
//   p->SetButtonsCallbacks({[] { OpenStore(1); }});
//   p->Show();
//
// A button without a callback hides its popup. A popup destroys itself once it has finished hiding
// (after its hide-finished notification).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/show_hide.h"
#include "engine/ui/ui_sound.h"

namespace td {

class UIPopup : public UIShowHide {
 public:
  using Builder = std::function<void(UIPopup&)>;

  UIPopup();

  std::string popupName;
  // While this popup is the top one, the back action does nothing.
  bool blockBackButton = false;
  // The back action hides this popup (when it is the top one and does not block).
  bool hideOnBackButton = true;
  UISoundRef showSound;

  // Slots, in order; the template fills them.
  std::vector<Ref<Label>> labels;
  std::vector<Ref<Image>> images;
  std::vector<Ref<Button>> buttons;

  // Sets the first n slots; slots beyond the list keep the template's content.
  void SetLabelsTexts(const std::vector<std::string>& texts);
  void SetImagesSprites(const std::vector<Sprite>& sprites);
  void SetButtonsLabels(const std::vector<std::string>& texts);
  void SetButtonsCallbacks(std::vector<std::function<void()>> callbacks);
  // False: the dimmed background lets taps through to what is under it, for a popup that is a caption
  // over live play (the pedals under a driving lesson); the popup's own controls still take theirs.
  void SetBlocksPointer(bool blocks);

  // The node the template builds into (centred, in front of the dimmed background).
  RectTransform* container() const { return containerRect.get(); }
  GameObject* overlay() const { return overlayObject.get(); }

  // ---- Templates and the visible popups ----
  static void RegisterTemplate(const std::string& name, Builder build);
  static bool HasTemplate(const std::string& name);
  // A new, hidden popup from the template; nullptr (and an error line) when there is none.
  static UIPopup* GetPopup(const std::string& name);
  // Showing or fully shown popups exist.
  static bool AnyPopupVisible();
  // The most recently shown popup that is showing or visible, or nullptr.
  static UIPopup* LastShown();
  static void HideLastShown(bool instant = false);

  void OnDestroy() override;

 protected:
  void ShowStartedHook() override;
  void HideFinishedHook() override;

 private:
  friend struct PopupFactory;
  void OnButton(size_t index);
  std::vector<std::function<void()>> callbacks;
  std::vector<Subscription> buttonSubs;
  Ref<RectTransform> containerRect;
  Ref<GameObject> overlayObject;
};

}  // namespace td
