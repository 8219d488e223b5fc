#pragma once
// The race's loading screen: the race mode over its background and the two drivers' cards. The race
// flow fills it while the race scene is set up; the UI flow hides it when the HUD comes up.
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shell/loading_player_panel.h"

namespace td {

class LoadingView : public Component {
 public:
  Ref<Label> modeLabel;
  Ref<Image> backgroundImage;
  Sprite careerBackground;
  Sprite tournamentBackground;
  Sprite betRaceBackground;
  Ref<LoadingPlayerPanel> playerPanel;
  Ref<LoadingPlayerPanel> opponentPanel;
  std::vector<Ref<GameObject>> objectToDeactivateOnTutorial;

  // mode: a race type; an unknown one leaves the screen as it is.
  void SetView(const std::string& mode);
  void HideStuffForTutorial(bool hide);
};

}  // namespace td
