#pragma once
// One driver's card on the race's loading screen: name, car and its picture, car score and, in a
// tournament, how the earlier races of the phase went.
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace td {

class LoadingPlayerPanel : public Component {
 public:
  Ref<Label> nameLabel;
  Ref<Label> carLabel;
  Ref<Label> carScore;
  Ref<Image> carPicture;  // the race flow puts the car's thumbnail here
  // One per race of a tournament phase, in order.
  std::vector<Ref<Image>> tournamentIndicators;
  Sprite wonTournament;
  Sprite lostTournament;
  Ref<GameObject> tournamentFrame;

  void SetPlayer(const std::string& playerName, const std::string& carName, int carScoreAmount);
  void SetIndicator(int index, bool won);
  void HideIndicators();
};

}  // namespace td
