// The career played headless through the real scenes: the city map of a new player, the locked and
// beaten drivers' popups, the open race's details, a win that opens the next race and, at the right
// rungs, the bet race and the tournament, the end of the career, and the saved record.
#include <gtest/gtest.h>

#include <map>

#include "engine/storage/preference_store.h"
#include "engine/ui/label.h"
#include "engine/ui/messages.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "game/app/commands/sim_driver.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
#include "game/modes/career/career_manager.h"
#include "game/modes/career/career_race_details_view.h"
#include "game/modes/career/career_view.h"
#include "game/modes/result/race_result_view.h"
#include "game/race/defined_strings.h"
#include "game/race/game_manager.h"
#include "game/race/opponent.h"
#include "game/race/race_manager.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

const std::string kMap = "MenuCanvas/Safe/Career/MapWindow/Strip/";
const std::string kDetails = "MenuCanvas/Safe/CareerDetails/Card/";
const std::string kPopup = "PopupCanvas/Tutorial_1_oneButton/Container/Panel/";

std::string Text(const std::string& path) {
  GameObject* node = ui::FindNode(path);
  Label* label = node ? node->GetComponent<Label>() : nullptr;
  return label ? label->text : "<no label at " + path + ">";
}

// A player with a top Wraith who has reached the career (the tutorial opens it) in the menus.
class CareerPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    RaceManager::currentRaceData.reset();
    RaceManager::raceType.clear();
    RaceManager::raceStarted = false;
    game.StepSeconds(1.0);
    // The city's best car at its top upgrades: the bot wins every rung, the last one included.
    auto car = std::make_shared<CarData>(*CarCatalogue::Current().FindCar("Wraith"));
    const std::map<std::string, int> top = {{"Engine", 10}, {"Turbo", 8}, {"Gearbox", 6},
                                            {"Tyres", 10}, {"Chassis", 5}, {"Nitro", 5}};
    for (UpgradeData& upgrade : car->upgrades) upgrade.upgradeLevel = top.at(upgrade.upgradeKey);
    Managers::FindManager<PlayerInventory>()->AddCar(car);
    CarVariables::Instance().selectedCarForRace.SetValue(car);
    Progress().UnlockCareerMode();
    race = game.engine().scenes.sceneLoaded.Subscribe([](Scene& scene, LoadSceneMode) {
      if (scene.name == "Gameplay") GameObject::Create("SimDriver")->AddComponent<SimDriver>()->skill = *DriverSkill::Named("perfect");
    });
  }
  void TearDown() override { game.Quit(); }

  GameHarness game;
  Subscription race;

  ProgressManager& Progress() { return *Managers::FindManager<ProgressManager>(); }
  CareerManager& Career() { return *Managers::FindManager<CareerManager>(); }
  void Settle() { game.StepSeconds(0.8); }

  bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition(); ++i) game.StepFrames(1);
    return condition();
  }
  bool InMenus() {
    Scene* active = game.engine().scenes.GetActiveScene();
    return active && active->buildIndex == 1;
  }
  RaceResultView* Result() {
    RaceResultView* view = FindObjectOfType<RaceResultView>();
    return view && view->popup && !view->popup->IsHidden() ? view : nullptr;
  }

  void OpenMap() {
    ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/MainMenu/RaceButton"));
    Settle();
    ASSERT_TRUE(ui::Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/CAREER"));
    Settle();
    ASSERT_EQ(NavigationController::Find("MainMenu")->activeNode(), "CAREER");
  }
  std::string Driver(int index) {
    const int perMap = Career().racesPerMap;
    return kMap + "Page" + std::to_string(index / perMap + 1) + "/Driver" + std::to_string(index + 1);
  }
  DriverMapButton& Button(int index) { return *ui::FindNode(Driver(index))->GetComponent<DriverMapButton>(); }

  // Taps a driver on the map and returns the popup's text ("" when none showed).
  std::string PopupOf(int index) {
    EXPECT_TRUE(ui::ClickNode(ui::FindNode(Driver(index))));
    Settle();
    if (!UIPopup::AnyPopupVisible()) return "";
    const std::string text = Text(kPopup + "Text") + " | " + Text(kPopup + "Title");
    EXPECT_TRUE(ui::Tap(kPopup + "Button"));
    Settle();
    return text;
  }

  // Opens the open race from the map, races it with the perfect bot and collects the result.
  void WinOpenRace() {
    const int open = Career().Data().unlockedRaceIndex;
    ASSERT_TRUE(ui::ClickNode(ui::FindNode(Driver(open))));
    Settle();
    ASSERT_EQ(NavigationController::Find("MainMenu")->activeNode(), "CAREER RACE");
    ASSERT_TRUE(ui::Tap(kDetails + "StartButton"));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() != nullptr; }, 60));
    ASSERT_EQ(RaceManager::raceType, DefinedStrings::CareerRace);
    ASSERT_TRUE(StepUntil([&] { return InMenus() && Result(); }, 60 * 150));
    ASSERT_TRUE(RaceManager::isLocalPlayerWinner);
    ASSERT_TRUE(StepUntil([&] { return Result()->greenButtonParent->activeInHierarchy(); }, 60 * 30));
    ASSERT_TRUE(ui::ClickNode(Result()->gameObject()->Find("GreenButtonParent/GreenButton")));
    Settle();
    // A mode the win opened is announced over the map; OK closes it.
    if (UIPopup::LastShown() && UIPopup::LastShown()->popupName == "DecisionPopup" && UIPopup::AnyPopupVisible()) {
      announced.push_back(UIPopup::LastShown()->labels[2]->text);
      ASSERT_TRUE(ui::Tap("PopupCanvas/DecisionPopup/Container/Panel/Right"));
      Settle();
    }
  }
  std::vector<std::string> announced;
};

TEST_F(CareerPlay, ANewPlayerSeesAlexOpenAndEveryLaterDriverLocked) {
  OpenMap();
  const CareerManager& career = Career();
  for (int i = 0; i < static_cast<int>(career.raceList.size()); ++i) {
    SCOPED_TRACE(i);
    DriverMapButton& b = Button(i);
    EXPECT_EQ(b.isActive, i == 0);
    EXPECT_EQ(b.isUnlocked, i == 0);
    EXPECT_EQ(b.badge->activeSelf(), i == 0);
    EXPECT_EQ(b.padlock->activeSelf(), i != 0);
    EXPECT_EQ(b.driverNameText->text, career.raceList[static_cast<size_t>(i)]->opponent->opponentName);
  }
  EXPECT_EQ(Text(kMap + "Page1/Driver1/Name"), "Alex");
  EXPECT_EQ(Text("MenuCanvas/Safe/Career/MapName"), "DOWNTOWN");
  EXPECT_EQ(PopupOf(3), "Beat Janis first. | Janis");

  // The details of Alex's race with the energy spent: two rewards in four slots, the cost, and a
  // grey start that opens the store and races nothing.
  EnergyManager& energy = *Managers::FindManager<EnergyManager>();
  energy.Data().energy = 0;
  ASSERT_TRUE(ui::ClickNode(ui::FindNode(Driver(0))));
  Settle();
  EXPECT_EQ(Text(kDetails + "OpponentName"), "Alex");
  EXPECT_EQ(Text(kDetails + "RaceLength"), "1/4 mile");
  EXPECT_EQ(Text(kDetails + "StartButton/Cost/EnergyCost"), "1x");
  EXPECT_EQ(Text(kDetails + "Reward1/Amount"), std::to_string(career.raceList[0]->careerRewards[0].rewardAmount));
  EXPECT_TRUE(ui::FindNode(kDetails + "Reward2")->activeSelf());
  EXPECT_FALSE(ui::FindNode(kDetails + "Reward3")->activeSelf());
  EXPECT_FALSE(ui::FindNode(kDetails + "Reward4")->activeSelf());

  const CareerRaceDetailsView& details = *ui::FindNode("MenuCanvas/Safe/CareerDetails")->GetComponent<CareerRaceDetailsView>();
  EXPECT_NE(details.raceImages[0]->color, details.activeRaceButtonColor);
  std::vector<std::string> sent;
  Subscription heard = Messages::OnMessage().Subscribe([&](const UIMessage& m) { sent.push_back(m.name); });
  ASSERT_TRUE(ui::Tap(kDetails + "StartButton"));
  game.StepFrames(5);
  EXPECT_NE(std::find(sent.begin(), sent.end(), "GoToStore"), sent.end());
  EXPECT_EQ(GameManager::Instance(), nullptr);
  EXPECT_EQ(energy.Data().energy, 0);
}

TEST_F(CareerPlay, WinningTheOpenRaceOpensTheNextAndTheModesAtTheFirstAndThirdWins) {
  OpenMap();
  WinOpenRace();
  EXPECT_EQ(Career().Data().unlockedRaceIndex, 1);
  EXPECT_EQ(announced, (std::vector<std::string>{"You drive better and better! You've unlocked the new mode BET RACE!"}));
  EXPECT_TRUE(Progress().Data().bettingUnlocked);
  EXPECT_FALSE(Progress().Data().tournamentUnlocked);
  // Back on the map: Alex is beaten, Slowpoke Sam is open.
  ASSERT_EQ(NavigationController::Find("MainMenu")->activeNode(), "CAREER");
  EXPECT_TRUE(Button(1).isActive);
  EXPECT_FALSE(Button(0).badge->activeSelf());
  EXPECT_EQ(PopupOf(0), "Alex has already been beaten! | Alex");

  WinOpenRace();
  EXPECT_FALSE(Progress().Data().tournamentUnlocked);
  WinOpenRace();
  EXPECT_EQ(Career().Data().unlockedRaceIndex, 3);
  EXPECT_TRUE(Progress().Data().tournamentUnlocked);
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_TRUE(Button(3).isActive);

  // The record as saved on a focus loss, and as a new boot reads it.
  game.Focus(false);
  EXPECT_EQ(PreferenceStore::Current().GetString("CareerManager", ""), R"({"unlockedRaceIndex":3})");
  game.Reboot();
  game.StepSeconds(1.0);
  EXPECT_EQ(Career().Data().unlockedRaceIndex, 3);
}

TEST_F(CareerPlay, TheLastWinEndsTheCareerAndEveryDriverIsBeaten) {
  const int last = static_cast<int>(Career().raceList.size()) - 1;
  Career().Data().unlockedRaceIndex = last;
  OpenMap();
  EXPECT_EQ(Text("MenuCanvas/Safe/Career/MapName"), "HARBOUR") << "the map opens on the open race's page";
  WinOpenRace();
  game.StepSeconds(1.0);
  ASSERT_TRUE(UIPopup::AnyPopupVisible());
  EXPECT_EQ(UIPopup::LastShown()->labels[2]->text,
            "Congratulations! You won against all the opponents from the first city!");
  EXPECT_TRUE(Career().AllRacesFinished());
  for (int i = 0; i <= last; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Button(i).isUnlocked);
    EXPECT_FALSE(Button(i).isActive);
    EXPECT_FALSE(Button(i).badge->activeSelf());
  }
}

}  // namespace
}  // namespace td::test
