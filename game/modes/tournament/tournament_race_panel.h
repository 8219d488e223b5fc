#pragma once
// One race of a tournament phase in the tournament view: a row with the race's number, the rival's
// portrait and name and a mark of how the race went (grey not played, green won, red lost). The
// arrow opens the row into the rival's details (the strip's length, the car and its score, the
// skill marks) and closes it again.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "game/modes/driver_portrait.h"

namespace td {

class TournamentRaceData;

class TournamentRacePanel : public Component {
 public:
  // ---- Scene references ----
  Ref<RectTransform> panelRect;
  Ref<DriverPortrait> avatarImage;
  Ref<Label> carScoreText, carNameText, raceLengthText, raceIndexText, driverNameText;
  std::vector<Ref<Shape>> driverSkillImages;
  Ref<RectTransform> expandButtonParent;  // the arrow that turns
  Ref<GameObject> driverDetailsParent;
  Ref<Shape> raceResultIcon;
  Ref<Button> expandButton;
  Event<> onExpand;  // before a closed panel opens (the view closes the others)

  bool isExpanded = false;
  static constexpr glm::vec2 expandedSize{311.5f, 380};
  static constexpr glm::vec2 standardSize{311.5f, 81};

  void SetPanel(const TournamentRaceData& raceData, const std::string& raceResult, int raceIndex);
  // Opens a closed panel, or closes an open one; `close` only ever closes.
  void RaceDetailsButton(bool close);

 private:
  Tween sizeTween;
};

}  // namespace td
