// The garage played headless as a player would: into the hangar from the main menu, turning the car
// by dragging, stepping through the owned cars, the grid of a class, and the paint shop's preview
// and purchases, with the saved state checked after a focus loss and a reboot.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "game/car_models/car_loader.h"
#include "game/car_models/car_model.h"
#include "game/car_models/colorable_element.h"
#include "game/data/car_catalogue.h"
#include "game/data/car_data.h"
#include "game/data/car_variables.h"
#include "game/data/managers.h"
#include "game/data/player_inventory.h"
#include "game/data/progress_manager.h"
#include "game/data/wallet.h"
#include "game/garage/hangar/camera_rotator.h"
#include "game/garage/hangar/garage.h"
#include "game/garage/hangar/hangar_manager.h"
#include "game/garage/paint/car_paint_customization_view.h"
#include "game/race/race_manager.h"
#include "tests/support/game_harness.h"

namespace td::test {
namespace {

// These prefixes end in a slash, so a child's name is appended directly.
const std::string kGarage = "MenuCanvas/Safe/Garage/";
const std::string kGrid = "MenuCanvas/Safe/GarageGrid/";
const std::string kPaint = "MenuCanvas/Safe/Paint/";

// A missing node or label gives a message with the path in it, so a failed comparison says what
// was not found instead of crashing.
std::string Text(const std::string& path) {
  GameObject* node = ui::FindNode(path);
  Label* label = node ? node->GetComponent<Label>() : nullptr;
  return label ? label->text : "<no label at " + path + ">";
}

bool Shown(const std::string& path) {
  GameObject* node = ui::FindNode(path);
  return node && node->activeInHierarchy();
}

int Balance(Currency c) { return Managers::FindManager<Wallet>()->GetCurrencyVariable(c).Value(); }

// The shared record itself, so a change of paint or car is seen at the next call.
std::shared_ptr<CarData> Selected() { return CarVariables::Instance().selectedCarInMenu.Value(); }

// The name of the paint on the hangar's car body.
std::string PaintOnHangarCar() {
  // Follows the chain from the garage to its loader, the loaded model and that model's first
  // colorable element, then reads the name of the material in the body's slot. This checks what is
  // on the mesh, whatever the car's record says. A break in the chain gives a bracketed text that
  // matches no paint.
  Garage* garage = Garage::Instance();
  CarModel* model = garage && garage->carLoader ? garage->carLoader->LoadedCarModel() : nullptr;
  if (!model || model->colorableElements.empty() || !model->colorableElements.front()) return "<no car>";
  const ColorableElement& body = *model->colorableElements.front();
  const MeshRenderer* renderer = body.bodyRenderer.get();
  return renderer ? renderer->sharedMaterials.at(static_cast<size_t>(body.materialIndex))->name : "<no renderer>";
}

// The model's object carries the car's asset key as its name, which is what the tests compare it
// with.
std::string CarOnSpot() {
  Garage* garage = Garage::Instance();
  CarModel* model = garage && garage->carLoader ? garage->carLoader->LoadedCarModel() : nullptr;
  return model ? model->gameObject()->name : "<none>";
}

// A player who owns the given cars (the last one selected) and has opened the garage, back in the
// game after a restart so that the menus show the garage unlocked.
class HangarPlay : public ::testing::Test {
 protected:
  // Starts the game once to add the cars and unlock the garage, then restarts it, so each test
  // begins from loaded state and not from what was just set in memory. The order of the names
  // matters: it is the inventory's order, and the last one ends up selected.
  void Boot(std::vector<std::string> cars = {"Pip", "Brickhouse", "Comet"}, const std::string& paint = "") {
    // Static state that outlives a harness, cleared so that no race from an earlier test is still
    // set.
    RaceManager::currentRaceData.reset();
    RaceManager::raceType.clear();
    RaceManager::raceStarted = false;
    game.StepSeconds(1.0);
    for (const std::string& name : cars) {
      // The name must be in the catalogue, since the result is dereferenced unchecked.
      auto car = std::make_shared<CarData>(*CarCatalogue::Current().FindCar(name));
      // Set before the car is added and not checked against the content, which lets a test give a
      // car a paint that does not exist.
      if (!paint.empty()) car->paintKey = paint;
      Managers::FindManager<PlayerInventory>()->AddCar(car);
    }
    Managers::FindManager<ProgressManager>()->UnlockUpgrades();
    game.Reboot();
    game.StepSeconds(1.0);
  }
  // Steps on even when the tap misses, and returns whether it landed. Tests that need two clicks
  // without a frame between them use ui::ClickNode.
  bool Tap(const std::string& path, double settle = 0.5) {
    const bool landed = ui::Tap(path);
    game.StepSeconds(settle);
    return landed;
  }
  // Quits before gtest destroys the fixture, and with it the harness. Each test gets a fresh one.
  void TearDown() override { game.Quit(); }

  GameHarness game;
};

TEST_F(HangarPlay, TheArrowsStepThroughTheOwnedCarsWrappingRoundAndTheHangarShowsEach) {
  Boot();
  ASSERT_TRUE(Tap("MenuCanvas/Safe/MainMenu/GarageButton"));
  ASSERT_EQ(NavigationController::Find("MainMenu")->activeNode(), "GARAGE");
  EXPECT_EQ(CarOnSpot(), "Comet") << "the last car bought is the one selected";
  EXPECT_EQ(Text(kGarage + "CarPlate/CarName"), "Comet");
  EXPECT_TRUE(Shown(kGarage + "NextCarButton"));

  // Right from the last car is the first; left from the first is the last.
  const std::vector<std::pair<const char*, const char*>> steps = {
      {"NextCarButton", "Pip"}, {"NextCarButton", "Brickhouse"}, {"PreviousCarButton", "Pip"},
      {"PreviousCarButton", "Comet"}};
  // Starting from Comet, the last of three, the steps cross the end of the list in both
  // directions: Comet to Pip going right, and Pip to Comet going left.
  for (const auto& [arrow, expected] : steps) {
    ASSERT_TRUE(Tap(kGarage + arrow));
    EXPECT_EQ(CarOnSpot(), expected) << arrow;
    EXPECT_EQ(Text(kGarage + "CarPlate/CarName"), expected);
    EXPECT_EQ(CarVariables::Instance().selectedCarForRace.Value()->carAssetKey, expected) << "raced with it too";
  }

  // The car picked is the one the game comes back with.
  ASSERT_TRUE(Tap(kGarage + "NextCarButton"));
  // Restarts straight after the pick, with no loss of focus between, so the choice must survive on
  // its own.
  game.Reboot();
  game.StepSeconds(1.0);
  EXPECT_EQ(Selected()->carAssetKey, "Pip");
}

TEST_F(HangarPlay, WithOneCarTheArrowsAreHidden) {
  Boot({"Vesper"});
  ASSERT_TRUE(Tap("MenuCanvas/Safe/MainMenu/GarageButton"));
  EXPECT_EQ(CarOnSpot(), "Vesper");
  EXPECT_FALSE(Shown(kGarage + "NextCarButton"));
  EXPECT_FALSE(Shown(kGarage + "PreviousCarButton"));
}

// Follows one drag from touch to rest, then turns the camera by key and by stick. Angles are
// compared through std::remainder, which brings a difference into -180 to 180: going from 5 to 350
// degrees counts as -15 and not 345.
TEST_F(HangarPlay, DraggingTurnsTheCameraAndAFlickSlowsToAStop) {
  Boot();
  ASSERT_TRUE(Tap("MenuCanvas/Safe/MainMenu/GarageButton"));
  OrbitCamera& orbit = *HangarManager::Instance()->hangarCamera;
  auto* rotator = FindObjectOfType<CameraRotator>();
  ASSERT_NE(rotator, nullptr);
  EXPECT_TRUE(Shown(kGarage + "RotationHint"));
  const float start = orbit.horizontalAxis.value;

  // A finger flicks right across the drag area, one move a frame, and lifts.
  UISystem& ui = UISystem::Get();
  const glm::vec2 from = ui::ScreenCenter(ui::FindNode(kGarage + "DragArea"));
  // Down, Move and Up all carry the pointer id 1, so they make up one gesture.
  ui.RoutePointer({PointerEvent::Type::Down, 1, from});
  game.StepFrames(1);
  // Each move gets its own frame, which gives the drag a steady speed of 30 units a frame and 180
  // in all.
  for (int i = 1; i <= 6; ++i) {
    ui.RoutePointer({PointerEvent::Type::Move, 1, from + glm::vec2(30.0f * static_cast<float>(i), 0)});
    game.StepFrames(1);
  }
  const float released = orbit.horizontalAxis.value;
  EXPECT_LT(std::remainder(released - start, 360.0f), -10) << "dragging right swings the camera the other way";
  EXPECT_FALSE(Shown(kGarage + "RotationHint")) << "the first turn hides the hint";
  // Lifts where the last move ended, so the release itself adds no movement.
  ui.RoutePointer({PointerEvent::Type::Up, 1, from + glm::vec2(180, 0)});

  // After the release it turns on, ever slower, and stops.
  game.StepFrames(1);
  const float a1 = orbit.horizontalAxis.value;
  game.StepFrames(5);
  const float a2 = orbit.horizontalAxis.value;
  game.StepFrames(5);
  const float a3 = orbit.horizontalAxis.value;
  // Subtracted old minus new, because the axis falls during a drag to the right; a turn that
  // carries on in that direction comes out positive.
  const float early = std::remainder(released - a2, 360.0f), late = std::remainder(a2 - a3, 360.0f);
  EXPECT_GT(std::remainder(released - a1, 360.0f), 0) << "the flick carries on after the release";
  EXPECT_GT(early, late) << "and slows down";
  EXPECT_GT(late, 0);
  game.StepSeconds(3);
  // The speed must reach exactly zero, not just become small; the exact comparison of the resting
  // angle below depends on it.
  EXPECT_EQ(rotator->flingSpeed(), 0);
  const float rest = orbit.horizontalAxis.value;
  game.StepSeconds(0.5);
  EXPECT_EQ(orbit.horizontalAxis.value, rest) << "at rest once the flick has died";

  // Held keys and a stick turn it steadily.
  Input::Get().PressKey(Key::D);
  // Half a second at steadySpeed turns the camera by half of it, downwards on the axis for D. The
  // margin of 5 degrees leaves room for the frames at either end.
  game.StepSeconds(0.5);
  Input::Get().ReleaseKey(Key::D);
  game.StepFrames(1);
  EXPECT_NEAR(std::remainder(orbit.horizontalAxis.value - rest, 360.0f), -rotator->steadySpeed * 0.5f, 5);
  const float afterKey = orbit.horizontalAxis.value;
  // Fully left on the stick must turn it the opposite way to D, hence the positive expectation.
  // The axis stays where it is set, so it is put back to 0 afterwards.
  Input::Get().SetAxis(GamepadAxis::RightX, -1);
  game.StepSeconds(0.5);
  Input::Get().SetAxis(GamepadAxis::RightX, 0);
  game.StepFrames(1);
  EXPECT_NEAR(std::remainder(orbit.horizontalAxis.value - afterKey, 360.0f), rotator->steadySpeed * 0.5f, 5);

  // The hint is back the next time the garage opens.
  ASSERT_TRUE(Tap(kGarage + "BackButton"));
  // Leaves and enters again, as the hint comes back with a new opening and not when the turning
  // stops.
  ASSERT_TRUE(Tap("MenuCanvas/Safe/MainMenu/GarageButton"));
  EXPECT_TRUE(Shown(kGarage + "RotationHint"));
}

TEST_F(HangarPlay, TheGridShowsTheOwnedCarsOfTheChosenClassAndPicksOne) {
  // Comet, a Sport car, is put between the two Street cars, so the Street tab shows whether the
  // cells close up over a car of another class.
  Boot({"Pip", "Comet", "Brickhouse"});
  ASSERT_TRUE(Tap("MenuCanvas/Safe/MainMenu/GarageButton"));
  ASSERT_TRUE(Tap(kGarage + "MyCarsButton"));
  ASSERT_EQ(NavigationController::Find("MainMenu")->activeNode(), "MY CARS");

  struct Case {
    const char* tab;
    std::vector<std::string> cars;  // in the inventory's order, the rest of the eight cells empty
  };
  // Super has no owned car, which covers the grid with all eight cells empty.
  for (const Case& c : {Case{"Street", {"Pip", "Brickhouse"}}, Case{"Sport", {"Comet"}}, Case{"Super", {}}}) {
    ASSERT_TRUE(Tap(kGrid + "Classes/" + c.tab));
    for (size_t i = 0; i < 8; ++i) {
      const std::string cell = kGrid + "Cells/Car" + std::to_string(i) + "/";
      // The cars fill the cells from the first with no gaps. With two Street cars, cells 0 and 1
      // are filled and 2 to 7 are empty.
      const bool filled = i < c.cars.size();
      EXPECT_EQ(Shown(cell + "CarName"), filled) << c.tab << " cell " << i;
      // A cell shows either a name or the empty sign, never both, and an empty one cannot be
      // pressed.
      EXPECT_EQ(Shown(cell + "Empty"), !filled) << c.tab << " cell " << i;
      EXPECT_EQ(ui::FindNode(cell)->GetComponent<Button>()->interactable, filled);
      if (filled) {
        EXPECT_EQ(Text(cell + "CarName"), c.cars[i]);
      }
    }
  }

  // Picking a Street car puts it on the spot behind the grid.
  ASSERT_TRUE(Tap(kGrid + "Classes/Street"));
  ASSERT_TRUE(Tap(kGrid + "Cells/Car0"));
  EXPECT_EQ(Selected()->carAssetKey, "Pip");
  EXPECT_EQ(CarOnSpot(), "Pip");
  // Compared with the car's own score and not a fixed number, so changes to the content's stats do
  // not break it.
  EXPECT_EQ(Text(kGrid + "Cells/Car0/CarScore"), std::to_string(Selected()->GetScore()));
}

TEST_F(HangarPlay, TheRaceMenuShowsTheCarRacedWithAndStepsThroughTheOwnedCars) {
  // Comet is selected as the last car added, so one step to the next wraps round to Pip.
  Boot({"Pip", "Comet"});
  ASSERT_TRUE(Tap("MenuCanvas/Safe/MainMenu/RaceButton"));
  ASSERT_TRUE(Tap("MenuCanvas/Safe/RaceTypeSelection/Modes/QUICK RACE"));
  const std::string panel = "MenuCanvas/Safe/CarSelection/YourCar/";
  EXPECT_EQ(Text(panel + "CarName"), "Comet");
  ASSERT_TRUE(Tap(panel + "NextCarButton"));
  EXPECT_EQ(Text(panel + "CarName"), "Pip");
  EXPECT_EQ(Text(panel + "CarScore"), "SCORE " + std::to_string(Selected()->GetScore()));
  EXPECT_EQ(CarVariables::Instance().selectedCarForRace.Value()->carAssetKey, "Pip");
  EXPECT_EQ(CarOnSpot(), "Pip") << "the hangar behind the menu follows";
  // The panel's own button leads straight into the garage, which must open on the car just chosen
  // here.
  ASSERT_TRUE(Tap(panel + "GarageButton"));
  EXPECT_EQ(NavigationController::Find("MainMenu")->activeNode(), "GARAGE");
  EXPECT_EQ(Text(kGarage + "CarPlate/CarName"), "Pip");
}

// ---- The paint shop ----

// The index of a paint's swatch (the swatches follow the paints on sale).
std::string Swatch(const std::string& paint) {
  // Finds the swatch by the paint bound to its button, so the tests do not depend on the order of
  // the paints. An unknown paint gives a text that is no node path, so a tap on it fails and the
  // message names the paint.
  auto* view = FindObjectOfType<CarPaintCustomizationView>(true);
  for (size_t i = 0; i < view->paintSelectionButtons.size(); ++i)
    if (const auto& b = view->paintSelectionButtons[i]; b && b->carPaintItem && b->carPaintItem->name == paint)
      return kPaint + "Swatches/Swatch" + std::to_string(i);
  return "<no swatch for " + paint + ">";
}

// Adds a car in a known paint and the opened shop to the garage fixture.
class PaintShopPlay : public HangarPlay {
 protected:
  // The Pip wears SignalRed so that the tests know which swatch is the car's own. The view is
  // looked up after the shop has opened; until then the member is null.
  void Open() {
    Boot({"Pip"}, "SignalRed");
    ASSERT_TRUE(Tap("MenuCanvas/Safe/MainMenu/GarageButton"));
    ASSERT_TRUE(Tap(kGarage + "PaintButton"));
    view = FindObjectOfType<CarPaintCustomizationView>();
    ASSERT_NE(view, nullptr);
  }
  CarPaintCustomizationView* view = nullptr;
};

TEST_F(PaintShopPlay, PreviewingPaintsAndLeavingKeepsTheCarsPaintAndTheSavedRecord) {
  Open();
  EXPECT_EQ(PaintOnHangarCar(), "SignalRed");
  EXPECT_FALSE(view->buyButtonsShown()) << "the car's own paint is selected, with nothing to buy";
  EXPECT_TRUE(Shown(Swatch("SignalRed") + "/Frame"));
  EXPECT_TRUE(Managers::FindManager<ProgressManager>()->Data().wasCustomizationVisited);
  // Losing the focus writes the save, which gives the records to compare with at the end. They are
  // taken after the shop has opened, so that what follows is the previewing alone.
  game.Focus(false);
  const std::string savedCars = PreferenceStore::Current().GetString("PlayerInventory", "");
  const std::string savedWallet = PreferenceStore::Current().GetString("Wallet", "");
  game.Focus(true);

  ASSERT_TRUE(Tap(Swatch("Gunmetal")));
  EXPECT_EQ(PaintOnHangarCar(), "Gunmetal") << "a metallic paint, previewed at once";
  // The escape is a middle dot between the paint's name and its finish.
  EXPECT_EQ(Text(kPaint + "Swatches/PaintName"), "GUNMETAL \u00B7 METALLIC");
  EXPECT_TRUE(view->buyButtonsShown());
  EXPECT_EQ(Text(kPaint + "BuyButtons/BuyForCash/Price"), "1800");
  EXPECT_EQ(Text(kPaint + "BuyButtons/BuyForGems/Price"), "18");
  EXPECT_FALSE(Shown(Swatch("SignalRed") + "/Frame"));
  ASSERT_TRUE(Tap(Swatch("SignalRed")));
  EXPECT_FALSE(view->buyButtonsShown()) << "the car's own paint again: nothing to buy";
  ASSERT_TRUE(Tap(Swatch("MatteBlack")));
  EXPECT_EQ(PaintOnHangarCar(), "MatteBlack") << "a matte paint";
  EXPECT_EQ(Text(kPaint + "BuyButtons/BuyForCash/Price"), "3000");

  ASSERT_TRUE(Tap(kPaint + "BackButton"));
  EXPECT_EQ(PaintOnHangarCar(), "SignalRed") << "the preview goes with the shop";
  EXPECT_EQ(Selected()->paintKey, "SignalRed");
  game.Focus(false);
  // The whole saved text is compared, so any change to a car or a balance caused by previewing
  // would show, not just a change of paint.
  EXPECT_EQ(PreferenceStore::Current().GetString("PlayerInventory", ""), savedCars);
  EXPECT_EQ(PreferenceStore::Current().GetString("Wallet", ""), savedWallet);
}

// Buys one paint with each currency. The second purchase starts from the first one's result, so it
// also covers repainting a car that already wears a bought paint.
TEST_F(PaintShopPlay, BuyingAPaintChargesOnceEvenWithADoubleTapAndAFocusLossAndIsSaved) {
  Open();
  struct Case {
    const char* paint;
    const char* button;
    Currency currency;
    int price;
  };
  for (const Case& c : {Case{"Gunmetal", "BuyForCash", Currency::Soft, 1800},
                        Case{"PearlBlue", "BuyForGems", Currency::Premium, 25}}) {
    ASSERT_TRUE(Tap(Swatch(c.paint)));
    // Read anew for each paint, so the second case does not inherit the first one's charge.
    const int cash = Balance(Currency::Soft), gems = Balance(Currency::Premium);
    GameObject* buy = ui::FindNode(kPaint + "BuyButtons/" + c.button);
    ASSERT_TRUE(ui::ClickNode(buy));
    // Clicked again with no frame between. The result is dropped, since what counts is that the
    // price is taken once.
    ui::ClickNode(buy);
    game.Focus(false);  // the game goes to the background straight after the taps
    EXPECT_EQ(Balance(c.currency), (c.currency == Currency::Soft ? cash : gems) - c.price) << c.paint;
    // The other currency must be untouched: 1800 cash costs no gems, and 25 gems cost no cash.
    EXPECT_EQ(Balance(c.currency == Currency::Soft ? Currency::Premium : Currency::Soft),
              c.currency == Currency::Soft ? gems : cash);
    EXPECT_EQ(Selected()->paintKey, c.paint);
    EXPECT_NE(PreferenceStore::Current().GetString("PlayerInventory", "").find(c.paint), std::string::npos);
    // Searches the raw saved text, so it depends on the order of the JSON fields and on there
    // being no spaces between them.
    EXPECT_NE(PreferenceStore::Current().GetString("CustomizationManager", "").find(
                  std::string("\"itemID\":\"") + c.paint + "\",\"typeID\":\"\",\"isUnlocked\":true"),
              std::string::npos);
    game.Focus(true);
    game.StepSeconds(0.5);
    // The bought paint is now the car's own, so there is nothing left to buy.
    EXPECT_FALSE(view->buyButtonsShown());
    EXPECT_EQ(PaintOnHangarCar(), c.paint);
  }
  ASSERT_TRUE(Tap(kPaint + "BackButton"));
  EXPECT_EQ(PaintOnHangarCar(), "PearlBlue") << "a bought paint stays when the player leaves";
  game.Reboot();
  game.StepSeconds(1.0);
  // Checked in the record and on the mesh, because the restarted hangar has to put the saved paint
  // on a newly loaded car.
  EXPECT_EQ(Selected()->paintKey, "PearlBlue");
  EXPECT_EQ(PaintOnHangarCar(), "PearlBlue");
}

TEST_F(PaintShopPlay, TooLittleCashOpensTheNotEnoughCurrencyPopupAndChargesNothing) {
  Open();
  // One less than the Gunmetal's 1800, and set before the swatch is chosen so that the buttons are
  // set up with this balance.
  Managers::FindManager<Wallet>()->GetCurrencyVariable(Currency::Soft).SetValue(1799);
  ASSERT_TRUE(Tap(Swatch("Gunmetal")));
  // The button keeps working when the cash is short; what changes is its sound and what the tap
  // leads to.
  EXPECT_EQ(ui::FindNode(kPaint + "BuyButtons/BuyForCash")->GetComponent<Button>()->clickSoundName,
            "not enough currency");
  ASSERT_TRUE(Tap(kPaint + "BuyButtons/BuyForCash"));
  UIPopup* popup = UIPopup::LastShown();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->labels.at(0)->text, "NOT ENOUGH CASH");
  EXPECT_EQ(Balance(Currency::Soft), 1799);
  EXPECT_EQ(Selected()->paintKey, "SignalRed");
}

TEST_F(PaintShopPlay, ASavedPaintThatIsNotInTheContentIsKeptAndReported) {
  // Captures before Boot, so the count covers both adding the car and the restart. The warning
  // must come once in all.
  LogCapture log;
  Boot({"Pip"}, "RetiredPaint");
  EXPECT_EQ(log.Count(LogLevel::Warning, "wears paint RetiredPaint, which is not in the content"), 1);
  ASSERT_TRUE(Tap("MenuCanvas/Safe/MainMenu/GarageButton"));
  ASSERT_TRUE(Tap(kGarage + "PaintButton"));
  // Boots and opens the shop by hand, because Open would put the car in SignalRed.
  auto* shop = FindObjectOfType<CarPaintCustomizationView>();
  EXPECT_FALSE(shop->buyButtonsShown()) << "no swatch is the car's, nothing is offered yet";
  // Leaving the shop puts the car back in its own paint, which here is not in the content, and the
  // record must come through that unchanged.
  ASSERT_TRUE(Tap(kPaint + "BackButton"));
  // Forces a save, so the check reads what the game wrote with the unknown paint still loaded.
  game.Focus(false);
  EXPECT_NE(PreferenceStore::Current().GetString("PlayerInventory", "").find("\"paintKey\":\"RetiredPaint\""),
            std::string::npos);
}

}  // namespace
}  // namespace td::test
