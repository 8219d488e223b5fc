#include "game/race/hud/result_view.h"

#include "engine/ui/ui_popup.h"
#include "game/race/defined_strings.h"
#include "game/race/race_manager.h"

namespace td {

void ResultView::SetWinner(bool isLocalPlayerWinner) {
  Image* image = resultImage.get();
  // The tutorial explains its own ending; the banner stays invisible there.
  if (image && RaceManager::raceType == DefinedStrings::Tutorial) image->color = glm::vec4(1, 1, 1, 0);
  if (UIPopup::AnyPopupVisible()) UIPopup::HideLastShown(true);
  if (image) image->sprite = isLocalPlayerWinner ? winSprite : loseSprite;
}

}  // namespace td
