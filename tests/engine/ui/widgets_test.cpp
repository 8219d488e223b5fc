#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/messages.h"
#include "engine/ui/ui_sound.h"
#include "engine/ui/ui_tap.h"
#include "tests/engine/ui/ui_fixture.h"

namespace td::test {
namespace {

using Widgets = UIFixture;

TEST_F(Widgets, SliderDragGivesWholeNumbersWithinItsRange) {
  Canvas* canvas = ui::CreateCanvas("Canvas");
  Slider* bet = ui::CreateSlider(canvas->gameObject(), "Bet", {1000, 40}, 1, 1500, true);
  std::vector<float> heard;
  Subscription sub = bet->onValueChanged.Subscribe([&](float v) { heard.push_back(v); });

  // From the centre 333.3 units right: 5/6 of the track, in 7 uneven steps, then past the end.
  ui::DragNode(bet->gameObject(), {1000.0f / 3.0f, 0}, 7);
  ASSERT_FALSE(heard.empty());
  for (float v : heard) {
    EXPECT_EQ(v, std::round(v));
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 1500);
  }
  EXPECT_NEAR(bet->value(), 1 + 1499.0f * 5.0f / 6.0f, 0.51f);
  ui::DragNode(bet->gameObject(), {5000, 0}, 3);
  EXPECT_EQ(bet->value(), 1500);
  EXPECT_EQ(bet->handleRect->anchorMin.x, 1.0f);
  EXPECT_EQ(bet->fillRect->anchorMax.x, 1.0f);

  // Lowering the maximum below the value clamps it on the next refresh.
  bet->maxValue = 1000;
  bet->Refresh();
  EXPECT_EQ(bet->value(), 1000);
  EXPECT_EQ(heard.back(), 1000);

  // A disabled slider does not move.
  bet->interactable = false;
  ui::DragNode(bet->gameObject(), {-5000, 0}, 3);
  EXPECT_EQ(bet->value(), 1000);
}

TEST_F(Widgets, ProgressBarClampsAndTellsItsListeners) {
  Canvas* canvas = ui::CreateCanvas("Canvas");
  ProgressBar* bar = ui::CreateProgressBar(canvas->gameObject(), "Xp", {600, 30});
  bar->maxValue = 200;
  float seen = -1;
  Subscription sub = bar->onValueChanged.Subscribe([&](ProgressBar& b) { seen = b.progress(); });
  bar->SetValue(50);
  EXPECT_FLOAT_EQ(seen, 0.25f);
  EXPECT_FLOAT_EQ(bar->fillRect->anchorMax.x, 0.25f);
  bar->SetValue(500);
  EXPECT_FLOAT_EQ(bar->progress(), 1.0f);
}

TEST(RichText, BoldTagsSplitTheTextAndUnknownTagsStayText) {
  using Spans = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(ParseRichText("Win <b>500</b> cash", true, false),
            (Spans{{"Win ", false}, {"500", true}, {" cash", false}}));
  EXPECT_EQ(ParseRichText("<i>a</i>", true, false), (Spans{{"<i>a</i>", false}}));
  EXPECT_EQ(ParseRichText("<b>a</b>", false, false), (Spans{{"<b>a</b>", false}}));
  EXPECT_EQ(ParseRichText("a</b>b", true, true), (Spans{{"a", true}, {"b", true}}));
}

TEST_F(Widgets, LabelCountsTheLinesItsTextWrapsTo) {
  Canvas* canvas = ui::CreateCanvas("Canvas");
  Label* l = ui::CreateLabel(canvas->gameObject(), "Text", "", 40, {2000, 300});
  EXPECT_EQ(l->lineCount(), 0);
  l->SetText("Have you seen that you can change the color of the car? Check it out!");
  EXPECT_EQ(l->lineCount(), 1);
  l->GetComponent<RectTransform>()->sizeDelta.x = 500;
  const int narrow = l->lineCount();
  EXPECT_GE(narrow, 3);
  l->SetText(l->text + "\nOK");
  EXPECT_EQ(l->lineCount(), narrow + 1);
  l->wrap = false;
  EXPECT_EQ(l->lineCount(), 2);

  // Bold is wider than regular, and <b> makes only its part bold.
  TextRenderer& tr = TextRenderer::Get();
  EXPECT_GT(tr.MeasureWidth("PERFECT SHIFT", 40, true), tr.MeasureWidth("PERFECT SHIFT", 40, false));
  TextStyle style;
  style.pixelSize = 40;
  const TextLayout mixed = tr.Layout("GO <b>NOW</b>", style);
  ASSERT_EQ(mixed.lines.size(), 1u);
  ASSERT_EQ(mixed.lines[0].runs.size(), 2u);
  EXPECT_TRUE(mixed.lines[0].runs[1].bold);
  EXPECT_EQ(mixed.lines[0].runs[1].text, "NOW");

  // A word made of a bold run and a regular "!" wraps as one word: the "!" never starts a line.
  style.richText = true;
  // Room for "RACE" on the first line, but not for "RACE!".
  style.wrapWidth = tr.MeasureWidth("the new mode ", 40, false) + tr.MeasureWidth("RACE", 40, true) + 1;
  const TextLayout glued = tr.Layout("the new mode <b>RACE</b>!", style);
  ASSERT_EQ(glued.lines.size(), 2u);
  EXPECT_EQ(glued.lines[1].runs.front().text, "RACE");
  EXPECT_EQ(glued.lines[1].runs.back().text, "!");
}

TEST_F(Widgets, DrawListPlacesShapesAndTextInWindowPixels) {
  ui.SetScreen({1280, 720});
  Canvas* canvas = ui::CreateCanvas("Canvas");
  Shape* panel = ui::CreatePanel(canvas->gameObject(), "Panel", {600, 300}, {300, 0});
  Label* title = ui::CreateLabel(panel->gameObject(), "Title", "GARAGE", 60, {600, 100}, true);
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;

  DrawList list;
  ui.BuildDrawList(list);
  ASSERT_EQ(list.commands.size(), 3u);  // shadow, panel, text
  const DrawCommand& body = list.commands[1];
  EXPECT_EQ(body.type, DrawCommand::Type::Rect);
  // Panel centre at canvas (1260, 540) -> window (840, 360); top-left corner 200 px left, 100 up.
  const glm::vec2 topLeft = ui::Apply(body.transform, {0, 0});
  EXPECT_NEAR(topLeft.x, 840 - 200, 1e-3f);
  EXPECT_NEAR(topLeft.y, 360 - 100, 1e-3f);
  EXPECT_NEAR(ui::Apply(body.transform, body.size).x, 840 + 200, 1e-3f);
  EXPECT_NEAR(body.color.a, ui::theme().panelTop.a * 0.5f, 1e-5f);

  const DrawCommand& text = list.commands[2];
  ASSERT_EQ(text.type, DrawCommand::Type::Image);
  ASSERT_TRUE(text.glyphs);
  EXPECT_EQ(text.bitmap, TextRenderer::Get().glyphAtlas()) << "drawn from the glyph atlas";
  // Laid out at the window's scale: 60 units are 40 px, so the glyphs are about 40 px high.
  EXPECT_GT(text.glyphs->size.y, 40);
  EXPECT_LT(text.glyphs->size.y, 60);
  ASSERT_EQ(text.glyphs->quads.size(), 6u) << "one quad per letter of GARAGE";
  int inked = 0;
  for (const GlyphRun::Quad& q : text.glyphs->quads) {
    EXPECT_GE(q.rect.x, 0);
    EXPECT_LE(q.rect.z, text.glyphs->size.x);
    for (int y = static_cast<int>(q.cell.y); y < q.cell.w; ++y)
      for (int x = static_cast<int>(q.cell.x); x < q.cell.z; ++x) inked += text.bitmap->At(x, y).a > 128;
  }
  EXPECT_GT(inked, 500);
  // The same text is not laid out again while nothing changes.
  DrawList again;
  ui.BuildDrawList(again);
  EXPECT_EQ(again.commands[2].glyphs, text.glyphs);
  title->text = "HANGAR";
  ui.BuildDrawList(again);
  EXPECT_NE(again.commands[2].glyphs, text.glyphs);

  // A hidden subtree draws nothing.
  panel->gameObject()->SetActive(false);
  ui.BuildDrawList(list);
  EXPECT_TRUE(list.commands.empty());
}

TEST_F(Widgets, ButtonClickPlaysItsSoundThroughTheHookAndMessagesReachEveryListener) {
  std::vector<std::string> played, messages;
  UISound::RegisterDefaults();
  UISound::SetPlayHook([&](const std::string& g, const std::string& n) { played.push_back(g + "/" + n); });
  Subscription sub = Messages::OnMessage().Subscribe([&](const UIMessage& m) { messages.push_back(m.name); });

  Canvas* canvas = ui::CreateCanvas("Canvas");
  Button* b = ui::CreateButton(canvas->gameObject(), "Race", "RACE", {300, 100});
  Subscription click = b->onClick.Subscribe([] { Messages::SendGameEvent("StartRace"); });
  ui::Tap("Canvas/Race");
  EXPECT_EQ(played, (std::vector<std::string>{"General/click"}));
  EXPECT_EQ(messages, (std::vector<std::string>{"StartRace"}));

  // An unknown sound is a warning, not a crash, and plays nothing.
  LogCapture log;
  Log::SetQuiet(true);
  b->clickSoundName = "nope";
  ui::Tap("Canvas/Race");
  Log::SetQuiet(false);
  EXPECT_EQ(played.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI sound not found: General/nope"));
  UISound::SetPlayHook(nullptr);
}

}  // namespace
}  // namespace td::test

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace td::test {
namespace {

TEST_F(Widgets, RectAndGraphicTweensReachTheirEndsAndDieWithTheNode) {
  Canvas* canvas = ui::CreateCanvas("Canvas");
  Shape* info = ui::CreatePanel(canvas->gameObject(), "OpponentInfo", {800, 300});
  RectTransform* rt = info->GetComponent<RectTransform>();
  TweenAnchorPosY(*rt, 650, 0.3f);
  TweenPivotX(*rt, 1.3f, 0.3f);
  TweenFade(*info, 0, 0.3f);
  Seconds(0.15);
  EXPECT_GT(rt->anchoredPosition.y, 0);
  EXPECT_LT(rt->anchoredPosition.y, 650);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 650);
  EXPECT_FLOAT_EQ(rt->pivot.x, 1.3f);
  EXPECT_FLOAT_EQ(info->color.a, 0);

  TweenSize(*rt, {100, 100}, 1.0f);
  Frame();
  EXPECT_TRUE(Tweens::IsTweening(rt));
  Ref<RectTransform> node(rt);
  Destroy(info->gameObject());
  Seconds(1.2);  // the tween ends quietly with its node instead of writing into it
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace td::test
