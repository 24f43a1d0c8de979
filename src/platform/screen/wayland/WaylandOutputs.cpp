#include <algorithm>

#include "platform/screen/wayland/WaylandState.h"

namespace {

using TState = TWaylandScreen::TState;
using TWindow = TWaylandScreen::TWindow;

TOutput* OutputOf(const TState& state, wl_output* output) {
  for (auto& known : state.Outputs)
    if (known->Output == output) return known.get();
  return nullptr;
}

// The window shows crisp on the output of the finest pixels it is on: its buffer scale is the
// largest of theirs. A new scale changes the window's size in the compositor's units, so all of
// it goes again, with the frame drawn here around its new size.
void UpdateScale(TState& state, TWindow& window) {
  int scale = 0;
  for (wl_output* output : window.Outputs)
    if (TOutput* known = OutputOf(state, output)) scale = std::max(scale, known->Scale);
  if (scale == 0) scale = window.Scale;
  if (scale == window.Scale) return;
  window.Scale = scale;
  window.Damage = Rect(0, 0, window.Form->Surface().Width(), window.Form->Surface().Height());
  ContentSizeChanged(window);
}

void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {}
void OutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}

void OutputScale(void* data, wl_output*, int32_t factor) {
  // A scale below 1 makes no sense; 16 is beyond any monitor and keeps buffer sizes in range.
  static_cast<TOutput*>(data)->PendingScale = std::clamp(factor, 1, 16);
}

void OutputDone(void* data, wl_output*) {
  TOutput& output = *static_cast<TOutput*>(data);
  if (output.Scale == output.PendingScale) return;
  output.Scale = output.PendingScale;
  for (auto& window : output.State->Windows) UpdateScale(*output.State, *window);
}

// Listener tables are filled by name: newer protocol files add events, which stay empty, since
// the versions bound here never send them.
const wl_output_listener OutputListener = [] {
  wl_output_listener listener{};
  listener.geometry = OutputGeometry;
  listener.mode = OutputMode;
  listener.done = OutputDone;
  listener.scale = OutputScale;
  return listener;
}();

// A closed window's surface lives on without it until the events received are dispatched.
void SurfaceEnter(void* data, wl_surface*, wl_output* output) {
  if (!data) return;
  TWindow& window = *static_cast<TWindow*>(data);
  TState& state = *window.State;
  // libdecor binds the outputs too; the surface enters those as well, and they count once.
  if (!OutputOf(state, output)) return;
  window.Outputs.push_back(output);
  UpdateScale(state, window);
}

void SurfaceLeave(void* data, wl_surface*, wl_output* output) {
  if (!data) return;
  TWindow& window = *static_cast<TWindow*>(data);
  std::erase(window.Outputs, output);
  UpdateScale(*window.State, window);
}

const wl_surface_listener SurfaceListener = [] {
  wl_surface_listener listener{};
  listener.enter = SurfaceEnter;
  listener.leave = SurfaceLeave;
  return listener;
}();

void Release(TOutput& output) {
  if (wl_output_get_version(output.Output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
    wl_output_release(output.Output);
  else
    wl_output_destroy(output.Output);
}

}  // namespace

void BindOutput(TState& state, uint32_t name, uint32_t version) {
  // Version 2 brings the scale and the done event that completes each change.
  if (version < 2) return;
  auto output = std::make_unique<TOutput>();
  output->State = &state;
  output->Name = name;
  output->Output = static_cast<wl_output*>(wl_registry_bind(state.Registry, name, &wl_output_interface, std::min(version, 3u)));
  wl_output_add_listener(output->Output, &OutputListener, output.get());
  state.Outputs.push_back(std::move(output));
}

void OutputRemoved(TState& state, uint32_t name) {
  auto it = std::find_if(state.Outputs.begin(), state.Outputs.end(), [&](auto& output) { return output->Name == name; });
  if (it == state.Outputs.end()) return;
  std::unique_ptr<TOutput> gone = std::move(*it);
  state.Outputs.erase(it);
  for (auto& window : state.Windows) {
    std::erase(window->Outputs, gone->Output);
    UpdateScale(state, *window);
  }
  Release(*gone);
}

void ReleaseOutputs(TState& state) {
  for (auto& output : state.Outputs) Release(*output);
  state.Outputs.clear();
}

void ListenToSurface(TState& state, TWindow& window) {
  window.Scale = FirstOutputScale(state);
  wl_surface_add_listener(window.Surface, &SurfaceListener, &window);
}

int FirstOutputScale(const TState& state) { return state.Outputs.empty() ? 1 : state.Outputs.front()->Scale; }
