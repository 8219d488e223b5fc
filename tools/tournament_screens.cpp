// tournament_screens: plays the first phase of the tournament through the real game in a window (a
// throwaway profile with the city's best car, the pedal bot at the pedals, the manual clock) and
// saves what the player sees at three moments: the result screen between two races of the phase,
// the phase won, and the tournament view with the next phase under way and one rival opened up.
//   tournament_screens [folder]   (default: docs/screenshots)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/time.h"
#include "engine/platform/platform_system.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "tools/screen_tool.h"
#include "game/app/commands/sim_driver.h"
#include "game/app/game_app.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
#include "game/modes/result/race_result_view.h"
#include "game/race/game_manager.h"

namespace {

using namespace td;

class Screens : public ScreenTool {
 public:
  Screens(GameApp& app, std::filesystem::path folder) : ScreenTool(app, std::move(folder), "tournament_screens", 50, 30) {}
  static RaceResultView* Result() {
    RaceResultView* view = FindObjectOfType<RaceResultView>();
    return view && view->popup && !view->popup->IsHidden() && view->greenButtonParent &&
                   view->greenButtonParent->activeInHierarchy()
               ? view
               : nullptr;
  }
  bool ResultUp() { return StepUntil([] { return Result() != nullptr; }, 60 * 60); }
  void Continue() {
    ui::ClickNode(Result()->gameObject()->Find("GreenButtonParent/GreenButton"));
    Step(50);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "docs/screenshots";
  std::filesystem::create_directories(folder);
  char profile[] = "/tmp/tournament_screens.XXXXXX";
  if (!mkdtemp(profile)) return 1;
  GameOptions options;
  options.dataDir = profile;
  options.manualClock = true;
  options.seed = 1;
  options.tutorial = false;  // a player past the lessons
  int status = 1;
  {
    GameApp app(options);
    if (!app.Boot() || !app.engine().GetSystem<PlatformSystem>()) {
      std::fprintf(stderr, "tournament_screens: needs a display\n");
      std::filesystem::remove_all(profile);
      return 1;
    }
    Screens screens(app, folder);
    screens.Step(60);
    auto car = std::make_shared<CarData>(*CarCatalogue::Current().FindCar("Wraith"));
    const std::map<std::string, int> top = {{"Engine", 10}, {"Turbo", 8}, {"Gearbox", 6},
                                            {"Tyres", 10}, {"Chassis", 5}, {"Nitro", 5}};
    for (UpgradeData& upgrade : car->upgrades) upgrade.upgradeLevel = top.at(upgrade.upgradeKey);
    Managers::FindManager<PlayerInventory>()->AddCar(car);
    CarVariables::Instance().selectedCarForRace.SetValue(car);
    Managers::FindManager<ProgressManager>()->UnlockCareerMode();
    Managers::FindManager<ProgressManager>()->UnlockTournamentMode();
    Subscription seat = app.engine().scenes.sceneLoaded.Subscribe([](Scene& scene, LoadSceneMode) {
      if (scene.name == "Gameplay") GameObject::Create("SimDriver")->AddComponent<SimDriver>()->skill = *DriverSkill::Named("perfect");
    });

    const std::string view = "MenuCanvas/Safe/Tournament/Phases/";
    bool ok = screens.Tap("MenuCanvas/Safe/MainMenu/RaceButton") &&
              screens.Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/TOURNAMENT") &&
              screens.Tap(view + "Phase1/Races/RaceButton") && screens.ResultUp();
    if (ok) {
      screens.Shot("tournament_between_races.png");
      screens.Continue();
      ok = screens.ResultUp();
    }
    if (ok) {
      screens.Continue();
      ok = screens.ResultUp();
    }
    if (ok) {
      screens.Shot("tournament_phase_won.png");
      screens.Continue();
      ok = screens.Tap(view + "Phase2/Races/List/Race2");
    }
    if (ok) {
      screens.Shot("tournament_view.png");
      status = 0;
    }
    app.Shutdown();
  }
  std::filesystem::remove_all(profile);
  return status;
}
