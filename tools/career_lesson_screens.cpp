// career_lesson_screens: plays a new profile from the end of the race tutorial through the consent
// question and the career's lessons in the real game in a window (manual clock), and saves what the
// player sees: the consent question, the hand on Alex after the map's drivers popped up, Alex's
// details lit, the lesson after beating him, and the result screen's bet and tournament
// introductions. The races themselves are not driven: their outcome is set as a race would leave
// it and the game starts over, as a player back from the race finds it.
//   career_lesson_screens [folder]   (default: docs/screenshots)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/time.h"
#include "engine/platform/platform_system.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "tools/screen_tool.h"
#include "game/app/game_app.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/modes/result/race_result_view.h"
#include "game/race/defined_strings.h"
#include "game/race/game_manager.h"
#include "game/race/race_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace {

using namespace td;

class Screens : public ScreenTool {
 public:
  Screens(GameApp& app, std::filesystem::path folder) : ScreenTool(app, std::move(folder), "career_lesson_screens", 40, 20) {}
  static UIPopup* Popup() { return UIPopup::AnyPopupVisible() ? UIPopup::LastShown() : nullptr; }
  bool PopupUp(const std::string& name) {
    const bool up = StepUntil([&] { return Popup() && Popup()->popupName == name; }, 60 * 5);
    if (!up) std::fprintf(stderr, "career_lesson_screens: no popup %s\n", name.c_str());
    return up;
  }
  bool TapPopup() {
    Step(30);  // popped in
    UIPopup* popup = Popup();
    if (!popup || popup->buttons.empty()) return false;
    const bool tapped = ui::ClickNode(popup->buttons.front()->gameObject());
    Step(40);
    return tapped;
  }
  // Back in the menus after a race of that type and outcome, the result screen up.
  bool BackFromARace(const char* type, bool won) {
    RaceManager::raceType = type;
    RaceManager::isLocalPlayerWinner = won;
    RaceManager::raceStarted = true;
    app.engine().scenes.LoadScene(0);
    return StepUntil([] { return FindObjectOfType<RaceResultView>() != nullptr; }, 60 * 5);
  }
  void Collect() {
    StepUntil([] {
      RaceResultView* view = FindObjectOfType<RaceResultView>();
      return view && view->greenButtonParent && view->greenButtonParent->activeInHierarchy();
    }, 60 * 20);
    if (RaceResultView* view = FindObjectOfType<RaceResultView>())
      ui::ClickNode(view->gameObject()->Find("GreenButtonParent/GreenButton"));
    Step(60);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "docs/screenshots";
  std::filesystem::create_directories(folder);
  char profile[] = "/tmp/career_lesson_screens.XXXXXX";
  if (!mkdtemp(profile)) return 1;
  GameOptions options;
  options.dataDir = profile;
  options.manualClock = true;
  options.seed = 1;
  int status = 1;
  {
    GameApp app(options);
    if (!app.Boot() || !app.engine().GetSystem<PlatformSystem>()) {
      std::fprintf(stderr, "career_lesson_screens: needs a display\n");
      std::filesystem::remove_all(profile);
      return 1;
    }
    Screens screens(app, folder);
    screens.StepUntil([] { return GameManager::Instance() != nullptr; }, 60 * 5);
    auto* tutorial = Managers::FindManager<TutorialManager>();
    tutorial->ForceEndPart(TutorialManager::kGameplayPart);  // the race tutorial behind the player
    auto car = std::make_shared<CarData>(*CarCatalogue::Current().FindCar("Pip"));
    Managers::FindManager<PlayerInventory>()->AddCar(car);
    CarVariables::Instance().selectedCarForRace.SetValue(car);
    CarVariables::Instance().selectedCarInMenu.SetValue(car);
    app.engine().scenes.LoadScene(0);

    bool ok = screens.PopupUp("Tutorial_GDPR");
    if (ok) {
      screens.Shot("tutorial_consent.png");
      ok = screens.TapPopup() && screens.PopupUp("Tutorial_1_oneButton") && screens.TapPopup();  // and the welcome
    }
    if (ok) {
      for (const char* part : {"2_MainMenu", "3_QuickRace"}) tutorial->ForceEndPart(part);
      app.engine().scenes.LoadScene(0);
      screens.Step(90);
      Messages::SendGameEvent("ShowCareer");
      const TutorialStep* intro = tutorial->FindPart("4_Career_A")->FindStep("CareerIntro");
      ok = screens.StepUntil([intro] { return intro->CurrentState() == TutorialStep::State::Executed; }, 60 * 8) &&
           screens.PopupUp("Tutorial_1_oneButton") && screens.TapPopup();
    }
    if (ok) {
      screens.Step(30);
      screens.Shot("tutorial_career_intro.png");
      ok = screens.Tap("MenuCanvas/Safe/Career/MapWindow/Strip/Page1/Driver1");
    }
    if (ok) {
      screens.Step(80);  // the second detail lit
      screens.Shot("tutorial_opponent_details.png");
      ok = screens.Tap("MenuCanvas/Safe/CareerDetails/Card/StartButton") &&
           screens.StepUntil([] { return GameManager::Instance() != nullptr; }, 60 * 5);
    }
    if (ok) ok = screens.BackFromARace(DefinedStrings::CareerRace, true);
    if (ok) {
      screens.Collect();
      // A mode the win opened is announced first.
      while (screens.Popup() && screens.Popup()->popupName == "DecisionPopup") {
        ui::ClickNode(screens.Popup()->buttons.back()->gameObject());
        screens.Step(40);
      }
      ok = screens.PopupUp("Tutorial_1_oneButton");
    }
    if (ok) {
      screens.Shot("tutorial_alex_won.png");
      ok = screens.BackFromARace(DefinedStrings::BettingRace, true) && screens.PopupUp("Tutorial_3_tapToContinue");
    }
    if (ok) {
      screens.Shot("tutorial_bet_result_intro.png");
      screens.TapPopup();
      screens.Collect();
      RaceManager::forceQuit = true;  // the phase ends with this race
      ok = screens.BackFromARace(DefinedStrings::TournamentRace, false) && screens.PopupUp("Tutorial_3_tapToContinue");
    }
    if (ok) {
      screens.Shot("tutorial_tournament_result_intro.png");
      status = 0;
    }
    app.Shutdown();
  }
  std::filesystem::remove_all(profile);
  return status;
}
