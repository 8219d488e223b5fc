#include "engine/ui/ui_popup.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"

namespace td {

namespace {
std::map<std::string, UIPopup::Builder>& Templates() {
  static std::map<std::string, UIPopup::Builder> templates;
  return templates;
}

// Popups in the order they were last shown.
std::vector<Ref<UIPopup>>& Shown() {
  static std::vector<Ref<UIPopup>> shown;
  return shown;
}

void Prune() {
  std::erase_if(Shown(), [](const Ref<UIPopup>& r) {
    return !r || r->destroyed() || r->IsHidden() || r->IsHiding();
  });
}

constexpr int kPopupSortOrder = 100;

// One canvas in front of everything, kept across scene loads.
GameObject* PopupCanvas() {
  static Ref<Canvas> canvas;
  if (canvas && Engine::Exists()) return canvas->gameObject();
  Scene* active = Engine::Current().scenes.GetActiveScene();
  if (!active) active = Engine::Current().scenes.CreateScene("UI");
  Canvas* c = ui::CreateCanvas("PopupCanvas", kPopupSortOrder);
  DontDestroyOnLoad(c->gameObject());
  canvas = Ref<Canvas>(c);
  return c->gameObject();
}
}  // namespace

UIPopup::UIPopup() {
  showTransition.kind = UITransition::Kind::Scale;
  showTransition.duration = 0.25f;
  hideTransition.kind = UITransition::Kind::Scale;
  hideTransition.duration = 0.2f;
  startHidden = true;
}

void UIPopup::RegisterTemplate(const std::string& name, Builder build) { Templates()[name] = std::move(build); }

bool UIPopup::HasTemplate(const std::string& name) { return Templates().count(name) > 0; }

UIPopup* UIPopup::GetPopup(const std::string& name) {
  auto it = Templates().find(name);
  if (it == Templates().end()) {
    Log::Error("Popup template not found: " + name);
    return nullptr;
  }
  BuildScope scope;
  RectTransform* root = ui::CreateStretched(PopupCanvas(), name);
  UIPopup* popup = root->gameObject()->AddComponent<UIPopup>();
  popup->popupName = name;
  // The dim layer reaches past the screen's edges so that the pop-in scale never uncovers them.
  Image* dim = ui::CreateImage(root->gameObject(), "Overlay", {0, 0}, {}, ui::theme().dim);
  dim->GetComponent<RectTransform>()->Stretch({-400, -400, -400, -400});
  popup->overlayObject = Ref<GameObject>(dim->gameObject());
  popup->containerRect = Ref<RectTransform>(ui::CreateNode(root->gameObject(), "Container", {1000, 600}));
  it->second(*popup);
  for (size_t i = 0; i < popup->buttons.size(); ++i)
    if (Button* b = popup->buttons[i].get())
      popup->buttonSubs.push_back(b->onClick.Subscribe([popup, i] { popup->OnButton(i); }));
  return popup;
}

void UIPopup::SetBlocksPointer(bool blocks) {
  if (GameObject* dim = overlayObject.get())
    if (Graphic* graphic = dim->GetComponent<Graphic>()) graphic->raycastTarget = blocks;
}

void UIPopup::SetLabelsTexts(const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size() && i < labels.size(); ++i)
    if (Label* l = labels[i].get()) l->SetText(texts[i]);
}

void UIPopup::SetImagesSprites(const std::vector<Sprite>& sprites) {
  for (size_t i = 0; i < sprites.size() && i < images.size(); ++i)
    if (Image* img = images[i].get()) img->sprite = sprites[i];
}

void UIPopup::SetButtonsLabels(const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size() && i < buttons.size(); ++i)
    if (Button* b = buttons[i].get())
      if (Label* l = b->gameObject()->GetComponentInChildren<Label>(true)) l->SetText(texts[i]);
}

void UIPopup::SetButtonsCallbacks(std::vector<std::function<void()>> list) { callbacks = std::move(list); }

void UIPopup::OnButton(size_t index) {
  if (index < callbacks.size() && callbacks[index]) {
    // The callback may destroy the popup: keep it alive for the call.
    auto call = callbacks[index];
    call();
  } else {
    Hide();
  }
}

void UIPopup::ShowStartedHook() {
  // A popup laid out for a landscape screen still fits a narrow or tall one: its box is scaled down
  // to the canvas (never up), so its buttons stay on the screen.
  if (RectTransform* box = containerRect.get())
    if (const Canvas* canvas = box->canvas(); canvas && box->sizeDelta.x > 0 && box->sizeDelta.y > 0) {
      const glm::vec2 room = canvas->size() * 0.96f;
      box->localScale = glm::vec2(std::min({1.0f, room.x / box->sizeDelta.x, room.y / box->sizeDelta.y}));
    }
  Prune();
  std::erase_if(Shown(), [this](const Ref<UIPopup>& r) { return r.get() == this; });
  Shown().emplace_back(this);
  UISound::Play(showSound);
}

void UIPopup::HideFinishedHook() {
  Prune();
  // Destroyed at the end of the frame, after the hide-finished listeners have run.
  Destroy(gameObject());
}

void UIPopup::OnDestroy() {
  std::erase_if(Shown(), [this](const Ref<UIPopup>& r) { return !r || r.get() == this; });
}

bool UIPopup::AnyPopupVisible() {
  Prune();
  return !Shown().empty();
}

UIPopup* UIPopup::LastShown() {
  Prune();
  return Shown().empty() ? nullptr : Shown().back().get();
}

void UIPopup::HideLastShown(bool instant) {
  if (UIPopup* p = LastShown()) p->Hide(instant);
}

}  // namespace td
