/*
 * Builds a small scene with the race HUD and a director component that sets it to one named moment
 * of a race. BuildHudPreviewScene creates the camera, matches its background to the fog and gives
 * the director its moment and HUD. Start then shows the HUD and runs Direct, which writes dial,
 * progress and message values straight into the widgets and plays the effect that belongs to the
 * moment. Direct raises staged at its end, and Update reads it to keep the one lasting effect
 * going.
 */
#include "game/race/hud/hud_preview.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/ui/messages.h"
#include "game/race/hud/driving_messages.h"
#include "game/race/hud/race_hud_builder.h"
#include "game/race/hud/scenery_loader.h"

namespace td {

namespace {

// Puts the HUD into one moment of a race, as the race flow and the cars would, once the HUD is up.
class HudPreviewDirector : public Component {
 public:
  // Start uses both fields without a check, so they have to be set after AddComponent returns and
  // before Start runs.
  RaceHud hud;
  std::string moment;

  void Start() override {
    // The loading moment never asks for the HUD, because Direct fills only the loading screen for
    // it.
    if (moment != "loading") Messages::SendGameEvent("ShowHUD");
    StartRoutine(Direct());
  }
  // Every frame: the moments that last (the rollover warning buzzes each frame).
  void Update() override {
    // Waits for staged, so the edges do not pulse before the dial has been set to the rollover
    // values.
    if (moment == "warning" && staged) hud.rolloverWarningFeedback->Play();
  }

 private:
  // A routine: the common resting state first, then either the loading screen and out, or a wait
  // followed by one branch for the moment.
  Routine Direct() {
    Tachometer* tach = hud.tachometer.get();
    tach->UpdateGear(0);
    tach->UpdateSpeed(0);
    tach->UpdateRPM(800);
    hud.opponentProgress->Initialize(HexColor("#F2C230"));
    hud.playerProgress->Initialize(HexColor("#C8202E"));
    if (moment == "loading") {
      LoadingView* view = hud.loadingView.get();
      view->SetView("TOURNAMENT");
      view->playerPanel->HideIndicators();
      view->opponentPanel->HideIndicators();
      view->playerPanel->SetIndicator(0, true);
      view->playerPanel->SetIndicator(1, false);
      view->opponentPanel->SetIndicator(0, false);
      view->opponentPanel->SetIndicator(1, true);
      view->playerPanel->SetPlayer("You", "Vortex GT", 512);
      view->opponentPanel->SetPlayer("Dizzy Dana", "Nimbus R", 538);
      co_return;
    }
    // The values go in after a pause on real time, so the HUD has had 0.6 s to come in.
    co_await WaitForSecondsRealtime(0.6f);
    // The arguments cross over on purpose: the marker in opponentProgress is the player's car, and
    // the one in playerProgress the rival's.
    auto progress = [&](float you, float rival) {
      hud.opponentProgress->UpdateProgress(you);
      hud.playerProgress->UpdateProgress(rival);
    };
    auto drive = [&](int gear, int rpm, int speed, float nitro) {
      tach->UpdateGear(gear);
      tach->UpdateRPM(rpm);
      tach->UpdateSpeed(speed);
      hud.nitroBar->UpdateNitro(nitro);
    };
    if (moment == "countdown") {
      hud.preGameTimer->SetText("2");
    } else if (moment == "early") {
      // The sentence is far longer than the countdown's single digit and shares its label, hence
      // the small font.
      hud.preGameTimer->fontSize = 40;
      hud.preGameTimer->color = ToneColor(MessageTone::Warning);
      hud.preGameTimer->SetText("Too early! One more and you are disqualified");
    } else if (moment == "launch") {
      hud.preGameTimeFrame->SetActive(false);
      drive(1, 3900, 18, 1);
      progress(0.02f, 0.01f);
      hud.reactionTimer->color = ToneColor(MessageTone::Good);
      hud.reactionTimer->SetText("Reaction time: 0.312");
      hud.startFeedback->Play();
    } else if (moment == "perfect" || moment == "shift") {
      hud.preGameTimeFrame->SetActive(false);
      // Both moments start in second gear at 6300 RPM and change 0.1 s later. "perfect" ends in
      // third at 3600 RPM, "shift" ends back in second at 6500 RPM.
      drive(2, 6300, 64, 0.8f);
      progress(0.3f, 0.27f);
      co_await WaitForSecondsRealtime(0.1f);
      tach->UpdateGear(3);
      tach->UpdateRPM(moment == "perfect" ? 3600 : 6500);
      hud.reactionTimer->color = ToneColor(moment == "perfect" ? MessageTone::Good : MessageTone::Hint);
      hud.reactionTimer->SetText(moment == "perfect" ? "Perfect Shift" : "Shift now!");
      if (moment == "perfect") hud.perfectChangeGearFeedback->Play();
      if (moment == "shift") tach->UpdateGear(2);
    } else if (moment == "nitro") {
      hud.preGameTimeFrame->SetActive(false);
      drive(4, 5200, 121, 0.45f);
      progress(0.62f, 0.55f);
      hud.startNitroFeedback->Play();
    } else if (moment == "warning" || moment == "rollover") {
      hud.preGameTimeFrame->SetActive(false);
      drive(2, 8000, 58, 0.7f);
      progress(0.2f, 0.24f);
      if (moment == "rollover") hud.flipFeedback->Play();
    } else if (moment == "pause") {
      hud.preGameTimeFrame->SetActive(false);
      drive(3, 4100, 77, 0.7f);
      progress(0.35f, 0.33f);
      Messages::SendGameEvent("Pause");
    } else if (moment == "win" || moment == "lose") {
      hud.preGameTimeFrame->SetActive(false);
      // Nitro 0 also hides the glow marker of the gauge, which shows only above zero.
      drive(6, 7200, 148, 0);
      progress(1, moment == "win" ? 0.93f : 1.0f);
      hud.finishFeedback->Play();
      hud.resultView->SetWinner(moment == "win");
      Messages::SendGameEvent("Finish");
    } else {
      Log::Warning("HUD preview: no moment \"" + moment + "\"");
    }
    staged = true;
  }
  // Set once a moment's values are in; the loading moment returns before that and leaves it false.
  bool staged = false;
};

}  // namespace

// Keep in step with the branches of Direct: a name without a branch only logs a warning there.
const char* const kHudPreviewMoments =
    "loading, countdown, early, launch, shift, perfect, nitro, warning, rollover, pause, win, lose";

void BuildHudPreviewScene(Scene& scene, const std::string& moment) {
  const bool night = moment == "nitro" || moment == "rollover";
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  // Background and fog take the same colour, so the empty view behind the HUD looks like the
  // race's distance.
  camera->backgroundColor = SceneryLoader::FogColor(night);
  RenderSettings::Of(scene).fogColor = SceneryLoader::FogColor(night);

  auto* director = GameObject::Create("HudPreview")->AddComponent<HudPreviewDirector>();
  director->moment = moment;
  director->hud = BuildRaceHud();
}

}  // namespace td
