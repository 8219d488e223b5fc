/*
 * Fills popup templates with a character's texts and pictures, or with a currency message. Each
 * operation fetches its template by name and gives up quietly when there is none. Labels and
 * images are set by position, so the order of the lists must follow the order in the template. The
 * Show operations pick their own words and show the popup, while the Get operations hand it back
 * so that the caller can finish it and show it.
 */
#include "game/modes/popup_utils.h"

#include "engine/core/log.h"
#include "engine/ui/messages.h"
#include "game/data/store_opener.h"
#include "game/modes/bracket/bracket_mode.h"
#include "game/race/defined_strings.h"

namespace td {

namespace {
// Takes the texts by value because it puts the name and job in front of them. A caller's {message,
// title} becomes name, job, message, title, the same label order that GetOneButtonPopup uses.
UIPopup* ParkerPopup(TutorialPopup kind, std::vector<std::string> texts) {
  UIPopup* popup = UIPopup::GetPopup(PopupName(kind));
  if (!popup) return nullptr;
  const PopupCharacter& parker = PopupCharacter::Parker();
  texts.insert(texts.begin(), {DefinedStrings::ParkerName, DefinedStrings::ParkerJob});
  popup->SetLabelsTexts(texts);
  popup->SetImagesSprites({parker.icon, PopupUtils::GetCharacterSprite(parker, kind)});
  return popup;
}
}  // namespace

void PopupUtils::ShowNoCurrencyPopup(Currency currency) {
  UIPopup* popup = UIPopup::GetPopup("NoCurrency");
  if (!popup) return;
  // Any currency other than Premium gets the cash wording and the cash tab.
  const bool gems = currency == Currency::Premium;
  popup->SetLabelsTexts(gems ? std::vector<std::string>{"NOT ENOUGH GEMS", "GO TO STORE AND BUY SOME GEMS"}
                             : std::vector<std::string>{"NOT ENOUGH CASH", "GO TO STORE AND BUY SOME CASH"});
  const StoreTab tab = gems ? StoreTab::Gems : StoreTab::Cash;
  // The tab is captured by value, since the callback runs long after this function has returned.
  // The popup is hidden before the store opens.
  popup->SetButtonsCallbacks({[popup, tab] {
    popup->Hide();
    StoreOpener::Open(tab);
  }});
  popup->Show();
}

void PopupUtils::ShowRaceBlockPopup(const std::string& raceType) {
  std::string message, title;
  if (raceType == DefinedStrings::TournamentRace) {
    message = "Beat Janis in Career to unlock";
    title = "TOURNAMENT";
  } else if (raceType == DefinedStrings::BettingRace) {
    message = "Beat Alex in Career to unlock";
    title = "BET";
  } else if (raceType == BracketMode::kRaceType) {
    message = "Reach level " + std::to_string(BracketMode::kUnlockLevel) + " to unlock";
    title = "BRACKET";
  } else if (raceType == DefinedStrings::PVPRace) {
    message = "PvP race coming soon!";
    title = "PVP RACE";
  } else {
    // An unknown race type leaves before a popup is fetched, so no half-filled one is left behind.
    return;
  }
  if (UIPopup* popup = ParkerPopup(TutorialPopup::OneButton, {message, title})) popup->Show();
}

void PopupUtils::ShowEndCareerPopup() {
  if (UIPopup* popup = ParkerPopup(TutorialPopup::TapToContinue, {DefinedStrings::CareerFinishText})) popup->Show();
}

// Returns nullptr when the template is missing, so callers must check. Only the button's label is
// set here; what the button does is left to the caller.
UIPopup* PopupUtils::GetOneButtonPopup(const PopupCharacter& character, const std::string& text,
                                       const std::string& title, const std::string& buttonText) {
  UIPopup* popup = UIPopup::GetPopup(PopupName(TutorialPopup::OneButton));
  if (!popup) return nullptr;
  popup->SetImagesSprites({character.icon, GetCharacterSprite(character, TutorialPopup::OneButton)});
  popup->SetLabelsTexts({character.name, character.title, text, title});
  popup->SetButtonsLabels({buttonText});
  return popup;
}

UIPopup* PopupUtils::GetCirclePopup(const PopupCharacter& character, const std::string& text) {
  UIPopup* popup = UIPopup::GetPopup(PopupName(TutorialPopup::Circle));
  if (!popup) return nullptr;
  popup->SetImagesSprites({GetCharacterSprite(character, TutorialPopup::Circle)});
  popup->SetLabelsTexts({text});
  // The resize has to follow SetLabelsTexts, because it goes by the line count of the text just
  // set. A template without labels, or with an empty first one, keeps its size.
  if (!popup->labels.empty())
    if (Label* label = popup->labels.front().get()) ResizePopupContent(*label);
  return popup;
}

Sprite PopupUtils::GetCharacterSprite(const PopupCharacter& character, TutorialPopup kind) {
  // The first appearance of the kind wins, so a duplicate further down the list is never used.
  // Without a match a warning is logged and the caller gets an empty sprite rather than an error.
  for (const PopupCharacter::Appearance& a : character.panelAppearances)
    if (a.kind == kind) return a.picture;
  Log::Warning("The character " + character.name + " has no picture for the popup " + PopupName(kind));
  return {};
}

void PopupUtils::ResizePopupContent(Label& label) {
  RectTransform* parent = RectTransform::Of(label.gameObject()->parent());
  if (!parent) return;
  const int lines = label.lineCount();
  // Only 3, 4 and 5 lines have a height of their own. Any other count, say 2 or 6, gives -1 and
  // leaves the parent as it is; the width is kept in every case.
  const float height = lines == 5 ? 330.0f : lines == 4 ? 280.0f : lines == 3 ? 230.0f : -1.0f;
  if (height > 0) parent->SetSize({parent->size().x, height});
}

}  // namespace td
