#include "game/tutorial/menu_lessons/menu_lessons_builder.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "game/data/managers.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/data/car_data.h"
#include "game/data/energy_manager.h"
#include "game/modes/bets/betting_manager.h"
#include "game/modes/tournament/tournament_manager.h"
#include "game/race/opponent.h"
#include "game/modes/career/career_view.h"
#include "game/tutorial/menu_lessons/alex_won_lesson.h"
#include "game/tutorial/menu_lessons/career_intro_lesson.h"
#include "game/tutorial/menu_lessons/draw_rival_lesson.h"
#include "game/tutorial/menu_lessons/opponent_details_lesson.h"
#include "game/tutorial/menu_lessons/tap_lesson.h"
#include "game/tutorial/menu_lessons/upgrade_lesson.h"
#include "game/tutorial/menu_lessons/view_lesson.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"

namespace td {

namespace {

struct MenuLesson {
  const char* part;
  const char* view;
  std::function<bool()> ready;
  const char* tapTarget = nullptr;  // the control the part's second step points at, under the view
  const char* tapView = nullptr;    // the view it is under, when another than the first step's
};

// The upgrade lesson waits for the first career win (over Alex).
bool HasBeatenAlex() {
  const CareerManager* career = Managers::FindManager<CareerManager>();
  return career && career->Data().unlockedRaceIndex > 0;
}

// Tops energy up by one race's cost when it is short of it (never above the cap).
void EnsureEnergyFor(int cost) {
  EnergyManager* energy = Managers::FindManager<EnergyManager>();
  if (energy && !energy->HaveEnoughEnergy(cost)) energy->AddEnergy(cost, false);
}

// The first quick race's rival: the pool's slowest car, on the quarter mile.
std::shared_ptr<QuickRaceData> FirstQuickRaceRival() {
  const QuickRaceManager* quickRace = Managers::FindManager<QuickRaceManager>();
  if (!quickRace || quickRace->opponentsList.empty()) return nullptr;
  std::shared_ptr<QuickRaceData> slowest;
  int lowest = 0;
  for (const auto& entry : quickRace->opponentsList) {
    const int score = entry->opponent ? entry->opponent->GetCarData()->GetScore() : 0;
    if (!slowest || score < lowest) {
      slowest = entry;
      lowest = score;
    }
  }
  auto rival = std::make_shared<QuickRaceData>(*slowest);
  rival->raceLength = 250;
  return rival;
}

// The career map's first page of drivers pops up one by one; only Alex is usable after it.
TutorialComponentCareerIntro* AddCareerIntro(GameObject* holder) {
  auto* intro = holder->AddComponent<TutorialComponentCareerIntro>();
  if (const CareerView* career = FindObjectOfType<CareerView>(true)) {
    const size_t page = career->careerManager ? static_cast<size_t>(std::max(1, career->careerManager->racesPerMap)) : 1;
    for (size_t i = 0; i < career->careerRaceButtons.size() && i < page; ++i)
      if (const DriverMapButton* marker = career->careerRaceButtons[i].get()) intro->opponents.emplace_back(marker->gameObject());
    if (!career->careerRaceButtons.empty() && career->careerRaceButtons.front())
      intro->alexButton = career->careerRaceButtons.front()->uiButton;
  }
  return intro;
}

// Alex up close: his details lit one by one, the hand on RACE until it is tapped.
void AddOpponentDetailsLesson(GameObject* holder, TutorialPart& part) {
  TutorialStep* step = part.FindStep("AlexDetails");
  if (!step) return;
  auto* details = holder->AddComponent<TutorialComponentOpponentDetails>();
  details->tutorialStep = step;
  details->viewName = "CareerDetails";
  details->targetName = "StartButton";
  details->detailNames = {"Frame", "CarName", "CarScore", "Reward1"};
}

void AddDrawLesson(GameObject* root, TutorialPart& part) {
  TutorialStep* step = part.FindStep("DrawRival");
  if (!step) return;
  auto* lesson = GameObject::Create("LessonDrawRival", root)->AddComponent<TutorialComponentDrawOponent>();
  lesson->tutorialStep = step;
  lesson->customRaceData = FirstQuickRaceRival();
}

}  // namespace

void BuildMenuLessons() {
  TutorialManager* manager = Managers::FindManager<TutorialManager>();
  if (!manager || manager->IsFinished()) return;
  const MenuLesson lessons[] = {
      {"Consent", "MainMenu", nullptr},
      {"2_MainMenu", "MainMenu", nullptr, "RaceButton"},
      {"3_QuickRace", "QuickRace", nullptr},
      {"4_Career_A", "Career", nullptr, "Driver1"},
      {"5_Upgrades", "Career", HasBeatenAlex, "UpgradeButton", "MainMenu"},
      {"6_CarMarket", "MainMenu", nullptr, "CarMarketButton"},
      {"7_BetRace", "OpponentDriverSelection", nullptr},
      {"8_Tournament", "Tournament", nullptr},
  };
  GameObject* root = GameObject::Create("MenuTutorial");
  TutorialHand::Create();
  for (const MenuLesson& lesson : lessons) {
    TutorialPart* part = manager->FindPart(lesson.part);
    if (!part || part->IsFinished || part->steps.empty()) continue;
    GameObject* holder = GameObject::Create(std::string("Lesson") + lesson.part, root);
    const std::string partName = lesson.part;
    TutorialComponent* intro = nullptr;
    TutorialComponentCareerIntro* careerIntro = nullptr;
    if (partName == "4_Career_A") {
      intro = careerIntro = AddCareerIntro(holder);
    } else if (partName == "5_Upgrades") {
      auto* alexWon = holder->AddComponent<TutorialComponentAlexWon>();
      alexWon->alexBeaten = lesson.ready;
      intro = alexWon;
    } else {
      auto* viewIntro = holder->AddComponent<TutorialComponentViewIntro>();
      viewIntro->viewName = lesson.view;
      viewIntro->ready = lesson.ready;
      intro = viewIntro;
    }
    intro->tutorialStep = part->steps.front().get();
    // The lessons that ask for a race make sure the player has the energy for it.
    if (std::string(lesson.part) == "7_BetRace")
      intro->eventsOnStepStart.push_back([] {
        if (const auto* bets = Managers::FindManager<BettingManager>()) EnsureEnergyFor(bets->raceEnergyCost);
      });
    if (std::string(lesson.part) == "8_Tournament")
      intro->eventsOnStepStart.push_back([] {
        if (const auto* tournament = Managers::FindManager<TournamentManager>()) EnsureEnergyFor(tournament->raceEnergyCost);
      });
    if (!lesson.tapTarget || part->steps.size() < 2) continue;
    auto* tap = intro->gameObject()->AddComponent<TutorialComponentTapTarget>();
    tap->tutorialStep = part->steps[1].get();
    tap->viewName = lesson.tapView ? lesson.tapView : lesson.view;
    tap->targetName = lesson.tapTarget;
    if (careerIntro) {
      // Picking Alex gives the other buttons back; his details are next.
      tap->eventsOnStepEnd.push_back([careerIntro] { careerIntro->ReleaseButtons(); });
      AddOpponentDetailsLesson(holder, *part);
    }
  }
  if (TutorialPart* quickRace = manager->FindPart("3_QuickRace"); quickRace && !quickRace->IsFinished)
    AddDrawLesson(root, *quickRace);
  if (TutorialPart* upgrades = manager->FindPart("5_Upgrades"); upgrades && !upgrades->IsFinished)
    if (TutorialStep* step = upgrades->FindStep("FreeEngine"))
      GameObject::Create("LessonFreeEngine", root)->AddComponent<TutorialComponentUpgradeEngine>()->tutorialStep = step;
}

}  // namespace td
