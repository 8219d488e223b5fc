/*
 * Checks how a view passes on the show and hide events of the framework view on the same object. A
 * recording subclass lists its handler calls, and stepping time shows when each one comes. The
 * cases cover a full show and hide, a view destroyed while its framework view lives on, and a view
 * that has no framework view at all.
 */
#include "game/shell/view.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/ui/ui_fixture.h"

namespace td::test {
namespace {

struct RecordingView : View {
  // Used unchecked by the handlers, so it must be set before the first transition.
  std::vector<std::string>* calls = nullptr;
  void OnShowStarted() override { calls->push_back("show started"); }
  void OnShowFinished() override { calls->push_back("show finished"); }
  void OnHideStarted() override { calls->push_back("hide started"); }
  void OnHideFinished() override { calls->push_back("hide finished"); }
};

using ViewBase = UIFixture;

TEST_F(ViewBase, HandlersFollowTheFrameworkViewUntilDestroyed) {
  std::vector<std::string> calls;
  Canvas* canvas = ui::CreateCanvas();
  RectTransform* node = ui::CreateStretched(canvas->gameObject(), "Career");
  RecordingView* view;
  UIView* framework;
  {
    BuildScope scope;
    framework = node->gameObject()->AddComponent<UIView>();
    // Starting hidden gives the first Show() a real transition to run.
    framework->startHidden = true;
    view = node->gameObject()->AddComponent<RecordingView>();
    view->calls = &calls;
  }
  EXPECT_EQ(view->frameworkView.get(), framework);
  // Each transition takes its time: the finish comes only once it has run.
  framework->Show();
  Seconds(0.1);
  // After 0.1 s the transition is still under way, so only its start has been reported.
  EXPECT_EQ(calls, (std::vector<std::string>{"show started"}));
  Seconds(0.4);
  EXPECT_EQ(calls, (std::vector<std::string>{"show started", "show finished"}));
  // Hiding through the view drives the framework view, which in turn calls the handlers.
  view->Hide();
  Seconds(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"show started", "show finished", "hide started"}));
  Seconds(0.4);
  EXPECT_EQ(calls, (std::vector<std::string>{"show started", "show finished", "hide started", "hide finished"}));

  calls.clear();
  Destroy(view);
  Frame();
  // The view is gone but the framework view remains; showing it must not call into the destroyed
  // object.
  framework->Show(true);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ViewBase, AViewWithoutAFrameworkViewSaysSoAndHearsNothing) {
  std::vector<std::string> calls;
  Canvas* canvas = ui::CreateCanvas();
  RectTransform* node = ui::CreateStretched(canvas->gameObject(), "Lonely");
  LogCapture log;
  // The error is raised while the component is being added, so the capture has to exist before
  // that.
  Log::SetQuiet(true);
  auto* view = node->gameObject()->AddComponent<RecordingView>();
  Log::SetQuiet(false);
  view->calls = &calls;
  EXPECT_TRUE(log.Contains(LogLevel::Error, "td::test::(anonymous namespace)::RecordingView: no UI view on Canvas/Lonely"));
  // A framework view added later is not hooked: the handlers were wired at creation.
  node->gameObject()->AddComponent<UIView>()->Hide(true);
  EXPECT_TRUE(calls.empty());
  view->Hide();  // and hiding through the view is harmless
}

}  // namespace
}  // namespace td::test
