#include "game/tutorial/menu_lessons/menu_lessons_builder.h"

#include <functional>
#include <string>

#include "game/data/managers.h"
#include "game/modes/career/career_manager.h"
#include "game/tutorial/menu_lessons/tap_lesson.h"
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
};

// The upgrade lesson waits for the first career win (over Alex).
bool HasBeatenAlex() {
  const CareerManager* career = Managers::FindManager<CareerManager>();
  return career && career->Data().unlockedRaceIndex > 0;
}

}  // namespace

void BuildMenuLessons() {
  TutorialManager* manager = Managers::FindManager<TutorialManager>();
  if (!manager || manager->IsFinished()) return;
  const MenuLesson lessons[] = {
      {"2_MainMenu", "MainMenu", nullptr, "RaceButton"},
      {"3_QuickRace", "QuickRace", nullptr, "DrawButton"},
      {"4_Career_A", "Career", nullptr, "Driver1"},
      {"5_Upgrades", "Career", HasBeatenAlex},
      {"6_CarMarket", "CarMarket", nullptr},
      {"7_BetRace", "BetRace", nullptr},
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
    if (!lesson.tapTarget || part->steps.size() < 2) continue;
    auto* tap = intro->gameObject()->AddComponent<TutorialComponentTapTarget>();
    tap->tutorialStep = part->steps[1].get();
    tap->viewName = lesson.view;
    tap->targetName = lesson.tapTarget;
  }
}

}  // namespace td
