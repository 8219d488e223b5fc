#pragma once
// The lessons that introduce the bet races and the tournament the first time their views are up.
// The view blocks its buttons through the lesson and begins it a second later (ModeIntroLesson);
// the lesson makes sure the player has the energy for one race of the mode (topped up to that cost
// when short, never above the cap, once per profile) and gives the buttons back as it ends.
#include <string>

#include "engine/core/event.h"
#include "engine/ui/shine_effect.h"
#include "game/modes/mode_intro_lesson.h"
#include "game/tutorial/tutorial_component.h"

namespace td {

class TutorialComponentModeIntro : public TutorialComponent, public ModeIntroLesson {
 public:
  bool WaitingToBegin() const override;
  void BlockButtons(bool block) override;
  void TriggerStepEnter() override { TutorialComponent::TriggerStepEnter(); }
  void OnStepExit() override;

 protected:
  // Up to one race's energy, when short of it, unless this part's lesson gave it before.
  void MakeSureOfEnergyFor(int raceEnergyCost);
};

class TutorialComponentBetRaceIntro : public TutorialComponentModeIntro {
 public:
  void OnStepExecute() override;
};

// The three phase panels and then the race button glow in turn as the lesson begins; the race
// button's glow lasts until the lesson ends.
class TutorialComponentTournamentRace : public TutorialComponentModeIntro {
 public:
  Ref<ShineEffect> firstPanelGlow, secondPanelGlow, thirdPanelGlow, buttonGlow;

  void OnStepEnter() override;
  void OnStepExit() override;
};

}  // namespace td
