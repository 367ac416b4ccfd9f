/*
 * Learns whether the desktop wants accessibility and, if not yet, listens for the moment it does.
 * WatchDesktopStatus checks the environment, fills a table of libdbus functions, opens a private
 * session bus connection, installs a match rule and asks for the present state. A yes runs the
 * callback there and then; otherwise the connection passes to a TWatch, whose helper thread sleeps
 * in poll and has TurnsOn judge the signals that arrive. The helper posts the callback at most
 * once and then ends.
 */
#include "platform/accessibility/DesktopStatus.h"

#include <dbus/dbus.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/host/Host.h"

#include "platform/classes/SharedLibrary.h"

namespace {

// The types come from libdbus's header through decltype, which needs no link to the library. The
// fields have no initial values, so a table is fit for use only after Load returned true.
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
  decltype(&dbus_threads_init_default) ThreadsInit;
  decltype(&dbus_bus_add_match) AddMatch;
  decltype(&dbus_connection_get_unix_fd) UnixFd;
  decltype(&dbus_connection_read_write) ReadWrite;
  decltype(&dbus_connection_pop_message) PopMessage;
  decltype(&dbus_message_is_signal) IsSignal;
  decltype(&dbus_message_iter_next) IterNext;
};

// The chain stops at the first symbol it cannot bind and leaves the later fields unset, so after a
// false result the table must not be used. The handle is never closed, which keeps the bound
// functions valid.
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
         BindSymbol(library, d.MessageUnref, "dbus_message_unref") &&
         BindSymbol(library, d.ThreadsInit, "dbus_threads_init_default") &&
         BindSymbol(library, d.AddMatch, "dbus_bus_add_match") &&
         BindSymbol(library, d.UnixFd, "dbus_connection_get_unix_fd") &&
         BindSymbol(library, d.ReadWrite, "dbus_connection_read_write") &&
         BindSymbol(library, d.PopMessage, "dbus_connection_pop_message") &&
         BindSymbol(library, d.IsSignal, "dbus_message_is_signal") &&
         BindSymbol(library, d.IterNext, "dbus_message_iter_next");
}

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
  // With XDG_RUNTIME_DIR=/run/user/1000 the result is unix:path=/run/user/1000/bus if a socket is
  // there, and empty if the path is absent or a plain file. OpenSessionBus takes empty as no bus.
  if (stat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return {};
  return "unix:path=" + socket;
}

// org.a11y.Status's boolean property, false when the bus cannot say.
bool StatusProperty(const TDBusLibrary& d, DBusConnection* bus, const char* property) {
  DBusMessage* call =
      d.NewMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
  if (!call) return false;
  const char* interface = "org.a11y.Status";
  d.AppendArgs(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
  DBusError error;
  d.ErrorInit(&error);
  // A bus that does not answer within a second is taken to say no.
  DBusMessage* reply = d.SendWithReplyAndBlock(bus, call, 1000, &error);
  // Call and error are released before the reply is looked at, so the early return leaks neither.
  // A null reply covers a refusal and a time-out alike.
  d.MessageUnref(call);
  d.ErrorFree(&error);
  if (!reply) return false;
  bool on = false;
  DBusMessageIter it, variant;
  if (d.IterInit(reply, &it) && d.IterArgType(&it) == DBUS_TYPE_VARIANT) {
    d.IterRecurse(&it, &variant);
    if (d.IterArgType(&variant) == DBUS_TYPE_BOOLEAN) {
      dbus_bool_t value = FALSE;
      d.IterGetBasic(&variant, &value);
      on = value;
    }
  }
  d.MessageUnref(reply);
  return on;
}

// The second property is asked for only when the first is not on. Each question may wait a second,
// so a silent bus can hold the caller for about two.
bool StatusOn(const TDBusLibrary& d, DBusConnection* bus) {
  return StatusProperty(d, bus, "IsEnabled") || StatusProperty(d, bus, "ScreenReaderEnabled");
}

bool EnvironmentForbids() {
  return EnvironmentSays("NO_AT_BRIDGE", "1") || EnvironmentSays("GTK_A11Y", "none");
}

// A private connection to the session bus, registered; null when there is none.
DBusConnection* OpenSessionBus(const TDBusLibrary& d) {
  const std::string address = SessionBusAddress();
  if (address.empty()) return nullptr;
  DBusError error;
  d.ErrorInit(&error);
  DBusConnection* bus = d.OpenPrivate(address.c_str(), &error);
  // A connection that the bus did not register cannot be used for calls. Being private, it must be
  // closed before its last reference is dropped, hence this order.
  if (bus && !d.Register(bus, &error)) {
    d.Close(bus);
    d.Unref(bus);
    bus = nullptr;
  }
  d.ErrorFree(&error);
  return bus;
}

// Whether a PropertiesChanged signal of org.a11y.Status turns one of its switches on.
bool TurnsOn(const TDBusLibrary& d, DBusMessage* message) {
  if (!d.IsSignal(message, "org.freedesktop.DBus.Properties", "PropertiesChanged")) return false;
  DBusMessageIter it, changed, entry, variant;
  // The signal's first argument, the interface name, is stepped over unread: the match rule's arg0
  // already limits these signals to org.a11y.Status. The second is the dictionary of changed
  // properties.
  if (!d.IterInit(message, &it) || !d.IterNext(&it) || d.IterArgType(&it) != DBUS_TYPE_ARRAY)
    return false;
  for (d.IterRecurse(&it, &changed); d.IterArgType(&changed) == DBUS_TYPE_DICT_ENTRY;
       d.IterNext(&changed)) {
    d.IterRecurse(&changed, &entry);
    // An entry of an unexpected type is passed over, not taken as the end, so a switch that
    // follows it is still found.
    if (d.IterArgType(&entry) != DBUS_TYPE_STRING) continue;
    const char* name = nullptr;
    d.IterGetBasic(&entry, &name);
    if (!d.IterNext(&entry) || d.IterArgType(&entry) != DBUS_TYPE_VARIANT) continue;
    d.IterRecurse(&entry, &variant);
    if (d.IterArgType(&variant) != DBUS_TYPE_BOOLEAN) continue;
    dbus_bool_t on = FALSE;
    d.IterGetBasic(&variant, &on);
    if (on &&
        (std::strcmp(name, "IsEnabled") == 0 || std::strcmp(name, "ScreenReaderEnabled") == 0))
      return true;
  }
  return false;
}

// Takes over the connection, and copies the function table because the caller's is a local
// variable of WatchDesktopStatus.
class TWatch final : public TDesktopStatusWatch {
 public:
  TWatch(const TDBusLibrary& d, DBusConnection* bus, std::function<void()> turnedOn)
      : d_(d), bus_(bus), turnedOn_(std::move(turnedOn)) {
    if (pipe(stop_) != 0) stop_[0] = stop_[1] = -1;
    // Started last, when the members that Wait reads are set. Without a pipe the helper returns at
    // once; it could not be told to stop, and the destructor's join would hang.
    helper_ = std::thread([this] { Wait(); });
  }
  ~TWatch() override {
    // The byte wakes a helper asleep in poll; if the helper has already ended, it just stays in
    // the pipe. The join precedes the closing because the helper may still be using the pipe and
    // the connection.
    if (stop_[1] >= 0) {
      const char stop = 0;
      [[maybe_unused]] const ssize_t written = write(stop_[1], &stop, 1);
    }
    helper_.join();
    for (const int fd : stop_)
      if (fd >= 0) close(fd);
    d_.Close(bus_);
    d_.Unref(bus_);
  }

 private:
  // Helper thread: the connection is its alone from here on.
  void Wait() {
    int fd = -1;
    if (stop_[0] < 0 || !d_.UnixFd(bus_, &fd)) return;
    for (;;) {
      pollfd set[] = {{fd, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (poll(set, 2, -1) < 0) continue;
      if (set[1].revents) return;
      if (!d_.ReadWrite(bus_, 0)) return;  // the bus went
      bool on = false;
      // The queue is emptied completely, because poll watches only the socket and would not report
      // messages that libdbus has already read from it. Once one has turned a switch on, the rest
      // are merely released.
      while (DBusMessage* message = d_.PopMessage(bus_)) {
        on = on || TurnsOn(d_, message);
        d_.MessageUnref(message);
      }
      if (on) {
        Host().PostToWindowThread(turnedOn_);
        return;
      }
    }
  }

  TDBusLibrary d_;
  DBusConnection* bus_;
  std::function<void()> turnedOn_;
  int stop_[2] = {-1, -1};
  std::thread helper_;
};

}  // namespace

std::unique_ptr<TDesktopStatusWatch> WatchDesktopStatus(std::function<void()> turnedOn) {
  TDBusLibrary d;
  if (EnvironmentForbids() || !Load(d)) return nullptr;
  // The connection is made on this thread and later used on the helper, so libdbus's locking is
  // set up before it exists.
  d.ThreadsInit();
  DBusConnection* bus = OpenSessionBus(d);
  if (!bus) return nullptr;
  // The rule first, then the question, so that a switch turned on in between is heard.
  DBusError error;
  d.ErrorInit(&error);
  // Given an error to fill, AddMatch waits for the bus's reply, so the bus has dealt with the rule
  // before StatusOn asks.
  d.AddMatch(bus,
             "type='signal',sender='org.a11y.Bus',path='/org/a11y/bus',"
             "interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
             "arg0='org.a11y.Status'",
             &error);
  d.ErrorFree(&error);
  if (StatusOn(d, bus)) {
    d.Close(bus);
    d.Unref(bus);
    turnedOn();
    return nullptr;
  }
  return std::make_unique<TWatch>(d, bus, std::move(turnedOn));
}
