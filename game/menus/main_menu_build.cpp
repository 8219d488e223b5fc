/*
 * Builds the main menu's widgets in code under a hidden view from CreateMenuView and wires what
 * each tap does. The race button goes through the first car offer and then its
 * ShowViewEventSender, the garage and shop buttons send game events, and the how-to button opens a
 * popup. The race and garage messages are read from MenuContent::Current() during the build, so
 * the content has to be set before it. The garage button and its padlock are handed to
 * MainMenuView, which sets their state when the menu shows.
 */
#include <tuple>

#include "engine/ui/messages.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_view.h"
#include "game/garage/car_market_view_builder.h"
#include "game/garage/first_car_offer.h"
#include "game/menus/main_menu_view.h"
#include "game/menus/menu_builders.h"
#include "game/menus/menu_content.h"
#include "game/menus/show_view_event_sender.h"
#include "game/shell/game_theme.h"
#include "game/shell/menu_widgets.h"

namespace td {

using ui::theme;
using widgets::Caption;
using widgets::Place;

ShowViewEventSender* BuildMainMenu(GameObject* parent) {
  UIView* view = CreateMenuView(parent, "MainMenu");
  GameObject* v = view->gameObject();
  auto* menu = v->AddComponent<MainMenuView>();

  // The game's name, large, left of the middle; the actions sit bottom right under the thumb.
  RectTransform* logo = ui::CreateNode(v, "Logo", {900, 260});
  Place(logo, {0.5f, 0.5f}, {-300, 80});
  Caption(logo->gameObject(), "Name", "TARMAC <b>DASH</b>", 120, {900, 150}, {0, 40}, false, theme().text,
          TextAlign::Center)
      ->wrap = false;
  Shape* stripe = ui::CreateShape(logo->gameObject(), "Stripe", Shape::Kind::Rect, {420, 10}, theme().accent, {0, -50});
  // Half the height of 10, which rounds both ends of the stripe fully.
  stripe->cornerRadius = 5;
  Caption(logo->gameObject(), "Tagline", "ONE STRIP. ONE RIVAL. PERFECT SHIFTS.", 32, {900, 50}, {0, -100}, true,
          palette::textDim, TextAlign::Center);

  Button* race = ui::CreateButton(v, "RaceButton", "RACE", {460, 150}, theme().accent, theme().accentDark);
  Place(race, {1, 0}, {-300, 200});
  // The caption is a child Label made by CreateButton, so its size is changed through the child.
  race->GetComponentInChildren<Label>()->fontSize = 64;
  race->gameObject()->AddComponent<ShineEffect>()->Play();
  // Through the top bar, which keeps a second tap from switching twice.
  auto* sender = race->gameObject()->AddComponent<ShowViewEventSender>();
  sender->viewCategory = "Menu";
  sender->viewName = "RaceTypeSelection";
  sender->eventName = MenuContent::Current().raceButtonEvent;
  // A player with no car is offered the first one on the way, and goes on once it is bought.
  race->onClick.Subscribe(race->SharedFromThis<Button>(), [sender = Ref<ShowViewEventSender>(sender)] {
    // Keeps a Ref of its own, since the offer may call it well after this tap; if the sender is
    // gone by then, nothing is sent.
    const auto go = [sender] {
      if (ShowViewEventSender* s = sender.get()) s->SendEvent();
    };
    // True means the offer has taken over and go is left to it. Calling go here as well would
    // leave the menu before the purchase.
    if (!OfferFirstCarIfNeeded(go)) go();
  });

  Button* garage = ui::CreateButton(v, "GarageButton", "GARAGE", {340, 110}, theme().blue, theme().blueDark);
  Place(garage, {1, 0}, {-720, 180});
  Icon* lock = widgets::AddIcon(garage->gameObject(), "Padlock", IconKind::Lock, 40, theme().text, {-128, 0});
  // The inset of 60 keeps the caption clear of the padlock, a 40 wide icon whose place is 128 left
  // of the middle.
  garage->GetComponentInChildren<Label>()->GetComponent<RectTransform>()->Stretch({60, 0, 12, 0});
  // Copied into the handler, so a tap does not depend on the menu content still being the one used
  // for the build.
  const std::string garageEvent = MenuContent::Current().garageButtonEvent;
  garage->onClick.Subscribe(garage->SharedFromThis<Button>(), [garageEvent] { Messages::SendGameEvent(garageEvent); });
  // The garage's shops: the upgrades of the car selected and the market of new cars.
  for (auto [name, caption, event, at, width] :
       {std::tuple{"UpgradeButton", "UPGRADE", kShowUpgradeEvent, glm::vec2{-720, 320}, 340.0f},
        std::tuple{"CarMarketButton", "CAR MARKET", kShowCarMarketEvent, glm::vec2{-1130, 180}, 400.0f}}) {
    Button* shop = ui::CreateButton(v, name, caption, {width, 110}, theme().blue, theme().blueDark);
    // UPGRADE has the garage button's x of -720 and its width of 340, and stands 140 higher (320
    // against 180). Both are 110 tall, which leaves 30 between them.
    Place(shop, {1, 0}, at);
    // The handler owns its string, because it runs long after the loop's tuple is gone.
    shop->onClick.Subscribe(shop->SharedFromThis<Button>(), [message = std::string(event)] { Messages::SendGameEvent(message); });
  }
  Button* howTo = ui::CreateButton(v, "HowToDriveButton", "HOW TO DRIVE", {340, 90}, theme().blue, theme().blueDark);
  Place(howTo, {0, 0}, {250, 120});
  howTo->onClick.Subscribe(howTo->SharedFromThis<Button>(), [] { MainMenuView::ShowTutorialPopup(); });
  // From here on the view decides whether the garage can be tapped and whether the padlock shows;
  // the builder itself sets neither.
  menu->garageButton = Ref<Button>(garage);
  menu->garageLock = Ref<GameObject>(lock->gameObject());
  return sender;
}

}  // namespace td
