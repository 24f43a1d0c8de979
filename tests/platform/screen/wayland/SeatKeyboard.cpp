/*
 * Opens a Wayland connection of its own, finds the seat and the virtual-keyboard manager among the
 * compositor's globals, and creates a keyboard whose keymap is compiled by xkbcommon. The same
 * keymap drives a local xkb state, from which the modifiers sent after a key are taken. The
 * constructor stops at the first failure and leaves a reason in FError; Key then does nothing, and
 * the destructor releases whatever was made by then.
 */
#include "SeatKeyboard.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstring>

// As for the virtual pointer, the two interfaces of the compositor's virtual-keyboard extension
// are described here by hand, since no Debian package installs their description.
namespace {

// Declared ahead of its definition because CreateTypes takes its address, while the definition
// itself needs the request table.
extern const wl_interface VirtualKeyboardInterface;

// One slot per argument, null where the argument is no object; four are enough for the longest
// signature here, "uuuu".
const wl_interface* const NoTypes[] = {nullptr, nullptr, nullptr, nullptr};
// In the order of the signature "on": the seat passed in, then the type of the new object.
const wl_interface* const CreateTypes[] = {&wl_seat_interface, &VirtualKeyboardInterface};

const wl_message ManagerRequests[] = {
    {"create_virtual_keyboard", "on", const_cast<const wl_interface**>(CreateTypes)},
};

const wl_message KeyboardRequests[] = {
    {"keymap", "uhu", const_cast<const wl_interface**>(NoTypes)},
    {"key", "uuu", const_cast<const wl_interface**>(NoTypes)},
    {"modifiers", "uuuu", const_cast<const wl_interface**>(NoTypes)},
    {"destroy", "", const_cast<const wl_interface**>(NoTypes)},
};

// A request's number is its position in the table above, so the order of the tables must not
// change.
constexpr uint32_t CreateRequest = 0;
constexpr uint32_t KeymapRequest = 0;
constexpr uint32_t KeyRequest = 1;
constexpr uint32_t ModifiersRequest = 2;
// Linux input codes are the keymap's key codes less eight.
constexpr uint32_t KeymapCodeOffset = 8;
constexpr uint32_t KeyboardDestroyRequest = 3;
constexpr uint32_t KeymapFormatXkb = 1;

const wl_interface ManagerInterface = {"zwp_virtual_keyboard_manager_v1", 1, 1, ManagerRequests, 0, nullptr};
const wl_interface VirtualKeyboardInterface = {"zwp_virtual_keyboard_v1", 1, 4, KeyboardRequests, 0, nullptr};

struct TGlobals {
  wl_proxy* Seat = nullptr;
  wl_proxy* Manager = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto& globals = *static_cast<TGlobals*>(data);
  // The first global of a name wins; a later one of the same interface is not bound.
  if (!globals.Manager && std::strcmp(interface, ManagerInterface.name) == 0)
    globals.Manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &ManagerInterface, 1));
  if (!globals.Seat && std::strcmp(interface, wl_seat_interface.name) == 0)
    globals.Seat = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {Global, GlobalRemove};

// The keymap as text in a memory file, as the protocol hands keymaps over.
int KeymapFile(xkb_keymap* keymap, uint32_t& size) {
  // Gives a descriptor that the caller must close, or -1 when there is no keymap or the file
  // cannot be written in full.
  char* text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
  int fd = -1;
  if (text) {
    // The terminating zero is counted in the size and written with the text.
    size = static_cast<uint32_t>(std::strlen(text) + 1);
    fd = memfd_create("halvane-test-keymap", MFD_CLOEXEC);
    if (fd >= 0 && write(fd, text, size) != static_cast<ssize_t>(size)) {
      close(fd);
      fd = -1;
    }
  }
  free(text);
  return fd;
}

}  // namespace

TSeatKeyboard::TSeatKeyboard(const std::string& socket) {
  FDisplay = wl_display_connect(socket.c_str());
  if (!FDisplay) {
    FError = "cannot connect to " + socket;
    return;
  }
  TGlobals globals;
  wl_registry* registry = wl_display_get_registry(FDisplay);
  wl_registry_add_listener(registry, &RegistryListener, &globals);
  // The globals arrive as events, so the fields are filled only after this roundtrip. The registry
  // goes before the local struct its listener points to does.
  wl_display_roundtrip(FDisplay);
  wl_registry_destroy(registry);
  // Kept in the fields before the check, so that the destructor frees the one that was found when
  // the other is missing.
  FSeat = globals.Seat;
  FManager = globals.Manager;
  if (!FManager || !FSeat) {
    FError = "the compositor offers no virtual keyboards";
    return;
  }
  FContext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  FKeymap = FContext ? xkb_keymap_new_from_names(FContext, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
  FState = FKeymap ? xkb_state_new(FKeymap) : nullptr;
  uint32_t size = 0;
  const int keymap = FState ? KeymapFile(FKeymap, size) : -1;
  if (keymap < 0) {
    FError = "no keymap of the default layout (is xkb-data installed?)";
    return;
  }
  // The last null holds the place of the new object's id, which libwayland fills in.
  FKeyboard = wl_proxy_marshal_flags(FManager, CreateRequest, &VirtualKeyboardInterface, 1, 0, FSeat, nullptr);
  wl_proxy_marshal_flags(FKeyboard, KeymapRequest, nullptr, 1, 0, KeymapFormatXkb, keymap, size);
  // Libwayland duplicates the descriptor when it marshals the request, so ours can be closed at
  // once.
  close(keymap);
  if (wl_display_roundtrip(FDisplay) < 0) FError = "the compositor refused a virtual keyboard";
}

void TSeatKeyboard::Key(uint32_t code, bool pressed) {
  if (!FKeyboard) return;
  // The time stamps are made up; they need only grow from one key to the next.
  FTime += 10;
  wl_proxy_marshal_flags(FKeyboard, KeyRequest, nullptr, 1, 0, FTime, code, pressed ? 1u : 0u);
  // Sent after the key itself, the modifiers already include its effect: code 42, the left Shift,
  // is key 50 in the keymap, and pressing it puts Shift among the depressed modifiers.
  xkb_state_update_key(FState, code + KeymapCodeOffset, pressed ? XKB_KEY_DOWN : XKB_KEY_UP);
  wl_proxy_marshal_flags(FKeyboard, ModifiersRequest, nullptr, 1, 0,
                         xkb_state_serialize_mods(FState, XKB_STATE_MODS_DEPRESSED),
                         xkb_state_serialize_mods(FState, XKB_STATE_MODS_LATCHED),
                         xkb_state_serialize_mods(FState, XKB_STATE_MODS_LOCKED),
                         xkb_state_serialize_layout(FState, XKB_STATE_LAYOUT_EFFECTIVE));
  wl_display_roundtrip(FDisplay);
}

// Proxies go before the connection they belong to, and the roundtrip gets the destroy request to
// the compositor before the disconnect.
TSeatKeyboard::~TSeatKeyboard() {
  if (FKeyboard) wl_proxy_marshal_flags(FKeyboard, KeyboardDestroyRequest, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
  // The manager has no destroy request in its first version; the connection's end frees it.
  if (FManager) wl_proxy_destroy(FManager);
  if (FSeat) wl_proxy_destroy(FSeat);
  if (FDisplay) {
    wl_display_roundtrip(FDisplay);
    wl_display_disconnect(FDisplay);
  }
  // These accept null, so a constructor that stopped early needs no checks here.
  xkb_state_unref(FState);
  xkb_keymap_unref(FKeymap);
  xkb_context_unref(FContext);
}
