#include "game/tutorial/menu_lessons/menu_lessons_builder.h"

#include <functional>
#include <string>

#include "game/data/managers.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/data/car_data.h"
#include "game/data/energy_manager.h"
#include "game/modes/bets/betting_manager.h"
#include "game/modes/tournament/tournament_manager.h"
#include "game/race/opponent.h"
#include "game/tutorial/menu_lessons/draw_rival_lesson.h"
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
    auto* intro = GameObject::Create(std::string("Lesson") + lesson.part, root)->AddComponent<TutorialComponentViewIntro>();
    intro->tutorialStep = part->steps.front().get();
    intro->viewName = lesson.view;
    intro->ready = lesson.ready;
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
  }
  if (TutorialPart* quickRace = manager->FindPart("3_QuickRace"); quickRace && !quickRace->IsFinished)
    AddDrawLesson(root, *quickRace);
  if (TutorialPart* upgrades = manager->FindPart("5_Upgrades"); upgrades && !upgrades->IsFinished)
    if (TutorialStep* step = upgrades->FindStep("FreeEngine"))
      GameObject::Create("LessonFreeEngine", root)->AddComponent<TutorialComponentUpgradeEngine>()->tutorialStep = step;
}

}  // namespace td
