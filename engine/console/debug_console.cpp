/*
 * Runs a Dear ImGui context on SDL2 and OpenGL 3 and draws a page of options through it. Events
 * reach HandleEvent first, which toggles the window and feeds ImGui while it is visible; Render
 * then builds and draws one whole ImGui frame. Values live behind each option's get and set and
 * are read afresh at each draw, so the page keeps no copy of them.
 */
#include "engine/console/debug_console.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <map>

namespace td {

DebugConsole::DebugConsole(SDL_Window* window, void* glContext, bool gles, std::vector<DebugOption> options)
    : options(std::move(options)) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the console keeps no files
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
  io.FontGlobalScale = 1.5f;
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  ImGui_ImplOpenGL3_Init(gles ? "#version 300 es" : "#version 330 core");
}

// The backends shut down in reverse of their set-up and before the context, which holds their
// state.
DebugConsole::~DebugConsole() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugConsole::HandleEvent(const SDL_Event& event) {
  // Tested before the visibility check so the same key can open and close the window; repeats are
  // ignored so a held key does not make it flicker.
  if (keyOpens && event.type == SDL_KEYDOWN && !event.key.repeat &&
      (event.key.keysym.sym == SDLK_BACKQUOTE || event.key.keysym.sym == SDLK_F1)) {
    visible = !visible;
    return true;
  }
  if (!visible) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  const bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                       event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
  const bool keys = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
  // The capture flags come from ImGui's latest frame. Other kinds of event are passed to ImGui but
  // still reported as not taken.
  return (pointer && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void DebugConsole::Render() {
  if (!visible) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawPage();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugConsole::DrawPage() {
  ImGui::SetNextWindowPos(ImVec2(20, 20), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(760, 0), ImGuiCond_FirstUseEver);
  // Passing the flag gives the window its close box, which clears it; the next Render then returns
  // early.
  ImGui::Begin("Debug options", &visible);
  // Categories in the order their first option comes.
  std::vector<std::string> categories;
  for (const DebugOption& o : options)
    if (!o.category.empty() && std::find(categories.begin(), categories.end(), o.category) == categories.end())
      categories.push_back(o.category);
  for (const std::string& category : categories) {
    if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    for (const DebugOption& o : options) {
      if (o.category != category) continue;
      if (o.kind == DebugOption::Kind::Switch) {
        bool on = o.get() != 0;
        if (ImGui::Checkbox(o.name.c_str(), &on)) o.set(on ? 1.0f : 0.0f);
      } else if (o.kind == DebugOption::Kind::Number) {
        float value = o.get();
        // Decimals follow the step: a step of 5 shows none, 0.5 shows one and 0.05 shows two.
        const char* format = o.step >= 1 ? "%.0f" : o.step >= 0.1f ? "%.1f" : "%.2f";
        ImGui::SetNextItemWidth(220);
        // A typed value can leave the range, so it is clamped before it is stored: 12 with a
        // maximum of 10 sets 10.
        if (ImGui::InputFloat(o.name.c_str(), &value, o.step, o.step * 10, format)) o.set(std::clamp(value, o.min, o.max));
        ImGui::SameLine();
        ImGui::TextDisabled("%g to %g, step %g", o.min, o.max, o.step);
      }
    }
  }
  ImGui::Separator();
  for (const DebugOption& o : options) {
    if (o.kind != DebugOption::Kind::Button) continue;
    if (ImGui::Button(o.name.c_str())) o.press();
    ImGui::SameLine();
  }
  // Ends the row that the last SameLine left open.
  ImGui::NewLine();
  ImGui::End();
}

}  // namespace td
