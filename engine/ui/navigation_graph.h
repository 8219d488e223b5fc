#pragma once
// The UI flow as data: named nodes, each the set of views it shows (and any it hides on entry);
// transitions that a message takes from a node (or from any node) to another; and the messages that
// load scenes ("StartRace" loads "Gameplay", "EndRace" loads the menus). Loaded from JSON:
//
//   { "name": "MainMenu", "startNode": "MainMenu",
//     "nodes": [ { "name": "MainMenu", "show": ["General/TopBar", "MainMenu"], "hide": [] } ],
//     "transitions": [ { "message": "ShowCareer", "to": "Career" },
//                      { "message": "ShowCareerDetails", "from": "Career", "to": "CareerDetails" } ],
//     "sceneLoads": [ { "message": "StartRace", "scene": "Gameplay" }, { "message": "EndRace", "scene": 1 } ] }
//
// Views are named "Category/Name" or just "Name". A NavigationController in a scene runs a graph;
// the UI system keeps the scene loads, so they work from every scene.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/messages.h"

namespace td {

struct NavigationNode {
  std::string name;
  std::vector<std::string> show;
  std::vector<std::string> hide;
};

struct NavigationTransition {
  std::string message;
  std::string from;  // empty: from any node
  std::string to;
};

struct SceneLoadRule {
  std::string message;
  std::string sceneName;  // either a name...
  int buildIndex = -1;    // ...or a build index
};

struct NavigationGraph {
  std::string name;
  std::string startNode;
  std::vector<NavigationNode> nodes;
  std::vector<NavigationTransition> transitions;
  std::vector<SceneLoadRule> sceneLoads;

  const NavigationNode* FindNode(const std::string& nodeName) const;
  // The graph, or the reason it could not be read (names the JSON path).
  static std::optional<NavigationGraph> FromJson(const std::string& text, std::string* error);
};

// Runs one navigation graph in its scene: enters the start node once started, follows the
// transitions on messages, keeps the history for the back action.
class NavigationController : public Component {
 public:
  NavigationGraph graph;

  const std::string& activeNode() const { return current; }
  // Goes to the node (remembering the current one for Back); false if the graph has no such node.
  bool GoToNode(const std::string& nodeName, bool instant = false);
  // Back to the previous node; false when there is none.
  bool GoBack();

  // The controller running the named graph, in any loaded scene.
  static NavigationController* Find(const std::string& graphName);
  // The controller of the active scene (the last started one when several).
  static NavigationController* Active();

  // Once, when created: listens to every message.
  void Awake() override;
  // Once, before the first Update: hands the scene loads to the UI system and enters the start
  // node without animation.
  void Start() override;

 private:
  void Enter(const NavigationNode& node, bool instant);
  void OnMessage(const UIMessage& m);
  std::string current;
  std::vector<std::string> history;
  Subscription sub;
};

// The back action (Escape, the Android back button, or code): hides the top popup unless it blocks
// the back button (then nothing happens at all); with no popup up, the active navigation graph goes
// back a node. Either way the button message "Back" is sent.
class BackButton {
 public:
  static void Execute();
};

// The scene loads of the navigation data, heard from every scene (the UI system owns one).
class SceneLoadRules {
 public:
  void Set(std::vector<SceneLoadRule> rules);
  void Add(const std::vector<SceneLoadRule>& rules);
  const std::vector<SceneLoadRule>& rules() const { return list; }

 private:
  void OnMessage(const UIMessage& m);
  std::vector<SceneLoadRule> list;
  Subscription sub;
};

}  // namespace td
