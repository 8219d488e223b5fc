#pragma once
// The tournament's phase number shown outside its view (on the mode's card): the phase being played,
// 1 to 3, and still 3 once the last phase is won. Follows the phase as it moves on.
#include "engine/core/event.h"
#include "engine/ui/label.h"

namespace td {

class TournamentManager;

class TournamentLabel : public Component {
 public:
  TournamentManager* tournamentManager = nullptr;
  Ref<Label> phaseLabel;

  void UpdatePhaseLabel();

  void Awake() override;
  void OnDestroy() override;

 private:
  Subscription phaseUpdates;
};

}  // namespace td
