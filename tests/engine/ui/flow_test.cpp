/*
 * Checks the UI flow from single views up to whole screens, through fixtures that build on each
 * other. ViewFixture makes views that log their notifications, PopupFixture adds a popup template
 * and records sounds, and Flow adds a navigation graph driven by messages. A message or a back
 * action picks the graph's active node, and the node decides which views show; an open popup gets
 * the back action before the graph does. Show and hide calls take effect at once, while their
 * transitions need frames to finish.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/navigation_graph.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_tap.h"
#include "engine/ui/ui_view.h"
#include "tests/engine/ui/ui_fixture.h"

namespace td::test {
namespace {

// ---- Views ----

struct ViewFixture : UIFixture {
  // Base members are initialised before derived ones, so the canvas already exists when Flow calls
  // MakeView in its own member initialisers.
  Canvas* canvas = ui::CreateCanvas("Canvas");
  std::vector<std::string> log;

  // Adds a stretched view to the canvas and logs its four notifications. The names and startHidden
  // are set here, before the caller runs the first frame.
  UIView* MakeView(const std::string& category, const std::string& name, bool hidden = true) {
    RectTransform* rt = ui::CreateStretched(canvas->gameObject(), name);
    auto* v = rt->gameObject()->AddComponent<UIView>();
    v->viewCategory = category;
    v->viewName = name;
    v->startHidden = hidden;
    // Called when a notification arrives, so each log line shows the state the view had already
    // taken when its listeners ran.
    auto state = [v] {
      switch (v->state()) {
        case VisibilityState::Visible: return "visible";
        case VisibilityState::Showing: return "showing";
        case VisibilityState::Hiding: return "hiding";
        case VisibilityState::Hidden: return "hidden";
      }
      return "?";
    };
    // The view itself is passed as the owner of these subscriptions, so no Subscription object has
    // to be kept for them.
    v->OnShowStarted.Subscribe(v->SharedFromThis<UIView>(), [this, state, name] { log.push_back(name + " show started " + state()); });
    v->OnShowFinished.Subscribe(v->SharedFromThis<UIView>(), [this, state, name] { log.push_back(name + " show finished " + state()); });
    v->OnHideStarted.Subscribe(v->SharedFromThis<UIView>(), [this, state, name] { log.push_back(name + " hide started " + state()); });
    v->OnHideFinished.Subscribe(v->SharedFromThis<UIView>(), [this, state, name] { log.push_back(name + " hide finished " + state()); });
    return v;
  }
};

using Views = ViewFixture;

TEST_F(Views, NotificationsComeInOrderWithTheStatesBetweenThem) {
  UIView* v = MakeView("General", "Store");
  v->showTransition = {UITransition::Kind::Slide, 0.3f};
  v->hideTransition = {UITransition::Kind::Fade, 0.2f};
  Frame();
  EXPECT_TRUE(v->IsHidden());

  v->Show();
  // No frame has run since Show(): the start notification comes from inside the call, with the
  // state already set to showing.
  EXPECT_EQ(log, (std::vector<std::string>{"Store show started showing"}));
  Seconds(0.15);
  EXPECT_TRUE(v->IsShowing());
  EXPECT_EQ(log.size(), 1u);
  v->Show();  // already on its way: nothing new
  // Brings the total to 0.35 s, past the 0.3 s slide. Had the second Show() restarted it, only 0.2
  // s would have been played and the view would still be showing.
  Seconds(0.2);
  EXPECT_TRUE(v->IsVisible());
  v->Hide();
  Seconds(0.25);
  EXPECT_TRUE(v->IsHidden());
  EXPECT_EQ(log, (std::vector<std::string>{"Store show started showing", "Store show finished visible",
                                           "Store hide started hiding", "Store hide finished hidden"}));

  // Instant: both notifications inside the call. Turning round mid-transition skips the finish.
  log.clear();
  v->Show(true);
  v->Hide();
  Seconds(0.05);
  v->Show();
  Seconds(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"Store show started showing", "Store show finished visible",
                                           "Store hide started hiding", "Store show started showing",
                                           "Store show finished visible"}));
}

TEST_F(Views, ADelayHoldsATransitionStillFromRestButNotWhenItTurnsRound) {
  UIView* v = MakeView("General", "Card", false);
  // The last value is the delay, 0.3 s here. At 0.25 s the view is hiding but has not moved; at
  // 0.35 s it is 0.05 s into its 0.2 s slide.
  v->hideTransition = {UITransition::Kind::Slide, 0.2f, {0, 1}, 0.85f, 0.3f};
  v->showTransition = {UITransition::Kind::Fade, 0.2f, {0, -1}, 0.85f, 0.3f};
  Frame();
  v->Hide();
  Seconds(0.25);
  EXPECT_TRUE(v->IsHiding());
  EXPECT_EQ(v->visibility(), 1.0f) << "moved during its delay";
  EXPECT_EQ(v->TransitionMatrix({100, 100}), glm::mat3(1.0f));
  Seconds(0.1);
  EXPECT_LT(v->visibility(), 1.0f);
  // Turned round on its way out, it comes back at once, without the show's delay.
  const float left = v->visibility();
  v->Show();
  // 0.05 s is well within the show's own 0.3 s delay, so visibility could not have risen yet if
  // that delay applied when turning round.
  Seconds(0.05);
  EXPECT_GT(v->visibility(), left);
  Seconds(0.3);
  EXPECT_TRUE(v->IsVisible());
}

TEST_F(Views, TransitionsRunWhileTheGameIsPaused) {
  UIView* v = MakeView("General", "Pause");
  Frame();
  Time::SetTimeScale(0);
  v->Show();
  // Game time stands still at scale 0, so the view can only become visible if its transition runs
  // on unscaled time.
  Seconds(0.5);
  EXPECT_TRUE(v->IsVisible());
  Time::SetTimeScale(1);
}

TEST_F(Views, HiddenOrLeavingViewsNeitherDrawNorTakeTaps) {
  UIView* v = MakeView("General", "Menu");
  Button* b = ui::CreateButton(v->gameObject(), "Play", "PLAY", {300, 100});
  int clicks = 0;
  Subscription s = b->onClick.Subscribe([&] { ++clicks; });
  Frame();
  DrawList list;
  ui.BuildDrawList(list);
  EXPECT_TRUE(list.commands.empty());
  EXPECT_FALSE(ui::Tap("Canvas/Menu/Play"));
  v->Show(true);
  EXPECT_TRUE(ui::Tap("Canvas/Menu/Play"));
  v->Hide();
  Frame();
  // The result is ignored because only the click count matters: the button of a leaving view must
  // not fire.
  ui::Tap("Canvas/Menu/Play");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Views, RegistryAndListenerFindViewsByCategoryAndName) {
  UIView* bar = MakeView("General", "TopBar");
  UIView* store = MakeView("Menu-Store", "MainStore");
  auto* listener = ui::CreateNode(canvas->gameObject(), "Listener")->gameObject()->AddComponent<UIViewListener>();
  std::vector<std::string> shown;
  Subscription s = listener->onViewShown.Subscribe([&](UIView& v) { shown.push_back(v.viewName); });
  Frame();
  EXPECT_EQ(UIView::FindView("General", "TopBar"), bar);
  EXPECT_EQ(UIView::FindView("Menu-Store", "MainStore"), store);
  // Both parts must match: the name exists, but in another category.
  EXPECT_EQ(UIView::FindView("General", "MainStore"), nullptr);
  // A path may be a bare view name. The navigation graph below uses that form for "MainMenu" next
  // to "General/TopBar".
  EXPECT_EQ(UIView::FindViewByPath("MainStore"), store);
  store->Show();
  bar->Show(true);
  // No frame has run since the two calls, so the listener hears of a view when its show begins,
  // not when its transition ends.
  EXPECT_EQ(shown, (std::vector<std::string>{"MainStore", "TopBar"}));
  Destroy(store->gameObject());
  Frame();
  EXPECT_EQ(UIView::FindView("Menu-Store", "MainStore"), nullptr);
}

// ---- Popups ----

struct PopupFixture : ViewFixture {
  std::vector<std::string> played;
  PopupFixture() {
    UISound::RegisterDefaults();
    // The hook captures this fixture, so it must not outlive it; the destructor clears it.
    UISound::SetPlayHook([this](const std::string& g, const std::string& n) { played.push_back(g + "/" + n); });
    // The builder runs for each popup requested. The order in which it fills labels, images and
    // buttons fixes the slot numbers that the setters use: label 0 is Name, button 0 is Left and
    // button 1 is Right.
    UIPopup::RegisterTemplate("Decision", [](UIPopup& p) {
      GameObject* c = p.container()->gameObject();
      for (const char* n : {"Name", "Title", "Text"})
        p.labels.emplace_back(ui::CreateLabel(c, n, std::string("template ") + n, 40, {800, 60}));
      p.images.emplace_back(ui::CreateImage(c, "Portrait", {200, 200}));
      Button* left = ui::CreateButton(c, "Left", "LEFT", {300, 100});
      left->GetComponent<RectTransform>()->anchoredPosition = {-200, -200};
      Button* right = ui::CreateButton(c, "Right", "RIGHT", {300, 100});
      right->GetComponent<RectTransform>()->anchoredPosition = {200, -200};
      p.buttons.emplace_back(left);
      p.buttons.emplace_back(right);
    });
  }
  ~PopupFixture() override { UISound::SetPlayHook(nullptr); }
};

using Popups = PopupFixture;

TEST_F(Popups, EachRequestBuildsAFreshPopupWhoseSlotsAreSetInOrder) {
  UIPopup* first = UIPopup::GetPopup("Decision");
  ASSERT_NE(first, nullptr);
  first->SetLabelsTexts({"PARKER", "MECHANIC"});
  first->SetButtonsLabels({"Go to BET RACE", "OK"});
  EXPECT_EQ(first->labels[0]->text, "PARKER");
  EXPECT_EQ(first->labels[1]->text, "MECHANIC");
  EXPECT_EQ(first->labels[2]->text, "template Text");  // beyond the list: the template's
  EXPECT_EQ(first->buttons[1]->GetComponentInChildren<Label>()->text, "OK");

  UIPopup* second = UIPopup::GetPopup("Decision");
  EXPECT_NE(second, first);
  // The texts set on the first popup did not reach the template or this one.
  EXPECT_EQ(second->labels[0]->text, "template Name");

  auto pixel = std::make_shared<Bitmap>();
  first->SetImagesSprites({Sprite{pixel}});
  EXPECT_EQ(first->images[0]->sprite.bitmap, pixel);

  LogCapture capture;
  // Quiet mode does not keep the expected error from the capture, which is checked below.
  Log::SetQuiet(true);
  EXPECT_EQ(UIPopup::GetPopup("NoSuchPopup"), nullptr);
  Log::SetQuiet(false);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Popup template not found: NoSuchPopup"));
}

TEST_F(Popups, ButtonsRunTheirCallbacksOrHideThePopupWhichThenNotifiesAndGoesAway) {
  UIPopup* p = UIPopup::GetPopup("Decision");
  std::vector<std::string> calls;
  // One callback for two buttons: Left gets it, while Right has none and falls back to hiding the
  // popup.
  p->SetButtonsCallbacks({[&] { calls.push_back("left"); }});
  p->showSound = {"Example Alerts", "Game Notification 1"};
  int hidden = 0;
  p->OnHideFinished.Subscribe(p->SharedFromThis<UIPopup>(), [&] { ++hidden; });
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  p->Show();
  // The sound plays when the show begins, before any frame.
  EXPECT_EQ(played, (std::vector<std::string>{"Example Alerts/Game Notification 1"}));
  EXPECT_TRUE(UIPopup::AnyPopupVisible());
  EXPECT_EQ(UIPopup::LastShown(), p);
  Seconds(0.4);
  ASSERT_TRUE(p->IsVisible());

  EXPECT_TRUE(ui::Tap("PopupCanvas/Decision/Container/Left"));
  EXPECT_EQ(calls, (std::vector<std::string>{"left"}));
  EXPECT_TRUE(p->IsVisible());
  // Reads as false once the popup is gone, which p cannot tell. After the hide has finished, p
  // must not be used.
  Ref<UIPopup> ref(p);
  EXPECT_TRUE(ui::Tap("PopupCanvas/Decision/Container/Right"));  // no callback: it hides
  EXPECT_TRUE(p->IsHiding());
  // A popup that is hiding no longer counts as visible, although its transition has still to run.
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  Seconds(0.4);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(ref);
}

TEST_F(Popups, TheDimmedBackgroundCoversTheScreenAndTheLastShownIsOnTop) {
  Button* menuButton = ui::CreateButton(canvas->gameObject(), "Garage", "GARAGE", {300, 100});
  int clicks = 0;
  Subscription s = menuButton->onClick.Subscribe([&] { ++clicks; });
  UIPopup* a = UIPopup::GetPopup("Decision");
  a->Show(true);
  // The button sits on another canvas and is not under the popup's own buttons, yet the
  // full-screen background takes the tap.
  EXPECT_FALSE(ui::Tap("Canvas/Garage"));
  EXPECT_EQ(clicks, 0);

  UIPopup* b = UIPopup::GetPopup("Decision");
  b->Show(true);
  EXPECT_EQ(UIPopup::LastShown(), b);
  // Hides only the popup shown last, at once, so the one below becomes the last shown without a
  // frame in between.
  UIPopup::HideLastShown(true);
  EXPECT_EQ(UIPopup::LastShown(), a);
  UIPopup::HideLastShown(true);
  EXPECT_FALSE(UIPopup::AnyPopupVisible());
  Frame();
  EXPECT_TRUE(ui::Tap("Canvas/Garage"));
  EXPECT_EQ(clicks, 1);
}

// ---- Back action and navigation ----

const char* kGraph = R"({
  "name": "MainMenu", "startNode": "MainMenu",
  "nodes": [
    {"name": "MainMenu", "show": ["General/TopBar", "MainMenu"]},
    {"name": "Career", "show": ["General/TopBar", "Career"]},
    {"name": "CareerDetails", "show": ["CareerDetails"], "hide": ["General/TopBar"]},
    {"name": "Race", "show": []}
  ],
  "transitions": [
    {"message": "ShowMainMenu", "to": "MainMenu"},
    {"message": "ShowCareer", "to": "Career"},
    {"message": "ShowCareerDetails", "from": "Career", "to": "CareerDetails"}
  ],
  "sceneLoads": [{"message": "StartRace", "scene": "Gameplay"}, {"message": "EndRace", "scene": 1}]
})";

struct Flow : PopupFixture {
  UIView* topBar = MakeView("General", "TopBar");
  UIView* mainMenu = MakeView("Menus", "MainMenu");
  UIView* career = MakeView("Menus", "Career");
  UIView* details = MakeView("Menus", "CareerDetails");
  NavigationController* nav = nullptr;
  std::vector<std::string> messages;
  // Declared after the list it writes to. Members are destroyed in reverse order, so the
  // subscription ends before the list does.
  Subscription sub = Messages::OnMessage().Subscribe([this](const UIMessage& m) { messages.push_back(m.name); });

  // The views already exist and the graph is assigned before the first frame, in which the
  // controller enters the start node and shows its views.
  Flow() {
    std::string error;
    auto graph = NavigationGraph::FromJson(kGraph, &error);
    EXPECT_TRUE(graph) << error;
    nav = ui::CreateNode(canvas->gameObject(), "Navigation")->gameObject()->AddComponent<NavigationController>();
    nav->graph = *graph;
    Frame();
  }
  // Lists views that are visible or on their way in, so tests can compare right after a message
  // without waiting for transitions. The order is that of the array, not the order of showing.
  std::string Shown() {
    std::string s;
    for (UIView* v : {topBar, mainMenu, career, details})
      if (!v->IsHidden() && !v->IsHiding()) s += (s.empty() ? "" : " ") + v->viewName;
    return s;
  }
};

TEST_F(Flow, MessagesDriveTheViewsThroughTheGraph) {
  EXPECT_EQ(nav->activeNode(), "MainMenu");
  EXPECT_EQ(Shown(), "TopBar MainMenu");
  // Details are reachable from the career only.
  Messages::SendGameEvent("ShowCareerDetails");
  // The transition names Career as its "from" node, so in MainMenu the message changes nothing.
  // Transitions without "from" are not bound to a node.
  EXPECT_EQ(nav->activeNode(), "MainMenu");
  Messages::SendGameEvent("ShowCareer");
  EXPECT_EQ(Shown(), "TopBar Career");
  EXPECT_TRUE(topBar->IsVisible());  // shown by both nodes: never hidden in between
  Messages::SendGameEvent("ShowCareerDetails");
  // Career goes because the new node does not list it, and TopBar because the node's "hide" names
  // it.
  EXPECT_EQ(Shown(), "CareerDetails");
  // Back retraces the way.
  BackButton::Execute();
  EXPECT_EQ(Shown(), "TopBar Career");
  BackButton::Execute();
  EXPECT_EQ(Shown(), "TopBar MainMenu");
  BackButton::Execute();  // no history left: only the message
  EXPECT_EQ(Shown(), "TopBar MainMenu");
  // Each back action sends the message, also the last one, which found no history to go back
  // through.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "Back"), 3);
}

TEST_F(Flow, BackClosesTheTopPopupUnlessItBlocks) {
  Messages::SendGameEvent("ShowCareer");
  UIPopup* lower = UIPopup::GetPopup("Decision");
  lower->Show(true);
  UIPopup* top = UIPopup::GetPopup("Decision");
  top->blockBackButton = true;
  top->Show(true);
  // Drops the message that led to Career, so that only what the back actions send is compared.
  messages.clear();

  BackButton::Execute();
  EXPECT_TRUE(top->IsVisible());
  EXPECT_TRUE(lower->IsVisible());
  // A blocking popup swallows the back action whole: nothing closes, not even the popup beneath,
  // and no message goes out.
  EXPECT_TRUE(messages.empty());

  top->blockBackButton = false;
  Input::Get().PressKey(Key::Escape);  // Escape is the Android back button
  Frame();
  Input::Get().ReleaseKey(Key::Escape);
  EXPECT_TRUE(top->IsHiding());
  EXPECT_TRUE(lower->IsVisible());
  // The key press does the same as Execute() once a frame has read the input. The message is sent
  // even though the popup used up the action and the graph stayed where it was.
  EXPECT_EQ(messages, (std::vector<std::string>{"Back"}));
  EXPECT_EQ(nav->activeNode(), "Career");  // the views stay while a popup takes the back

  BackButton::Execute();
  EXPECT_TRUE(lower->IsHiding());
  EXPECT_EQ(nav->activeNode(), "Career");
  // Both popups are now hidden or leaving, so this back action reaches the graph and returns from
  // Career to MainMenu.
  BackButton::Execute();
  EXPECT_EQ(nav->activeNode(), "MainMenu");
}

TEST_F(Flow, StartRaceAndEndRaceLoadTheirScenesOnce) {
  int menuBuilds = 0, raceBuilds = 0;
  // The number is the build index. The graph's EndRace entry names scene 1, which is this one,
  // while StartRace finds its scene by name.
  engine.scenes.Register("Menus", 1, [&](Scene&) { ++menuBuilds; });
  engine.scenes.Register("Gameplay", 2, [&](Scene&) { ++raceBuilds; });
  Messages::SendGameEvent("StartRace");
  // The scene is checked only after a frame, since the message asks for the load and the frame
  // carries it out.
  Frame();
  ASSERT_EQ(engine.scenes.GetActiveScene()->name, "Gameplay");
  EXPECT_EQ(raceBuilds, 1);
  // At "GO!" the race sends the message again: the race scene is not reloaded.
  Messages::SendGameEvent("StartRace");
  Frame();
  EXPECT_EQ(raceBuilds, 1);
  Messages::SendGameEvent("EndRace");
  Frame();
  EXPECT_EQ(engine.scenes.GetActiveScene()->name, "Menus");
  EXPECT_EQ(menuBuilds, 1);
}

TEST(NavigationData, ErrorsNameThePlace) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Each error starts with the path of the offending element, with $ for the root and list
  // positions counted from 0. A transition to an unknown node is reported at the transition, not
  // at the node list.
  const Case cases[] = {
      {"[1]", "$: not a JSON object"},
      {R"({"nodes": []})", "$.name: missing"},
      {R"({"name": "G", "nodes": [{"name": "A", "show": [3]}]})", "$.nodes[0].show[0]: expected a view name"},
      {R"({"name": "G", "nodes": [{"name": "A"}], "transitions": [{"message": "M", "to": "B"}]})",
       "$.transitions[0]: names a node the graph does not have"},
      {R"({"name": "G", "sceneLoads": [{"message": "M", "scene": true}]})",
       "$.sceneLoads[0].scene: expected a scene name or build index"},
      {R"({"name": "G", "startNode": "X"})", "$.startNode: the graph has no node X"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(NavigationGraph::FromJson(c.json, &error)) << c.json;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace td::test
