#pragma once
// Registers the popup template "ResultPopup": the result screen (RaceResultView) with both driver
// panels, the tally, the buttons and the Details page, built afresh each time it is requested and
// wired to the managers of the live registry. The menu scene and the race scene register it.
namespace td {

void RegisterResultPopup();

}  // namespace td
