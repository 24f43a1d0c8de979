#include "SeatPointer.h"

#include <wayland-client.h>

#include <cstring>

// The test's only use of the Wayland client library: the screen under test talks to the
// compositor on a connection of its own and never sees this one. The two interfaces of the
// compositor's virtual-pointer extension are described here by hand, since no Debian package
// installs their description.
namespace {

extern const wl_interface VirtualPointerInterface;

const wl_interface* const NoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface* const CreateTypes[] = {&wl_seat_interface, &VirtualPointerInterface};

const wl_message ManagerRequests[] = {
    {"create_virtual_pointer", "?on", const_cast<const wl_interface**>(CreateTypes)},
    {"destroy", "", const_cast<const wl_interface**>(NoTypes)},
};

const wl_message PointerRequests[] = {
    {"motion", "uff", const_cast<const wl_interface**>(NoTypes)},
    {"motion_absolute", "uuuuu", const_cast<const wl_interface**>(NoTypes)},
    {"button", "uuu", const_cast<const wl_interface**>(NoTypes)},
    {"axis", "uuf", const_cast<const wl_interface**>(NoTypes)},
    {"frame", "", const_cast<const wl_interface**>(NoTypes)},
    {"axis_source", "u", const_cast<const wl_interface**>(NoTypes)},
    {"axis_stop", "uu", const_cast<const wl_interface**>(NoTypes)},
    {"axis_discrete", "uufi", const_cast<const wl_interface**>(NoTypes)},
    {"destroy", "", const_cast<const wl_interface**>(NoTypes)},
};

constexpr uint32_t CreateRequest = 0;
constexpr uint32_t MotionAbsoluteRequest = 1;
constexpr uint32_t FrameRequest = 4;
constexpr uint32_t ManagerDestroyRequest = 1;
constexpr uint32_t PointerDestroyRequest = 8;

const wl_interface ManagerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 2, ManagerRequests, 0, nullptr};
const wl_interface VirtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9, PointerRequests, 0, nullptr};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* manager = static_cast<wl_proxy**>(data);
  if (!*manager && std::strcmp(interface, ManagerInterface.name) == 0)
    *manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &ManagerInterface, 1));
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {Global, GlobalRemove};

}  // namespace

TSeatPointer::TSeatPointer(const std::string& socket) {
  FDisplay = wl_display_connect(socket.c_str());
  if (!FDisplay) {
    FError = "cannot connect to " + socket;
    return;
  }
  wl_registry* registry = wl_display_get_registry(FDisplay);
  wl_registry_add_listener(registry, &RegistryListener, &FManager);
  wl_display_roundtrip(FDisplay);
  wl_registry_destroy(registry);
  if (!FManager) {
    FError = "the compositor offers no virtual pointers";
    return;
  }
  // No seat named: the compositor's default one.
  FPointer = wl_proxy_marshal_flags(FManager, CreateRequest, &VirtualPointerInterface, 1, 0, nullptr, nullptr);
  if (wl_display_roundtrip(FDisplay) < 0) FError = "the compositor refused a virtual pointer";
}

void TSeatPointer::MoveTo(int x, int y, int width, int height) {
  if (!FPointer) return;
  // The compositor maps x / width onto its layout, so a layout-sized extent gives pixels.
  FTime += 10;
  wl_proxy_marshal_flags(FPointer, MotionAbsoluteRequest, nullptr, 1, 0, FTime, static_cast<uint32_t>(x),
                         static_cast<uint32_t>(y), static_cast<uint32_t>(width), static_cast<uint32_t>(height));
  wl_proxy_marshal_flags(FPointer, FrameRequest, nullptr, 1, 0);
  wl_display_roundtrip(FDisplay);
}

TSeatPointer::~TSeatPointer() {
  if (FPointer) wl_proxy_marshal_flags(FPointer, PointerDestroyRequest, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
  if (FManager) wl_proxy_marshal_flags(FManager, ManagerDestroyRequest, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
  if (FDisplay) {
    wl_display_roundtrip(FDisplay);
    wl_display_disconnect(FDisplay);
  }
}
