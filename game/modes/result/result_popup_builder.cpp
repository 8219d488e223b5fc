/*
 * Builds the widgets of the result screen in code and hands the view the ones it works with
 * through its public fields. Build sizes the popup's container, puts the view on it, fills in the
 * managers, then adds the driver panels, the tally, the buttons and the Details page. The popup's
 * show and hide events are connected last, when those fields are filled. Positions are offsets
 * from the middle of the parent with y going up, so a child moves with its group. No outcome or
 * amount is worked out here: clicks and popup events are passed on to the view or the time slip.
 */
#include "game/modes/result/result_popup_builder.h"

#include <string>

#include "engine/ui/icon.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_sound.h"
#include "game/data/car_variables.h"
#include "game/data/energy_manager.h"
#include "game/data/managers.h"
#include "game/data/progress_manager.h"
#include "game/data/rewards_manager.h"
#include "game/data/wallet.h"
#include "game/modes/quick_race/quick_race_manager.h"
#include "game/modes/result/race_result_view.h"
#include "game/modes/result/time_slip_page.h"
#include "game/shell/game_icons.h"
#include "game/shell/palette.h"

namespace td {

namespace {

// Shared by the container, the background and the Details page, so the page covers the whole
// screen. Measured from the middle, the edges lie at 890 across and 490 up and down.
constexpr glm::vec2 kPopupSize{1780, 980};

// The component must sit on an object that has a RectTransform, as the lookup is used without a
// check.
RectTransform* Place(Component* c, glm::vec2 at) {
  auto* rt = c->GetComponent<RectTransform>();
  rt->anchoredPosition = at;
  return rt;
}

// The box is centred on the given point, so left-aligned text starts half a box to its left: a box
// 240 wide at x -120 starts at -240. Wrapping is turned off, so a text that needs several lines
// must turn it on again afterwards, as the note label does.
Label* Text(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 box,
            glm::vec2 at, bool bold, glm::vec4 color, TextAlign align = TextAlign::Left) {
  Label* l = ui::CreateLabel(parent, name, text, size, box, bold, color);
  l->align = align;
  l->wrap = false;
  Place(l, at);
  return l;
}

Icon* IconAt(GameObject* parent, const char* name, IconKind kind, float size, glm::vec2 at, glm::vec4 color) {
  auto* icon = ui::CreateNode(parent, name, {size, size}, at)->gameObject()->AddComponent<Icon>();
  icon->icon = GameIcon(kind);
  icon->color = color;
  return icon;
}

// The click handler is subscribed with the button itself as owner, not the view. What the handler
// captures must therefore live as long as the button does; here that is the view or the time slip,
// both on objects that hold the buttons.
template <class F>
Button* ButtonAt(GameObject* parent, const char* name, const char* caption, glm::vec2 size, glm::vec2 at,
                 glm::vec4 top, glm::vec4 bottom, F&& onClick) {
  Button* b = ui::CreateButton(parent, name, caption, size, top, bottom);
  Place(b, at);
  b->onClick.Subscribe(b->SharedFromThis<Button>(), std::forward<F>(onClick));
  return b;
}

// ---- Driver panels ----

DriverResultPanel* BuildDriverPanel(GameObject* parent, const char* name, float x, bool isPlayer) {
  // Panels are 560 wide and their centres 600 apart (-153 and 447), which leaves a gap of 40
  // between the two drivers.
  Shape* panel = ui::CreatePanel(parent, name, {560, 660}, {x, 0});
  GameObject* p = panel->gameObject();
  auto* driver = p->AddComponent<DriverResultPanel>();
  // The winner's glow: a soft green ring around the panel that fades in.
  Shape* glow = ui::CreateShape(p, "WinnerBkg", Shape::Kind::Rect, {584, 684}, palette::good);
  // The ring is 584 by 684 around a panel of 560 by 660, so it reaches 12 past each side. It
  // starts inactive, so neither driver is marked before the result is applied.
  glow->cornerRadius = 38;
  glow->thickness = 8;
  glow->softness = 6;
  glow->gameObject()->SetActive(false);
  driver->winnerBkg = glow;
  driver->glowColor = palette::good;
  driver->standardColor = palette::text;

  Shape* frame = ui::CreateShape(p, "Frame", Shape::Kind::Rect, {130, 130}, palette::raised, {-190, 240});
  frame->cornerRadius = 24;
  // The player gets a fixed star and the rival a portrait. playerImage is assigned in the rival's
  // branch alone, so code shared by both panels must allow for it being unset.
  if (isPlayer) {
    IconAt(frame->gameObject(), "Star", IconKind::Star, 80, {0, 0}, palette::cash);
  } else {
    driver->playerImage = ui::CreateNode(frame->gameObject(), "Avatar", {122, 122})->gameObject()->AddComponent<DriverPortrait>();
  }
  driver->driverNameLabel = Text(p, "DriverName", isPlayer ? "YOU" : "RIVAL", 40, {370, 50}, {90, 268}, true, palette::text);
  driver->carNameLabel = Text(p, "CarName", "", 30, {370, 40}, {90, 226}, false, palette::textDim);
  Text(p, "ScoreCaption", "CAR SCORE", 24, {200, 34}, {45, 190}, false, palette::textDim);
  driver->carScoreLabel = Text(p, "CarScore", "", 30, {150, 40}, {215, 190}, true, palette::text);

  const char* captions[] = {"RACE TIME", "FINISH SPEED", "REACTION", "0-60 MPH", "0-100 MPH", "SHIFT TIME"};
  // Pointers to the panel's own fields, so that the loop can fill them. Entry i belongs to caption
  // i: the two lists must keep the same order and length, and the loop's count of 6 must match
  // them.
  Ref<Label>* values[] = {&driver->raceTimeLabel,  &driver->finishSpeedLabel, &driver->reactionTimeLabel,
                          &driver->timeTo60Label, &driver->timeTo100Label,   &driver->shiftsTime};
  for (int i = 0; i < 6; ++i) {
    // Rows are 62 high and 72 apart, which leaves gaps of 10: y runs 95, 23, -49 and so on down to
    // -265, still inside the panel's lower edge at -330. Even rows take the raised shade and odd
    // ones the panel shade.
    const float y = 95.0f - 72.0f * static_cast<float>(i);
    Shape* row = ui::CreateShape(p, std::string("Stat") + std::to_string(i), Shape::Kind::Rect, {510, 62},
                                 i % 2 ? palette::panel : palette::raised, {0, y});
    row->cornerRadius = 14;
    Text(row->gameObject(), "Caption", captions[i], 26, {240, 40}, {-120, 0}, false, palette::textDim);
    *values[i] = Text(row->gameObject(), "Value", "", 32, {240, 44}, {120, 0}, true, palette::text, TextAlign::Right);
  }
  return driver;
}

// ---- The tally ----

BonusCashBar* BuildBar(GameObject* column, const char* name, const std::string& caption, float y, Ref<Label>* captionOut = nullptr) {
  auto* slot = ui::CreateNode(column, name, {560, 62}, {0, y});
  // The mask belongs to the slot and not to the bar, so it stays still while the bar moves and
  // cuts off whatever is outside the slot.
  slot->gameObject()->AddComponent<RectMask>();
  Shape* bar = ui::CreateShape(slot->gameObject(), "Bar", Shape::Kind::Rect, {560, 62}, palette::raised);
  bar->cornerRadius = 31;
  auto* cash = bar->gameObject()->AddComponent<BonusCashBar>();
  cash->rectTransform = bar->GetComponent<RectTransform>();
  // Must be more than the slot's width for the bar to vanish fully: centred at 600, a bar 560 wide
  // begins at 320, which is 40 past the slot's right edge at 280.
  cash->hiddenX = 600;
  Label* title = Text(bar->gameObject(), "Caption", caption, 26, {300, 40}, {-110, 0}, true, palette::textDim);
  if (captionOut) *captionOut = title;
  cash->multiplierLabel = Text(bar->gameObject(), "Multiplier", "", 30, {80, 40}, {80, 0}, true, palette::good, TextAlign::Center);
  IconAt(bar->gameObject(), "Cash", IconKind::Cash, 34, {150, 0}, palette::cash);
  cash->cashValueLabel = Text(bar->gameObject(), "CashValue", "0", 32, {110, 44}, {222, 0}, true, palette::cash, TextAlign::Right);
  // Comes last because the bar's transform, hidden position and labels have to be set before it is
  // reset.
  cash->ResetBar();
  return cash;
}

// Stacks six bars 72 apart, from y 290 down to -70, with the total, gems and experience below. An
// added bar needs the total and the boxes under it moved down.
void BuildTally(RaceResultView& view, GameObject* p) {
  auto* column = ui::CreateNode(p, "Tally", {560, 660}, {580, 30});
  GameObject* c = column->gameObject();
  view.perfectShiftsCashBar = BuildBar(c, "PerfectShiftsBar", "PERFECT SHIFTS", 290);
  view.nitroBonusCashBar = BuildBar(c, "NitroBar", "NITRO BONUS", 218);
  view.raceRewardCashBar = BuildBar(c, "RaceRewardBar", "RACE REWARD", 146);
  view.perfectStartCashBar = BuildBar(c, "PerfectStartBar", "PERFECT START", 74);
  // The one bar whose caption is handed to the view, since the name of the reward depends on the
  // race mode.
  view.raceTypeRewardCashBar = BuildBar(c, "RaceTypeRewardBar", "MODE REWARD", 2, &view.raceTypeCashBarLabel);
  view.betReturnRewardCashBar = BuildBar(c, "BetReturnBar", "BET RETURN", -70);

  Shape* total = ui::CreateShape(c, "Cash", Shape::Kind::Rect, {560, 90}, palette::backdrop, {0, -170});
  total->cornerRadius = 45;
  total->borderColor = palette::cash;
  total->borderWidth = 3;
  view.cashParent = total->gameObject();
  Text(total->gameObject(), "Caption", "TOTAL", 30, {200, 50}, {-150, 0}, true, palette::textDim);
  IconAt(total->gameObject(), "Icon", IconKind::Cash, 52, {40, 0}, palette::cash);
  view.totalCashLabel = Text(total->gameObject(), "TotalCash", "0", 52, {200, 64}, {170, 0}, true, palette::cash, TextAlign::Right);

  // Gems and experience share the column's width: two boxes of 270 at -145 and 145 span -280 to
  // 280, the same as the bars, with 20 between them.
  Shape* gems = ui::CreateShape(c, "Gems", Shape::Kind::Rect, {270, 74}, palette::backdrop, {-145, -270});
  gems->cornerRadius = 37;
  view.gemsParent = gems->gameObject();
  IconAt(gems->gameObject(), "Icon", IconKind::Gem, 44, {-80, 0}, palette::gems);
  view.gemsLabel = Text(gems->gameObject(), "GemsValue", "0", 40, {150, 50}, {40, 0}, true, palette::gems, TextAlign::Right);
  Shape* xp = ui::CreateShape(c, "Xp", Shape::Kind::Rect, {270, 74}, palette::backdrop, {145, -270});
  xp->cornerRadius = 37;
  view.xpParent = xp->gameObject();
  Text(xp->gameObject(), "Caption", "XP", 34, {70, 50}, {-80, 0}, true, palette::experience, TextAlign::Center);
  view.xpLabel = Text(xp->gameObject(), "XpValue", "0", 40, {150, 50}, {40, 0}, true, palette::experience, TextAlign::Right);
}

// ---- The buttons ----

void BuildButtons(RaceResultView& view, GameObject* p) {
  // The button sits in a parent of its own, and the view holds both: the parent can be shown or
  // hidden as a whole while the button is handled separately.
  auto* green = ui::CreateNode(p, "GreenButtonParent", {420, 120}, {640, -400});
  view.greenButtonParent = green->gameObject();
  // Capturing the view by reference is sound after this function returns: it refers to the
  // component on the popup's container, not to the parameter. The button's own caption is empty
  // because the view keeps a separate label for it.
  view.greenButton = ButtonAt(green->gameObject(), "GreenButton", "", {420, 120}, {0, 0}, palette::good,
                              palette::good * glm::vec4(0.7f, 0.7f, 0.7f, 1), [&view] { view.OnClickGreenButton(); });
  view.greenButtonLabel = Text(view.greenButton->gameObject(), "Label", "CONTINUE", 48, {380, 70}, {0, 0}, true,
                               palette::backdrop, TextAlign::Center);

  auto* red = ui::CreateNode(p, "RedButtonParent", {420, 120}, {190, -400});
  view.redButtonParent = red->gameObject();
  view.redButton = ButtonAt(red->gameObject(), "RedButton", "", {420, 120}, {0, 0}, palette::bad,
                            palette::bad * glm::vec4(0.7f, 0.7f, 0.7f, 1), [&view] { view.OnClickRedButton(); });
  // The caption is shifted to the left to leave room for the energy icon and the cost, which share
  // the button with it.
  Text(view.redButton->gameObject(), "Label", "RACE AGAIN", 40, {260, 60}, {-50, 0}, true, palette::text, TextAlign::Center);
  IconAt(view.redButton->gameObject(), "Energy", IconKind::Energy, 40, {110, 0}, palette::attention);
  view.restartEnergyText = Text(view.redButton->gameObject(), "EnergyCost", "1x", 34, {70, 50}, {165, 0}, true,
                                palette::text, TextAlign::Center);

  auto* details = ui::CreateNode(p, "DetailsButtonParent", {300, 100}, {-690, -400});
  view.detailsButtonParent = details->gameObject();
  ButtonAt(details->gameObject(), "DetailsButton", "DETAILS", {300, 100}, {0, 0}, palette::raised, palette::panel,
           [&view] { view.OpenDetails(); });

  // Lies over the green button: it spans 610 to 830 across, inside the green one's 430 to 850. The
  // two must not be offered together; this one belongs to the time while the tally plays.
  view.speedUpButton = ButtonAt(p, "SpeedUpButton", "SKIP", {220, 84}, {720, -400}, palette::raised, palette::panel,
                                [&view] { view.SpeedUpSequence(); });
}

// ---- The Details page ----

void BuildDetailsPage(RaceResultView& view, GameObject* p) {
  // A page of the full popup size, added after the other widgets so that it covers them when
  // opened.
  Shape* page = ui::CreatePanel(p, "Details", kPopupSize);
  page->color = palette::panel;
  page->colorBottom = palette::backdrop;
  GameObject* d = page->gameObject();
  auto* slip = d->AddComponent<TimeSlipPage>();
  view.timeSlipPage = slip;
  Text(d, "Title", "TIME SLIP", 44, {600, 60}, {-560, 420}, true, palette::text);
  slip->lengthLabel = Text(d, "Length", "", 26, {600, 40}, {-560, 375}, false, palette::textDim);

  Shape* paper = ui::CreateShape(d, "Slip", Shape::Kind::Rect, {680, 720}, palette::text, {-520, -20});
  paper->cornerRadius = 12;
  GameObject* s = paper->gameObject();
  const glm::vec4 ink = palette::backdrop;
  Text(s, "YouHeader", "YOU", 26, {150, 40}, {45, 320}, true, ink, TextAlign::Right);
  slip->rivalHeader = Text(s, "RivalHeader", "", 24, {210, 40}, {220, 320}, true, ink, TextAlign::Right);
  for (int i = 0; i < 9; ++i) {
    const float y = 245.0f - 66.0f * static_cast<float>(i);
    slip->slipLabels.push_back(Text(s, "Line" + std::to_string(i), "", 26, {240, 40}, {-205, y}, true, ink));
    slip->playerValues.push_back(Text(s, "You" + std::to_string(i), "", 30, {150, 40}, {45, y}, false, ink, TextAlign::Right));
    slip->opponentValues.push_back(Text(s, "Rival" + std::to_string(i), "", 30, {210, 40}, {220, y}, false, ink, TextAlign::Right));
  }
  Text(s, "Note", "Times from the launch; distances as on the strip's boards", 20, {560, 30}, {0, -320}, false,
       palette::raised, TextAlign::Center);

  Shape* plotFrame = ui::CreateShape(d, "PlotFrame", Shape::Kind::Rect, {1000, 720}, palette::backdrop, {345, -20});
  plotFrame->cornerRadius = 16;
  // The plot is 820 by 520 and set 10 below the frame's middle, so it covers -410 to 410 across
  // and -270 to 250 up. The tick positions below repeat these numbers and must change with them.
  auto* plot = ui::CreateNode(plotFrame->gameObject(), "Plot", {820, 520}, {0, -10})->gameObject()->AddComponent<SlipPlot>();
  slip->plot = plot;
  plot->playerColor = palette::nitro;
  plot->perfectColor = palette::good;
  plot->badColor = palette::bad;
  // Six ticks mark five equal steps on each axis, both ends included. The cast keeps the division
  // from being done in whole numbers, which would give 0 for every tick but the last. For i = 2, f
  // is 0.4: the time tick lands at x -82, the speed and RPM ticks at y -62.
  for (int i = 0; i <= 5; ++i) {
    const float f = static_cast<float>(i) / 5;
    slip->timeTicks.push_back(Text(plotFrame->gameObject(), "Time" + std::to_string(i), "", 22, {90, 30},
                                   {-410 + 820 * f, -300}, false, palette::textDim, TextAlign::Center));
    slip->speedTicks.push_back(Text(plotFrame->gameObject(), "Speed" + std::to_string(i), "", 22, {70, 30},
                                    {-455, -270 + 520 * f}, false, palette::textDim, TextAlign::Right));
    slip->rpmTicks.push_back(Text(plotFrame->gameObject(), "Rpm" + std::to_string(i), "", 22, {80, 30},
                                  {460, -270 + 520 * f}, false, palette::textDim, TextAlign::Left));
  }
  Text(plotFrame->gameObject(), "SpeedAxis", "MPH", 22, {80, 30}, {-455, 290}, true, palette::textDim, TextAlign::Right);
  Text(plotFrame->gameObject(), "RpmAxis", "RPM", 22, {80, 30}, {460, 290}, true, palette::textDim);
  // Legend: lines by colour and weight, shifts by shape.
  GameObject* f = plotFrame->gameObject();
  // The legend's colours must agree with those given to the plot above. The rival's key reads its
  // colour from the plot itself, as that one is left at its default.
  ui::CreateShape(f, "YouKey", Shape::Kind::Rect, {40, 8}, palette::nitro, {-390, 328})->cornerRadius = 4;
  Text(f, "YouLegend", "YOU", 22, {70, 30}, {-325, 328}, true, palette::text);
  ui::CreateShape(f, "RivalKey", Shape::Kind::Rect, {40, 8}, plot->opponentColor, {-260, 328})->cornerRadius = 4;
  Text(f, "RivalLegend", "RIVAL", 22, {90, 30}, {-185, 328}, true, palette::text);
  Text(f, "WeightLegend", "thick: speed, thin: RPM", 22, {280, 30}, {0, 328}, false, palette::textDim);
  Shape* ring = ui::CreateShape(f, "PerfectKey", Shape::Kind::Circle, {24, 24}, palette::good, {175, 328});
  ring->thickness = 6;
  Text(f, "PerfectLegend", "perfect shift", 22, {150, 30}, {265, 328}, false, palette::text);
  Text(f, "BadKey", "X", 26, {30, 30}, {360, 328}, true, palette::bad, TextAlign::Center);
  Text(f, "BadLegend", "bad", 22, {60, 30}, {405, 328}, false, palette::text);

  slip->noRaceLabel = Text(plotFrame->gameObject(), "NoRace", "No race to show", 36, {600, 60}, {0, 10}, true,
                           palette::textDim, TextAlign::Center);
  // The slip pointer is copied into the handler, because the local variable is gone by the time
  // the button is clicked.
  ButtonAt(d, "BackButton", "BACK", {300, 100}, {-690, -420}, palette::raised, palette::panel,
           [slip] { slip->Close(); });
  // Hidden once it is complete, so the screen opens on the result and not on the time slip.
  d->SetActive(false);
}

void Build(UIPopup& popup) {
  RectTransform* container = popup.container();
  container->sizeDelta = kPopupSize;
  GameObject* p = container->gameObject();
  // Leaving has to go through the view's buttons, since they are what collects the rewards;
  // closing by the back button would bypass them.
  popup.hideOnBackButton = false;

  // Larger than the popup, 2400 by 1400 against 1780 by 980, so it also dims 310 to each side and
  // 210 above and below. It is created before the background, and so lies behind it. The
  // multiplication lowers the alpha alone.
  auto* fade = ui::CreateShape(p, "FadeParent", Shape::Kind::Rect, {2400, 1400}, palette::backdrop * glm::vec4(1, 1, 1, 0.6f));
  Shape* bkg = ui::CreatePanel(p, "Background", kPopupSize);
  auto* view = p->AddComponent<RaceResultView>();
  view->popup = &popup;
  view->fadeParent = fade->gameObject();
  view->bkgImage = bkg->gameObject();
  view->quickRaceManager = Managers::FindManager<QuickRaceManager>();
  view->energyManager = Managers::FindManager<EnergyManager>();
  view->progressManager = Managers::FindManager<ProgressManager>();
  view->rewardsManager = Managers::FindManager<RewardsManager>();
  view->wallet = Managers::FindManager<Wallet>();
  // Keeps the address of the variable and not its value, so the view reads whichever car is
  // selected at the moment it looks.
  view->selectedCarForRace = &CarVariables::Instance().selectedCarForRace;
  view->winColor = palette::good;
  view->loseColor = palette::bad;

  view->raceTypeLabel = Text(p, "RaceType", "", 30, {500, 40}, {-620, 440}, true, palette::textDim);
  view->resultLabel = Text(p, "Result", "", 52, {900, 70}, {-30, 440}, true, palette::good, TextAlign::Center);
  // Between the DETAILS button and the red one.
  view->noteLabel = Text(p, "Note", "", 24, {500, 120}, {-275, -400}, true, palette::textDim, TextAlign::Center);
  // The note can be a longer sentence, so it wraps within its box of 500 by 120, unlike the other
  // labels.
  view->noteLabel->wrap = true;

  auto* drivers = ui::CreateNode(p, "Drivers", {1160, 700}, {-450, 15});
  GameObject* dr = drivers->gameObject();
  // The panels use the same two constants that the view has for the winner badge, and the badge
  // shares their parent, so its x on either constant is the centre of that driver's panel.
  auto* playerPanel = BuildDriverPanel(dr, "PlayerPanel", RaceResultView::playerWinnerPos, true);
  auto* rivalPanel = BuildDriverPanel(dr, "OpponentPanel", RaceResultView::opponentWinnerXPos, false);
  view->playerResultPanel = playerPanel;
  view->opponentResultPanel = rivalPanel;
  // The x of 0 is just a starting place between the constants. At y 345 and 64 high, the badge
  // straddles the panels' top edge at 330.
  Shape* badge = ui::CreateShape(dr, "Winner", Shape::Kind::Rect, {240, 64}, palette::cash, {0, 345});
  badge->cornerRadius = 32;
  Text(badge->gameObject(), "Label", "WINNER", 34, {220, 50}, {0, 0}, true, palette::backdrop, TextAlign::Center);
  view->winnerParent = badge->GetComponent<RectTransform>();
  // The tournament's phase strip, under the verdict.
  auto* strip = ui::CreateNode(p, "TournamentResult", {600, 60}, {-30, 385});
  auto* tournament = strip->gameObject()->AddComponent<TournamentResultPanel>();
  tournament->phaseLabel = Text(strip->gameObject(), "Phase", "", 26, {200, 40}, {-200, 0}, true, palette::textDim);
  tournament->raceLabel = Text(strip->gameObject(), "Race", "", 26, {200, 40}, {220, 0}, true, palette::textDim);
  // One circle for each of a phase's three races, in race order, at x -40, 20 and 80 between the
  // phase and race labels.
  for (int i = 0; i < 3; ++i)
    tournament->raceIndicators.push_back(ui::CreateShape(strip->gameObject(), "Race" + std::to_string(i),
                                                         Shape::Kind::Circle, {36, 36}, palette::raised,
                                                         {-40 + 60.0f * static_cast<float>(i), 0}));
  view->tournamentResultPanel = tournament;
  auto* hints = p->AddComponent<RaceResultHints>();
  // The hints share the view's pointer, so both follow the same selected car.
  hints->playerCar = view->selectedCarForRace;
  view->hints = hints;

  BuildTally(*view, p);
  BuildButtons(*view, p);
  BuildDetailsPage(*view, p);

  RaceResultView* v = view;
  // The events are tied to the view through this owner, while the handlers capture the plain
  // pointer. Capturing the owner instead would make the popup's events keep the view alive.
  auto owner = view->SharedFromThis<RaceResultView>();
  popup.OnShowStarted.Subscribe(owner, [v] { v->OnShowStarted(); });
  popup.OnShowFinished.Subscribe(owner, [v] { v->OnShowFinished(); });
  popup.OnHideFinished.Subscribe(owner, [v] { v->OnHideFinished(); });
}

}  // namespace

// Has to run before the popup is first asked for by name. It just stores Build under that name; no
// widget is made until the popup is shown.
void RegisterResultPopup() {
  // The tally's tick and the payout's chime.
  UISound::Register("General", "draw");
  UISound::Register("General", "enough currency");
  UIPopup::RegisterTemplate("ResultPopup", Build);
}

}  // namespace td
