/*
 * Asks the session bus two yes-or-no questions over a short-lived connection of its own.
 * DesktopWantsAccessibility looks at the environment first, then finds the bus's address, and
 * loads libdbus only when there is one, so the cheap refusals cost no library or traffic. Any
 * failure on the way, from a missing symbol to a reply of the wrong type, ends as false rather
 * than as an error.
 */
#include "platform/accessibility/DesktopStatus.h"

#include <dbus/dbus.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/classes/SharedLibrary.h"

namespace {

struct TDBusLibrary {
  decltype(&dbus_error_init) ErrorInit;
  decltype(&dbus_error_free) ErrorFree;
  decltype(&dbus_connection_open_private) OpenPrivate;
  decltype(&dbus_bus_register) Register;
  decltype(&dbus_connection_close) Close;
  decltype(&dbus_connection_unref) Unref;
  decltype(&dbus_message_new_method_call) NewMethodCall;
  decltype(&dbus_message_append_args) AppendArgs;
  decltype(&dbus_connection_send_with_reply_and_block) SendWithReplyAndBlock;
  decltype(&dbus_message_iter_init) IterInit;
  decltype(&dbus_message_iter_get_arg_type) IterArgType;
  decltype(&dbus_message_iter_recurse) IterRecurse;
  decltype(&dbus_message_iter_get_basic) IterGetBasic;
  decltype(&dbus_message_unref) MessageUnref;
};

// Stops at the first symbol that is missing and leaves the later pointers unset, so the table may
// be used only after true.
bool Load(TDBusLibrary& d) {
  void* library = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
  return library && BindSymbol(library, d.ErrorInit, "dbus_error_init") &&
         BindSymbol(library, d.ErrorFree, "dbus_error_free") &&
         BindSymbol(library, d.OpenPrivate, "dbus_connection_open_private") &&
         BindSymbol(library, d.Register, "dbus_bus_register") &&
         BindSymbol(library, d.Close, "dbus_connection_close") &&
         BindSymbol(library, d.Unref, "dbus_connection_unref") &&
         BindSymbol(library, d.NewMethodCall, "dbus_message_new_method_call") &&
         BindSymbol(library, d.AppendArgs, "dbus_message_append_args") &&
         BindSymbol(library, d.SendWithReplyAndBlock,
                    "dbus_connection_send_with_reply_and_block") &&
         BindSymbol(library, d.IterInit, "dbus_message_iter_init") &&
         BindSymbol(library, d.IterArgType, "dbus_message_iter_get_arg_type") &&
         BindSymbol(library, d.IterRecurse, "dbus_message_iter_recurse") &&
         BindSymbol(library, d.IterGetBasic, "dbus_message_iter_get_basic") &&
         BindSymbol(library, d.MessageUnref, "dbus_message_unref");
}

// Compares the whole value: NO_AT_BRIDGE set to "0", or to nothing, does not switch accessibility
// off.
bool EnvironmentSays(const char* name, const char* value) {
  const char* set = std::getenv(name);
  return set && std::strcmp(set, value) == 0;
}

// The session bus as libdbus finds it, less its last resort, which would start a bus of
// its own through X11 for nothing but this question.
std::string SessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime) return {};
  const std::string socket = std::string(runtime) + "/bus";
  struct stat st {};
  // Checking for a socket first spares a connection attempt when the directory exists but no bus
  // listens there.
  if (stat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return {};
  return "unix:path=" + socket;
}

// org.a11y.Status's boolean property, false when the bus cannot say.
bool StatusProperty(const TDBusLibrary& d, DBusConnection* bus, const char* property) {
  DBusMessage* call =
      d.NewMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
  if (!call) return false;
  // libdbus takes the address of each string pointer, not the string itself, so the name needs a
  // variable.
  const char* interface = "org.a11y.Status";
  d.AppendArgs(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
  DBusError error;
  d.ErrorInit(&error);
  // A bus that does not answer within a second is taken to say no.
  DBusMessage* reply = d.SendWithReplyAndBlock(bus, call, 1000, &error);
  // Sending does not take over the caller's reference, so the call is released here whether or not
  // a reply came.
  d.MessageUnref(call);
  d.ErrorFree(&error);
  if (!reply) return false;
  bool on = false;
  DBusMessageIter it, variant;
  // Properties.Get wraps its value in a variant, so the boolean lies one level down. Both types
  // are checked first, since IterGetBasic writes whatever it finds without knowing the target's
  // size.
  if (d.IterInit(reply, &it) && d.IterArgType(&it) == DBUS_TYPE_VARIANT) {
    d.IterRecurse(&it, &variant);
    if (d.IterArgType(&variant) == DBUS_TYPE_BOOLEAN) {
      // dbus_bool_t is four bytes wide; reading straight into a bool would write past it.
      dbus_bool_t value = FALSE;
      d.IterGetBasic(&variant, &value);
      on = value;
    }
  }
  d.MessageUnref(reply);
  return on;
}

}  // namespace

bool DesktopWantsAccessibility() {
  if (EnvironmentSays("NO_AT_BRIDGE", "1") || EnvironmentSays("GTK_A11Y", "none")) return false;
  const std::string address = SessionBusAddress();
  TDBusLibrary d;
  if (address.empty() || !Load(d)) return false;
  DBusError error;
  d.ErrorInit(&error);
  DBusConnection* bus = d.OpenPrivate(address.c_str(), &error);
  bool on = false;
  // The bus accepts no calls before registration. The second property is asked only when the first
  // is false, so the two waits can add up to two seconds.
  if (bus && d.Register(bus, &error))
    on = StatusProperty(d, bus, "IsEnabled") || StatusProperty(d, bus, "ScreenReaderEnabled");
  d.ErrorFree(&error);
  if (bus) {
    // A private connection must be closed before its last reference goes. Being private, it can be
    // closed without cutting off other users of libdbus in the process.
    d.Close(bus);
    d.Unref(bus);
  }
  return on;
}
