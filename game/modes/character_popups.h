#pragma once
// The popup templates of the game's characters and of the not-enough-currency message, in the
// game's look: "Tutorial_1_oneButton", "Tutorial_2_circle", "Tutorial_3_tapToContinue",
// "Tutorial_GDPR", "DecisionPopup" and "NoCurrency". Slots, in order:
//
//   Tutorial_1_oneButton      labels: name, job, text, title   pictures: icon, portrait   buttons: one
//   Tutorial_2_circle         labels: text                     pictures: portrait         buttons: the bubble
//   Tutorial_3_tapToContinue  labels: name, job, text          pictures: icon, portrait   buttons: the screen
//   Tutorial_GDPR             labels: name, job, text          pictures: icon, portrait   buttons: accept
//   DecisionPopup             labels: name, job, text, title   pictures: icon, portrait   buttons: left, right
//   NoCurrency                labels: title, text                                         buttons: store, close
namespace td {

// Registers the templates with the popup framework; once at boot.
void RegisterCharacterPopups();

}  // namespace td
