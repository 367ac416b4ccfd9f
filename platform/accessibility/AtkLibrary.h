// ATK, GLib's object system and main loop, and ATK's bridge to the desktop's
// accessibility bus (AT-SPI), opened when the bridge starts instead of linked into the
// program: while no screen reader listens, none of them is loaded. Their headers give
// the types and the class structures; the functions come from this table, so their
// type-checking macros (which call functions) are not used: casts are plain. Only this
// layer's sources include this.
#pragma once

#include <atk/atk.h>

struct TAtkLibrary {
  // GLib's main loop, which the bridge's D-Bus connection runs on.
  decltype(&g_main_context_default) MainContextDefault;
  decltype(&g_main_context_acquire) MainContextAcquire;
  decltype(&g_main_context_prepare) MainContextPrepare;
  decltype(&g_main_context_query) MainContextQuery;
  decltype(&g_main_context_check) MainContextCheck;
  decltype(&g_main_context_dispatch) MainContextDispatch;
  decltype(&g_main_context_wakeup) MainContextWakeup;
  decltype(&g_strdup) StrDup;
  decltype(&g_malloc0) Malloc0;
  decltype(&g_slist_prepend) SlistPrepend;
  decltype(&g_quark_from_string) QuarkFromString;

  // The object system.
  decltype(&g_type_register_static) TypeRegisterStatic;
  decltype(&g_type_add_interface_static) TypeAddInterfaceStatic;
  decltype(&g_type_class_peek_parent) TypeClassPeekParent;
  decltype(&g_type_class_ref) TypeClassRef;
  decltype(&g_type_from_name) TypeFromName;
  decltype(&g_object_new) ObjectNew;
  decltype(&g_object_ref) ObjectRef;
  decltype(&g_object_unref) ObjectUnref;
  decltype(&g_object_notify) ObjectNotify;
  decltype(&g_value_init) ValueInit;
  decltype(&g_value_set_double) ValueSetDouble;
  decltype(&g_signal_emit_by_name) SignalEmitByName;
  decltype(&g_signal_lookup) SignalLookup;
  decltype(&g_signal_add_emission_hook) SignalAddEmissionHook;
  decltype(&g_signal_remove_emission_hook) SignalRemoveEmissionHook;

  // ATK.
  decltype(&atk_object_get_type) ObjectGetType;
  decltype(&atk_util_get_type) UtilGetType;
  decltype(&atk_component_get_type) ComponentGetType;
  decltype(&atk_action_get_type) ActionGetType;
  decltype(&atk_text_get_type) TextGetType;
  decltype(&atk_window_get_type) WindowGetType;
  decltype(&atk_document_get_type) DocumentGetType;
  decltype(&atk_value_get_type) ValueGetType;
  decltype(&atk_image_get_type) ImageGetType;
  decltype(&atk_range_new) RangeNew;
  decltype(&atk_relation_set_new) RelationSetNew;
  decltype(&atk_relation_set_add_relation_by_type) RelationSetAddByType;
  decltype(&atk_state_set_new) StateSetNew;
  decltype(&atk_state_set_add_state) StateSetAddState;
  decltype(&atk_object_notify_state_change) NotifyStateChange;

  // The bridge.
  int (*BridgeInit)(int* argc, char*** argv);
  void (*BridgeCleanup)();
};

// The process's ATK and bridge, opened on first use and kept open. Throws Exception
// saying what to install when one cannot be opened.
const TAtkLibrary& AtkLibrary();
