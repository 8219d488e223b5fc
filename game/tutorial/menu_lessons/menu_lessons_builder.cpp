/*
 * Builds the menu's tutorial objects, mostly from a table of parts. An unfinished part with steps
 * gets a holder under one root, with an intro component on its first step and, where the table
 * names a control, a tap component on its second. Helpers add the lessons that need data from the
 * scene or the managers, such as the career markers, the staged rival and the tournament glows.
 * Once wired to their steps, the components run by themselves.
 */
#include "game/tutorial/menu_lessons/menu_lessons_builder.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "game/data/managers.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/data/car_data.h"
#include "game/modes/bets/opponent_driver_selection_view.h"
#include "game/modes/tournament/tournament_manager.h"
#include "game/modes/tournament/tournament_view.h"
#include "game/race/opponent.h"
#include "game/modes/career/career_view.h"
#include "game/tutorial/menu_lessons/alex_won_lesson.h"
#include "game/tutorial/menu_lessons/car_highlight_lesson.h"
#include "game/tutorial/menu_lessons/career_intro_lesson.h"
#include "game/tutorial/menu_lessons/draw_rival_lesson.h"
#include "game/tutorial/menu_lessons/mode_intro_lessons.h"
#include "game/tutorial/menu_lessons/opponent_details_lesson.h"
#include "game/tutorial/menu_lessons/tap_lesson.h"
#include "game/tutorial/menu_lessons/upgrade_lesson.h"
#include "game/tutorial/menu_lessons/view_lesson.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"

namespace td {

namespace {

// One row of the table in BuildMenuLessons. A null ready sets no extra condition, and a row
// without tapTarget gets no tap lesson.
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
  // An index still at 0, or no career manager at all, counts as not beaten.
  return career && career->Data().unlockedRaceIndex > 0;
}

// The first quick race's rival: the pool's slowest car, on the quarter mile.
std::shared_ptr<QuickRaceData> FirstQuickRaceRival() {
  const QuickRaceManager* quickRace = Managers::FindManager<QuickRaceManager>();
  if (!quickRace || quickRace->opponentsList.empty()) return nullptr;
  std::shared_ptr<QuickRaceData> slowest;
  int lowest = 0;
  for (const auto& entry : quickRace->opponentsList) {
    const int score = entry->opponent ? entry->opponent->GetCarData()->GetScore() : 0;
    // The first entry is taken whatever its score, so the starting 0 in lowest is never compared.
    // Of scores 310, 240 and 240 the second entry wins, as a tie keeps the earlier one.
    if (!slowest || score < lowest) {
      slowest = entry;
      lowest = score;
    }
  }
  // The new length goes into a copy, which leaves the pool's own entry as it was.
  auto rival = std::make_shared<QuickRaceData>(*slowest);
  rival->raceLength = 250;
  return rival;
}

// The career map's first page of drivers pops up one by one; only Alex is usable after it.
TutorialComponentCareerIntro* AddCareerIntro(GameObject* holder) {
  auto* intro = holder->AddComponent<TutorialComponentCareerIntro>();
  if (const CareerView* career = FindObjectOfType<CareerView>(true)) {
    // Raised to at least 1 before the cast, since a negative count would turn into a huge size.
    // With racesPerMap at 5, twelve buttons give five markers and three buttons give three.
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
  // Sits on the same holder as the career intro and its tap lesson; each component works on the
  // tutorialStep it was given.
  auto* details = holder->AddComponent<TutorialComponentOpponentDetails>();
  details->tutorialStep = step;
  details->viewName = "CareerDetails";
  details->targetName = "StartButton";
  // The glows light up in the order of these names.
  details->detailNames = {"Frame", "CarName", "CarScore", "Reward1"};
}

void AddDrawLesson(GameObject* root, TutorialPart& part) {
  TutorialStep* step = part.FindStep("DrawRival");
  if (!step) return;
  auto* lesson = GameObject::Create("LessonDrawRival", root)->AddComponent<TutorialComponentDrawOponent>();
  lesson->tutorialStep = step;
  // Null when there is no pool to choose from; the lesson then does not touch the view's draw.
  lesson->customRaceData = FirstQuickRaceRival();
}

// The bet races' and the tournament's lessons, which their views begin (ModeIntroLesson).
void AddModeIntroLessons(GameObject* root, TutorialManager& manager) {
  // The check for steps must stay ahead of steps.front() below, which needs at least one.
  if (TutorialPart* bets = manager.FindPart("7_BetRace"); bets && !bets->IsFinished && !bets->steps.empty())
    if (auto* view = FindObjectOfType<OpponentDriverSelectionView>(true)) {
      auto* lesson = GameObject::Create("Lesson7_BetRace", root)->AddComponent<TutorialComponentBetRaceIntro>();
      lesson->tutorialStep = bets->steps.front().get();
      view->tutorialManager = &manager;
      view->introTutorialComponent = lesson->SharedFromThis<TutorialComponentBetRaceIntro>();
    }
  if (TutorialPart* tournament = manager.FindPart("8_Tournament"); tournament && !tournament->IsFinished && !tournament->steps.empty())
    if (auto* view = FindObjectOfType<TournamentView>(true)) {
      auto* lesson = GameObject::Create("Lesson8_Tournament", root)->AddComponent<TutorialComponentTournamentRace>();
      lesson->tutorialStep = tournament->steps.front().get();
      // Pointers to the lesson's fields let the loop fill them by panel index. Panels past the
      // third are ignored, and a panel without a child named Glow leaves its field empty, which
      // the glow routine skips.
      Ref<ShineEffect>* panelGlows[] = {&lesson->firstPanelGlow, &lesson->secondPanelGlow, &lesson->thirdPanelGlow};
      for (size_t i = 0; i < view->phasePanels.size() && i < 3; ++i)
        if (TournamentPhasePanel* panel = view->phasePanels[i].get())
          for (const auto& child : panel->gameObject()->children())
            if (child->name == "Glow") *panelGlows[i] = child->GetComponent<ShineEffect>();
      // The race button of the phase being played.
      const int phase = view->tournamentManager ? view->tournamentManager->Data().currentTournamentPhaseIndex : 0;
      // The sign is tested before the cast, as -1 would become a huge index. With three panels,
      // phase 1 takes the second panel's race button and phase 3 takes none.
      if (phase >= 0 && static_cast<size_t>(phase) < view->phasePanels.size())
        if (TournamentPhasePanel* panel = view->phasePanels[static_cast<size_t>(phase)].get(); panel && panel->raceButton)
          lesson->buttonGlow = panel->raceButton->GetComponent<ShineEffect>();
      view->tutorialManager = &manager;
      view->introTournamentTutorialComponent = lesson->SharedFromThis<TutorialComponentTournamentRace>();
    }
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
  };
  GameObject* root = GameObject::Create("MenuTutorial");
  // Made before the lessons run, because they look the hand up in the scene when they point at
  // something.
  TutorialHand::Create();
  for (const MenuLesson& lesson : lessons) {
    TutorialPart* part = manager->FindPart(lesson.part);
    // Empty parts are passed over as well, since the first step is taken without a further check.
    if (!part || part->IsFinished || part->steps.empty()) continue;
    GameObject* holder = GameObject::Create(std::string("Lesson") + lesson.part, root);
    const std::string partName = lesson.part;
    TutorialComponent* intro = nullptr;
    TutorialComponentCareerIntro* careerIntro = nullptr;
    if (partName == "4_Career_A") {
      // careerIntro stays null for the other parts; further down it marks the one part whose tap
      // must give buttons back and which gets the details lesson.
      intro = careerIntro = AddCareerIntro(holder);
    } else if (partName == "5_Upgrades") {
      auto* alexWon = holder->AddComponent<TutorialComponentAlexWon>();
      // The same condition that other rows hand to the view intro as ready; here it is asked again
      // after the popups have closed.
      alexWon->alexBeaten = lesson.ready;
      intro = alexWon;
    } else {
      auto* viewIntro = holder->AddComponent<TutorialComponentViewIntro>();
      viewIntro->viewName = lesson.view;
      viewIntro->ready = lesson.ready;
      intro = viewIntro;
    }
    intro->tutorialStep = part->steps.front().get();
    // The size check protects steps[1] below. For the career part, stopping here also leaves out
    // the release on tap and the details lesson.
    if (!lesson.tapTarget || part->steps.size() < 2) continue;
    auto* tap = intro->gameObject()->AddComponent<TutorialComponentTapTarget>();
    tap->tutorialStep = part->steps[1].get();
    // The upgrades row is the one with a tapView: its row names Career, but UpgradeButton is
    // looked for under MainMenu.
    tap->viewName = lesson.tapView ? lesson.tapView : lesson.view;
    tap->targetName = lesson.tapTarget;
    // The callback keeps a plain pointer to the intro, which works because the tap component is on
    // the same game object.
    if (careerIntro) {
      // Picking Alex gives the other buttons back; his details are next.
      tap->eventsOnStepEnd.push_back([careerIntro] { careerIntro->ReleaseButtons(); });
      AddOpponentDetailsLesson(holder, *part);
    }
  }
  // The draw, free engine and first car lessons find their step by name, so its place in the part
  // does not matter, and each gets its own object under the root.
  if (TutorialPart* quickRace = manager->FindPart("3_QuickRace"); quickRace && !quickRace->IsFinished)
    AddDrawLesson(root, *quickRace);
  if (TutorialPart* upgrades = manager->FindPart("5_Upgrades"); upgrades && !upgrades->IsFinished)
    if (TutorialStep* step = upgrades->FindStep("FreeEngine"))
      GameObject::Create("LessonFreeEngine", root)->AddComponent<TutorialComponentUpgradeEngine>()->tutorialStep = step;
  AddModeIntroLessons(root, *manager);
  if (TutorialPart* market = manager->FindPart("6_CarMarket"); market && !market->IsFinished)
    if (TutorialStep* step = market->FindStep("BuyFirstCar"))
      GameObject::Create("LessonBuyFirstCar", root)->AddComponent<TutorialComponentCarHighlight>()->tutorialStep = step;
}

}  // namespace td
