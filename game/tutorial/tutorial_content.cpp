// Reading the tutorial's parts and steps from content/tutorial/tutorial.json.
#include <map>

#include "game/data/car_catalogue.h"
#include "game/data/content_reader.h"
#include "game/tutorial/tutorial_manager.h"

namespace td {

namespace {

// Matches the node's text exactly against the table and returns its value. On a miss the message
// lists the accepted names, which the map yields in sorted order: "onEnter" as a pause setting is
// reported as not one of DoNotPause, OnEnter, OnExecute.
template <class E>
E EnumOf(const ContentNode& node, const std::map<std::string, E>& names) {
  const std::string text = node.AsString();
  const auto it = names.find(text);
  if (it == names.end()) {
    std::string known;
    for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + name;
    // Fail has to leave by throwing, because the return below would otherwise dereference the end
    // iterator.
    node.Fail("\"" + text + "\" is not one of " + known);
  }
  return it->second;
}

// The strings are the content's own spelling, so a new popup kind needs an entry here before a
// step can use it. "NONE" gives the same value as leaving popupKey out.
TutorialPopup PopupOf(const ContentNode& node) {
  return EnumOf<TutorialPopup>(node, {{"Tutorial_1_oneButton", TutorialPopup::OneButton},
                                      {"Tutorial_2_circle", TutorialPopup::Circle},
                                      {"Tutorial_3_tapToContinue", TutorialPopup::TapToContinue},
                                      {"Tutorial_GDPR", TutorialPopup::GDPR},
                                      {"NONE", TutorialPopup::None},
                                      {"Tutorial_HowToDrive", TutorialPopup::HowToDrive}});
}

// Picks the class that decides how the step enters and shows its popup; ReadStep then fills the
// same fields whatever the kind. A missing kind means a plain step, so the failure at the end is
// reached only when the key is present.
std::unique_ptr<TutorialStep> MakeStep(const ContentNode& node) {
  const std::string kind = node.String("kind", "step");
  if (kind == "step") return std::make_unique<TutorialStep>();
  if (kind == "gdpr") return std::make_unique<TutorialStepGDPR>();
  if (kind == "restartDecision") return std::make_unique<TutorialStepRestartDecision>();
  if (kind == "backButton") return std::make_unique<TutorialStepTrigeredByBackButton>();
  node.At("kind").Fail("must be \"step\", \"gdpr\", \"restartDecision\" or \"backButton\", not \"" + kind + "\"");
}

std::unique_ptr<TutorialStep> ReadStep(const ContentNode& node) {
  // A new step field must be added to this list as well as read below. customNextStep is listed
  // although it is not read here: Load resolves it once all steps of the part exist.
  node.ExpectOnly({"name", "kind", "note", "popupKey", "popupText", "customButtonText", "pauseGameBehaviour",
                   "pauseTransition", "executionDelay", "waitForTriggerToExecute", "waitForTriggerToEnter",
                   "character", "canBeRepeated", "customNextStep", "customPopupKey", "blockAllButtonsOnEnter",
                   "doNotTriggerNextStepOnExit", "playSoundOnEnter", "showHand", "handHorizontalMove"});
  auto step = MakeStep(node);
  step->name = node.String("name");
  step->note = node.Has("note") ? node.At("note").json().get<std::string>() : "";
  // With None here, ExecuteStep shows no popup even if customPopupKey names a template: the custom
  // key replaces the template but does not switch the popup on.
  step->popupKey = node.Has("popupKey") ? PopupOf(node.At("popupKey")) : TutorialPopup::None;
  step->popupText = node.Has("popupText") ? node.String("popupText") : "";
  step->customButtonText = node.Has("customButtonText") ? node.String("customButtonText") : "";
  if (node.Has("pauseGameBehaviour"))
    step->pauseGameBehaviour = EnumOf<PauseGameBehaviour>(
        node.At("pauseGameBehaviour"), {{"DoNotPause", PauseGameBehaviour::DoNotPause},
                                        {"OnEnter", PauseGameBehaviour::OnEnter},
                                        {"OnExecute", PauseGameBehaviour::OnExecute}});
  if (node.Has("pauseTransition"))
    step->pauseTransition = EnumOf<PauseTransition>(
        node.At("pauseTransition"), {{"Immediate", PauseTransition::Immediate}, {"Smooth", PauseTransition::Smooth}});
  // With 0 the step executes within the call that enters it; a larger value goes through a
  // real-time wait.
  step->executionDelay = node.Int("executionDelay", 0);
  if (step->executionDelay < 0) node.At("executionDelay").Fail("must be at least 0");
  step->waitForTriggerToExecute = node.Bool("waitForTriggerToExecute", false);
  step->waitForTriggerToEnter = node.Bool("waitForTriggerToEnter", false);
  if (node.Has("character")) {
    const std::string who = node.String("character");
    step->character = PopupCharacter::Find(who);
    if (!step->character) node.At("character").Fail("no character is named \"" + who + "\"");
    // A plain step looks its picture up by popup kind when the popup is shown, so a character
    // without one for this kind is refused at load. A step without a popup may name any character.
    if (step->popupKey != TutorialPopup::None) {
      bool appears = false;
      for (const auto& appearance : step->character->panelAppearances) appears |= appearance.kind == step->popupKey;
      if (!appears) node.At("popupKey").Fail(who + " has no picture for this popup");
    }
  }
  step->canBeRepeated = node.Bool("canBeRepeated", false);
  step->customPopupKey = node.Has("customPopupKey") ? node.String("customPopupKey") : "";
  step->blockAllButtonsOnEnter = node.Bool("blockAllButtonsOnEnter", false);
  step->doNotTriggerNextStepOnExit = node.Bool("doNotTriggerNextStepOnExit", false);
  step->playSoundOnEnter = node.Bool("playSoundOnEnter", false);
  step->showHand = node.Bool("showHand", false);
  step->handHorizontalMove = node.Bool("handHorizontalMove", false);
  return step;
}

}  // namespace

// Builds the manager in one pass over the parts and throws at the first problem, so a caller never
// receives a half-read tutorial. The car catalogue must be loaded before this runs.
std::shared_ptr<TutorialManager> TutorialManager::Load(const std::string& contentDir) {
  const ContentNode root = ReadContentFile(contentDir, "tutorial/tutorial.json");
  root.ExpectOnly({"name", "tutorialCar", "tutorialParts"});
  auto manager = std::make_shared<TutorialManager>();
  manager->name = root.String("name");
  const std::string carName = root.String("tutorialCar");
  manager->tutorialCar = CarCatalogue::Current().FindCar(carName);
  if (!manager->tutorialCar) root.At("tutorialCar").Fail("no car is named \"" + carName + "\"");
  const std::vector<ContentNode> parts = root.Items("tutorialParts");
  if (parts.empty()) root.At("tutorialParts").Fail("the tutorial must hold at least one part");
  // The position matters as well as the name: StartPartLater and IsGameplayFinished take the front
  // part without looking at what it is called.
  if (parts.front().String("name") != kGameplayPart)
    parts.front().At("name").Fail(std::string("the first part is the race tutorial, \"") + kGameplayPart + "\"");
  for (const ContentNode& node : parts) {
    node.ExpectOnly({"name", "eventName", "requiredFinishedPart", "steps"});
    auto part = std::make_unique<TutorialPart>();
    part->name = node.String("name");
    // Part names are the keys of the saved record, so two parts sharing one would count as
    // finished together.
    if (manager->FindPart(part->name)) node.At("name").Fail("a second part is named \"" + part->name + "\"");
    part->eventName = node.String("eventName");
    if (node.Has("requiredFinishedPart")) {
      const std::string required = node.String("requiredFinishedPart");
      // The search covers only parts added in earlier rounds of this loop, which rules out a part
      // needing itself or a cycle of parts: the second may need the first, but not the third.
      part->requiredFinishedPart = manager->FindPart(required);
      if (!part->requiredFinishedPart)
        node.At("requiredFinishedPart").Fail("no earlier part is named \"" + required + "\"");
    }
    const std::vector<ContentNode> steps = node.Items("steps");
    if (steps.empty()) node.At("steps").Fail("a part must hold at least one step");
    for (const ContentNode& s : steps) {
      auto step = ReadStep(s);
      if (part->FindStep(step->name)) s.At("name").Fail("a second step of the part is named \"" + step->name + "\"");
      part->steps.push_back(std::move(step));
    }
    // Custom next steps name a step of the same part, possibly a later one.
    for (size_t i = 0; i < steps.size(); ++i) {
      if (!steps[i].Has("customNextStep")) continue;
      const std::string next = steps[i].String("customNextStep");
      // One step was pushed per node, so i means the same step in both lists. The steps are held
      // by unique_ptr, so the raw pointer stays valid however the vectors grow.
      part->steps[i]->customNextStep = part->FindStep(next);
      if (!part->steps[i]->customNextStep)
        steps[i].At("customNextStep").Fail("the part has no step named \"" + next + "\"");
    }
    manager->tutorialParts.push_back(std::move(part));
  }
  return manager;
}

}  // namespace td
