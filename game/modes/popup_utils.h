#pragma once
// The game's character popups and the not-enough-currency popup, filled from one place. The two
// Get operations return the popup filled but not shown; the Show operations show it.
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/ui_popup.h"
#include "game/data/currency.h"
#include "game/modes/popup_character.h"

namespace td {

class PopupUtils {
 public:
  // "NOT ENOUGH GEMS" or "NOT ENOUGH CASH"; its first button opens the store on the gems (1) or
  // cash (2) tab.
  static void ShowNoCurrencyPopup(Currency currency);
  // Parker explains how a locked mode opens (tournament, bet race, PvP); other types show nothing.
  static void ShowRaceBlockPopup(const std::string& raceType);
  static void ShowEndCareerPopup();
  static UIPopup* GetCirclePopup(const PopupCharacter& character, const std::string& text);
  static UIPopup* GetOneButtonPopup(const PopupCharacter& character, const std::string& text,
                                    const std::string& title, const std::string& buttonText);
  // The picture of the character's first appearance in that kind of popup; empty when it has none.
  static Sprite GetCharacterSprite(const PopupCharacter& character, TutorialPopup kind);
  // Fits the height of the label's parent to its text: 330 for 5 lines, 280 for 4, 230 for 3.
  static void ResizePopupContent(Label& label);
};

}  // namespace td
