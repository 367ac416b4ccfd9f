/*
 * Loads four shared libraries at run time and fills one table with the addresses of their
 * functions, through which callers then reach them. AtkLibrary runs Load on its first call and
 * returns the same table afterwards. Load opens each library with Open and looks up each function
 * with Bind; either throws on failure, so a caller gets a complete table or an exception.
 */
#include "platform/accessibility/AtkLibrary.h"

#include <dlfcn.h>

#include <string>

#include "platform/classes/Exceptions.h"
#include "platform/classes/SharedLibrary.h"

namespace {

constexpr const char* kInstall =
    "Install the packages libatk1.0-0 and libatk-bridge2.0-0 for screen readers to reach "
    "the program.";

// Never closed: GLib keeps types and threads that would outlive their code.
void* Open(const char* name) {
  // RTLD_NOW resolves the library's undefined functions here, so a broken installation fails at
  // this call and not later in the middle of a request. RTLD_LOCAL keeps its symbols out of the
  // lookups of libraries loaded afterwards.
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // Read once and kept, as dlerror clears its message when called and a second call would give
    // null.
    const char* why = dlerror();
    throw Exception(std::string("The library ") + name + " cannot be loaded (" +
                    (why ? why : "no reason given") + "). " + kInstall);
  }
  return library;
}

template <typename Function>
void Bind(void* library, Function& function, const char* name) {
  // One missing function gives up the whole table, with a message such as "The accessibility
  // libraries have no g_strdup. Install the packages..."
  if (!BindSymbol(library, function, name))
    throw Exception(std::string("The accessibility libraries have no ") + name + ". " + kInstall);
}

TAtkLibrary Load() {
  void* glib = Open("libglib-2.0.so.0");
  void* gobject = Open("libgobject-2.0.so.0");
  void* atk = Open("libatk-1.0.so.0");
  void* bridge = Open("libatk-bridge-2.0.so.0");
  // The fields start without a value, so a function added to TAtkLibrary needs its Bind line
  // below, or its pointer is garbage.
  TAtkLibrary a;
  Bind(glib, a.MainContextDefault, "g_main_context_default");
  Bind(glib, a.MainContextAcquire, "g_main_context_acquire");
  Bind(glib, a.MainContextPrepare, "g_main_context_prepare");
  Bind(glib, a.MainContextQuery, "g_main_context_query");
  Bind(glib, a.MainContextCheck, "g_main_context_check");
  Bind(glib, a.MainContextDispatch, "g_main_context_dispatch");
  Bind(glib, a.MainContextWakeup, "g_main_context_wakeup");
  Bind(glib, a.StrDup, "g_strdup");
  Bind(glib, a.Malloc0, "g_malloc0");
  Bind(glib, a.SlistPrepend, "g_slist_prepend");
  Bind(glib, a.QuarkFromString, "g_quark_from_string");
  Bind(gobject, a.TypeRegisterStatic, "g_type_register_static");
  Bind(gobject, a.TypeAddInterfaceStatic, "g_type_add_interface_static");
  Bind(gobject, a.TypeClassPeekParent, "g_type_class_peek_parent");
  Bind(gobject, a.TypeClassRef, "g_type_class_ref");
  Bind(gobject, a.TypeFromName, "g_type_from_name");
  Bind(gobject, a.ObjectNew, "g_object_new");
  Bind(gobject, a.ObjectRef, "g_object_ref");
  Bind(gobject, a.ObjectUnref, "g_object_unref");
  Bind(gobject, a.ObjectNotify, "g_object_notify");
  Bind(gobject, a.ValueInit, "g_value_init");
  Bind(gobject, a.ValueSetDouble, "g_value_set_double");
  Bind(gobject, a.SignalEmitByName, "g_signal_emit_by_name");
  Bind(gobject, a.SignalLookup, "g_signal_lookup");
  Bind(gobject, a.SignalAddEmissionHook, "g_signal_add_emission_hook");
  Bind(gobject, a.SignalRemoveEmissionHook, "g_signal_remove_emission_hook");
  Bind(atk, a.ObjectGetType, "atk_object_get_type");
  Bind(atk, a.UtilGetType, "atk_util_get_type");
  Bind(atk, a.ComponentGetType, "atk_component_get_type");
  Bind(atk, a.ActionGetType, "atk_action_get_type");
  Bind(atk, a.TextGetType, "atk_text_get_type");
  Bind(atk, a.WindowGetType, "atk_window_get_type");
  Bind(atk, a.DocumentGetType, "atk_document_get_type");
  Bind(atk, a.ValueGetType, "atk_value_get_type");
  Bind(atk, a.ImageGetType, "atk_image_get_type");
  Bind(atk, a.RangeNew, "atk_range_new");
  Bind(atk, a.RelationSetNew, "atk_relation_set_new");
  Bind(atk, a.RelationSetAddByType, "atk_relation_set_add_relation_by_type");
  Bind(atk, a.StateSetNew, "atk_state_set_new");
  Bind(atk, a.StateSetAddState, "atk_state_set_add_state");
  Bind(atk, a.NotifyStateChange, "atk_object_notify_state_change");
  // These two fields have their signatures written out by hand in the header, so the compiler
  // cannot check them against the library's own declarations.
  Bind(bridge, a.BridgeInit, "atk_bridge_adaptor_init");
  Bind(bridge, a.BridgeCleanup, "atk_bridge_adaptor_cleanup");
  return a;
}

}  // namespace

// If Load throws, the static stays unset and the next call tries again from the start.
const TAtkLibrary& AtkLibrary() {
  // Opened on the window thread only, by the bridge as it starts.
  static const TAtkLibrary library = Load();
  return library;
}
