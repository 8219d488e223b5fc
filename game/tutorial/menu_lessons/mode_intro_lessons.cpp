/*
 * Runs the introductions to the bet races and the tournament. The shared base tells whether the
 * step still waits to begin, blocks and frees the buttons through the step, and frees them at its
 * exit. The bet lesson tops up energy as it executes, the tournament lesson as it enters, when it
 * also starts the glows. Which parts had their top-up is kept in the tutorial manager's data, not
 * in the lesson.
 */
#include "game/tutorial/menu_lessons/mode_intro_lessons.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/modes/bets/betting_manager.h"
#include "game/modes/tournament/tournament_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_part.h"
#include "game/tutorial/tutorial_step.h"

namespace td {

namespace {

void Glow(const Ref<ShineEffect>& glow) {
  if (ShineEffect* shine = glow.get()) shine->Play();
}

// The glows one after another: a quarter second, then three quarters between each.
Routine GlowInTurn(const TutorialStep* step, Ref<ShineEffect> first, Ref<ShineEffect> second, Ref<ShineEffect> third,
                   Ref<ShineEffect> button) {
  // The glows start at 0.25, 1.0, 1.75 and 2.5 seconds. The refs are held by value, since the
  // routine outlasts the call that started it, and an empty one is skipped without changing the
  // timing.
  co_await WaitForSecondsRealtime(0.25f);
  Glow(first);
  co_await WaitForSecondsRealtime(0.75f);
  Glow(second);
  co_await WaitForSecondsRealtime(0.75f);
  Glow(third);
  co_await WaitForSecondsRealtime(0.75f);
  // The race button's glow lasts until the lesson ends, so not after it has.
  if (!step->IsFinished()) Glow(button);
}

}  // namespace

bool TutorialComponentModeIntro::WaitingToBegin() const {
  const TutorialStep* step = Step();
  return step && step->CurrentState() == TutorialStep::State::Idle && step->IsWaitingForEnter();
}

void TutorialComponentModeIntro::BlockButtons(bool block) {
  if (TutorialStep* step = Step()) step->BlockAllButtons(block);
}

void TutorialComponentModeIntro::OnStepExit() {
  TutorialComponent::OnStepExit();
  BlockButtons(false);
}

void TutorialComponentModeIntro::MakeSureOfEnergyFor(int raceEnergyCost) {
  EnergyManager* energy = Managers::FindManager<EnergyManager>();
  TutorialManager* tutorial = Step()->Manager();
  const TutorialPart* part = Step()->Part();
  // A player with enough energy leaves before anything is recorded, so the part's one top-up
  // remains for a later run.
  if (!energy || !tutorial || !part || energy->HaveEnoughEnergy(raceEnergyCost)) return;
  std::vector<std::string>& given = tutorial->Data().energyToppedUpFor;
  if (std::find(given.begin(), given.end(), part->name) != given.end()) return;
  energy->AddEnergy(raceEnergyCost, false);
  // Recorded by part name, which is what the search above looks for to refuse a second top-up.
  given.push_back(part->name);
}

void TutorialComponentBetRaceIntro::OnStepExecute() {
  if (const auto* bets = Managers::FindManager<BettingManager>()) MakeSureOfEnergyFor(bets->raceEnergyCost);
  TutorialComponentModeIntro::OnStepExecute();
}

void TutorialComponentTournamentRace::OnStepEnter() {
  TutorialComponentModeIntro::OnStepEnter();
  if (const auto* tournament = Managers::FindManager<TournamentManager>()) MakeSureOfEnergyFor(tournament->raceEnergyCost);
  Engine::Current().StartRoutine(this, GlowInTurn(Step(), firstPanelGlow, secondPanelGlow, thirdPanelGlow, buttonGlow));
}

void TutorialComponentTournamentRace::OnStepExit() {
  TutorialComponentModeIntro::OnStepExit();
  // Ends a glow already playing; one whose turn has not come is held back by the finished check in
  // GlowInTurn.
  if (ShineEffect* glow = buttonGlow.get()) glow->Stop();
}

}  // namespace td
