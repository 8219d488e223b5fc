/*
 * Reads a UI flow from JSON, runs it on messages and loads scenes. FromJson checks the node names,
 * so a graph it returns has no transition to an unknown node. A controller subscribes in Awake and
 * enters its start node in Start; from then on messages and code go through GoToNode, which
 * records history, and GoBack, which consumes it, and both leave the views to Enter.
 * SceneLoadRules listens to the same event separately, so one message can change the node and load
 * a scene.
 */
#include "engine/ui/navigation_graph.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_popup.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_view.h"

namespace td {

// ---- Data ----

const NavigationNode* NavigationGraph::FindNode(const std::string& nodeName) const {
  for (const NavigationNode& n : nodes)
    if (n.name == nodeName) return &n;
  return nullptr;
}

namespace {
bool ReadStrings(const nlohmann::json& j, const char* key, const std::string& path, std::vector<std::string>& out,
                 std::string& error) {
  // An absent list is valid and leaves the output empty.
  if (!j.contains(key)) return true;
  if (!j[key].is_array()) {
    error = path + "." + key + ": expected a list of view names";
    return false;
  }
  for (size_t i = 0; i < j[key].size(); ++i) {
    if (!j[key][i].is_string()) {
      error = path + "." + key + "[" + std::to_string(i) + "]: expected a view name";
      return false;
    }
    out.push_back(j[key][i].get<std::string>());
  }
  return true;
}

// A missing optional key succeeds and leaves the output at its default; a missing required key or
// a value of the wrong type fails with its JSON path in the error.
bool ReadString(const nlohmann::json& j, const char* key, const std::string& path, std::string& out,
                std::string& error, bool required) {
  if (!j.contains(key)) {
    if (required) error = path + "." + key + ": missing";
    return !required;
  }
  if (!j[key].is_string()) {
    error = path + "." + key + ": expected text";
    return false;
  }
  out = j[key].get<std::string>();
  return true;
}
}  // namespace

std::optional<NavigationGraph> NavigationGraph::FromJson(const std::string& text, std::string* errorOut) {
  std::string error;
  NavigationGraph g;
  auto fail = [&]() -> std::optional<NavigationGraph> {
    if (errorOut) *errorOut = error;
    return std::nullopt;
  };
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "$: not a JSON object";
    return fail();
  }
  if (!ReadString(j, "name", "$", g.name, error, true) || !ReadString(j, "startNode", "$", g.startNode, error, false))
    return fail();
  if (j.contains("nodes")) {
    if (!j["nodes"].is_array()) {
      error = "$.nodes: expected a list";
      return fail();
    }
    for (size_t i = 0; i < j["nodes"].size(); ++i) {
      const std::string path = "$.nodes[" + std::to_string(i) + "]";
      const auto& n = j["nodes"][i];
      NavigationNode node;
      if (!n.is_object()) {
        error = path + ": expected an object";
        return fail();
      }
      if (!ReadString(n, "name", path, node.name, error, true) || !ReadStrings(n, "show", path, node.show, error) ||
          !ReadStrings(n, "hide", path, node.hide, error))
        return fail();
      g.nodes.push_back(std::move(node));
    }
  }
  if (j.contains("transitions")) {
    if (!j["transitions"].is_array()) {
      error = "$.transitions: expected a list";
      return fail();
    }
    for (size_t i = 0; i < j["transitions"].size(); ++i) {
      const std::string path = "$.transitions[" + std::to_string(i) + "]";
      const auto& t = j["transitions"][i];
      NavigationTransition tr;
      if (!t.is_object() || !ReadString(t, "message", path, tr.message, error, true) ||
          !ReadString(t, "from", path, tr.from, error, false) || !ReadString(t, "to", path, tr.to, error, true)) {
        // ReadString sets the error when it fails, so an empty one means the entry was not an
        // object and no read was tried.
        if (error.empty()) error = path + ": expected an object";
        return fail();
      }
      // Checked once all nodes are read, so a transition may name any node whatever the order of
      // the keys in the file.
      if (!g.FindNode(tr.to) || (!tr.from.empty() && !g.FindNode(tr.from))) {
        error = path + ": names a node the graph does not have";
        return fail();
      }
      g.transitions.push_back(std::move(tr));
    }
  }
  if (j.contains("sceneLoads")) {
    if (!j["sceneLoads"].is_array()) {
      error = "$.sceneLoads: expected a list";
      return fail();
    }
    for (size_t i = 0; i < j["sceneLoads"].size(); ++i) {
      const std::string path = "$.sceneLoads[" + std::to_string(i) + "]";
      const auto& s = j["sceneLoads"][i];
      SceneLoadRule rule;
      if (!s.is_object() || !ReadString(s, "message", path, rule.message, error, true)) {
        if (error.empty()) error = path + ": expected an object";
        return fail();
      }
      // Just one of the two fields is set here; the other keeps its default, and
      // SceneLoadRules::OnMessage falls back to the build index when the name is empty.
      if (s.contains("scene") && s["scene"].is_string()) {
        rule.sceneName = s["scene"].get<std::string>();
      } else if (s.contains("scene") && s["scene"].is_number_integer()) {
        rule.buildIndex = s["scene"].get<int>();
      } else {
        error = path + ".scene: expected a scene name or build index";
        return fail();
      }
      g.sceneLoads.push_back(std::move(rule));
    }
  }
  // A graph without a start node is valid: its controller shows nothing until a message or a call
  // enters a node.
  if (!g.startNode.empty() && !g.FindNode(g.startNode)) {
    error = "$.startNode: the graph has no node " + g.startNode;
    return fail();
  }
  return g;
}

// ---- Controller ----

namespace {
std::vector<Ref<NavigationController>>& Controllers() {
  static std::vector<Ref<NavigationController>> list;
  return list;
}
}  // namespace

void NavigationController::Awake() {
  // Entries whose controller is gone are dropped whenever a new one wakes, so the list does not
  // grow with every scene change.
  std::erase_if(Controllers(), [](const Ref<NavigationController>& r) { return !r; });
  Controllers().emplace_back(this);
  sub = Messages::OnMessage().Subscribe([this](const UIMessage& m) { OnMessage(m); });
}

void NavigationController::Start() {
  // The rules are handed to the UI system so that they still work after this controller's scene is
  // gone.
  UISystem::Get().sceneLoads.Add(graph.sceneLoads);
  // If code has already entered a node before Start, that node stays.
  if (current.empty() && !graph.startNode.empty()) GoToNode(graph.startNode, true);
}

NavigationController* NavigationController::Find(const std::string& graphName) {
  for (auto& r : Controllers())
    if (r && !r->destroyed() && r->graph.name == graphName) return r.get();
  return nullptr;
}

// Falls back to the first enabled controller, but each later one in the active scene replaces it.
// With A in another scene and B then C in the active one, the result is C.
NavigationController* NavigationController::Active() {
  NavigationController* found = nullptr;
  Scene* active = Engine::Current().scenes.GetActiveScene();
  for (auto& r : Controllers())
    if (r && !r->destroyed() && r->isActiveAndEnabled()) {
      if (!found || r->gameObject()->scene() == active) found = r.get();
    }
  return found;
}

// The first matching transition in graph order wins, so one from any node hides a later, more
// specific one for the same message. The kind is not tested: button messages move the graph too.
// The subscription outlives disabling, hence the check at the top.
void NavigationController::OnMessage(const UIMessage& m) {
  if (!isActiveAndEnabled()) return;
  for (const NavigationTransition& t : graph.transitions)
    if (t.message == m.name && (t.from.empty() || t.from == current)) {
      GoToNode(t.to);
      return;
    }
}

bool NavigationController::GoToNode(const std::string& nodeName, bool instant) {
  const NavigationNode* node = graph.FindNode(nodeName);
  if (!node) {
    Log::Warning("Navigation graph " + graph.name + " has no node " + nodeName);
    return false;
  }
  // Going to the node already shown succeeds without a history entry, so Back never has to step
  // through duplicates of it.
  if (nodeName == current) return true;
  // Nothing is recorded for the very first node, which leaves Back with nowhere to go from there.
  if (!current.empty()) history.push_back(current);
  Enter(*node, instant);
  return true;
}

// Enters the node directly instead of through GoToNode, which would push the node being left and
// make Back swing between two nodes. With history A, B and current C, two calls lead to B and then
// A.
bool NavigationController::GoBack() {
  if (history.empty()) return false;
  const std::string previous = history.back();
  history.pop_back();
  if (const NavigationNode* node = graph.FindNode(previous)) Enter(*node, false);
  return true;
}

void NavigationController::Enter(const NavigationNode& node, bool instant) {
  // Views the new node shows are exempt from hiding, so a bar shared by both nodes stays up
  // without being hidden and shown again. They are compared as pointers because one view can be
  // named with or without its category.
  std::vector<UIView*> keep;
  for (const std::string& v : node.show)
    if (UIView* view = UIView::FindViewByPath(v)) keep.push_back(view);
  auto hideView = [&](const std::string& path) {
    UIView* view = UIView::FindViewByPath(path);
    if (view && std::find(keep.begin(), keep.end(), view) == keep.end()) view->Hide(instant);
  };
  // Must run before current changes, since it looks up the node being left. On the first entry
  // there is none.
  if (const NavigationNode* old = graph.FindNode(current))
    for (const std::string& v : old->show) hideView(v);
  for (const std::string& v : node.hide) hideView(v);
  current = node.name;
  for (const std::string& v : node.show) {
    if (UIView* view = UIView::FindViewByPath(v))
      view->Show(instant);
    else
      Log::Warning("Navigation graph " + graph.name + ": no view " + v);
  }
}

// ---- Back ----

void BackButton::Execute() {
  // A popup on top keeps the graph from moving even if it neither blocks Back nor hides on it; in
  // that case only the message is sent.
  if (UIPopup* top = UIPopup::LastShown()) {
    if (top->blockBackButton) return;
    if (top->hideOnBackButton) top->Hide();
  } else if (NavigationController* nav = NavigationController::Active()) {
    nav->GoBack();
  }
  // Sent last, so listeners find the popup or the node already changed.
  Messages::SendButtonMessage("Back");
}

// ---- Scene loads ----

void SceneLoadRules::Set(std::vector<SceneLoadRule> rules) {
  list = std::move(rules);
  // One subscription serves every later list, since the handler reads the current one; a second
  // would handle each message twice.
  if (!sub.Active()) sub = Messages::OnMessage().Subscribe([this](const UIMessage& m) { OnMessage(m); });
}

// Merges rules, skipping those equal in all three fields, so a scene entered again does not double
// its rules. Two rules with the same message but different scenes are both kept.
void SceneLoadRules::Add(const std::vector<SceneLoadRule>& rules) {
  std::vector<SceneLoadRule> merged = list;
  for (const SceneLoadRule& r : rules) {
    const bool known = std::any_of(merged.begin(), merged.end(), [&](const SceneLoadRule& m) {
      return m.message == r.message && m.sceneName == r.sceneName && m.buildIndex == r.buildIndex;
    });
    if (!known) merged.push_back(r);
  }
  Set(std::move(merged));
}

void SceneLoadRules::OnMessage(const UIMessage& m) {
  // Only game events load scenes; a button message of the same name is ignored here.
  if (m.kind != UIMessage::Kind::GameEvent || !Engine::Exists()) return;
  SceneManager& scenes = Engine::Current().scenes;
  for (const SceneLoadRule& r : list) {
    // Unlike the transitions, the loop goes on after a match, so each rule for the message is
    // tried.
    if (r.message != m.name) continue;
    const std::string name = r.sceneName.empty() ? scenes.NameOf(r.buildIndex) : r.sceneName;
    // The race flow sends "StartRace" again inside the race scene: a scene already up is not reloaded.
    Scene* active = scenes.GetActiveScene();
    if (active && active->name == name) continue;
    if (name.empty() || !scenes.IsRegistered(name)) {
      Log::Warning("Navigation: message " + m.name + " names a scene that is not registered");
      continue;
    }
    scenes.LoadScene(name);
  }
}

}  // namespace td
