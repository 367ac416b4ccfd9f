#include "platform/accessibility/AccessibilityBridge.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/accessibility/AccessibleView.h"
#include "platform/accessibility/AtkLibrary.h"
#include "platform/accessibility/AtkNode.h"
#include "platform/accessibility/DesktopStatus.h"
#include "platform/accessibility/GlibPump.h"
#include "platform/classes/Utf8.h"
#include "platform/host/Host.h"
#include "platform/windows/TopWindow.h"

// Contents:
//   1. The tree of nodes
//   2. Telling readers of changes
//   3. ATK's utility: the root, the toolkit, the bridge's event listeners
//   4. Start and stop

namespace {

const TAtkLibrary* atk = nullptr;

class TBridge;
TBridge* bridge = nullptr;

class TBridge final : public TAtkTree, public TAccessibilityListener {
 public:
  explicit TBridge(std::string name);
  ~TBridge() override;

  // --- 1. The tree of nodes ------------------------------------------------------------
  AtkObject* Root() override { return root_; }
  AtkObject* NodeOf(TObject& object) override;
  std::vector<AtkObject*> ChildrenOf(AtkObject* node) override;
  AtkObject* ParentOf(AtkObject* node) override;
  bool GrabFocus(AtkObject* node) override;
  int Scale() const override { return Host().Scale(); }

  // --- 2. Telling readers of changes ---------------------------------------------------
  void Changed(TObject& object, TAccessibleChange change) override;
  bool KeyTaken(const TAccessibleKey& key) override;

  void StartPump() { pump_ = std::make_unique<TGlibPump>(*atk); }
  // Tells a reader that has just begun to listen which window is active and what has the
  // focus, as a program that opens while it listens tells it.
  void Announce();
  void TellFocusIn(TTopWindow& window);

 private:
  AtkObject* Find(const TObject* object) const;
  void Forget(TObject& object);
  // Reads the parts of an object anew; their old nodes go defunct.
  void ReadParts(AtkObject* node);
  void DropParts(AtkObject* node);
  void TellName(AtkObject* node);
  void TellStates(AtkObject* node);
  void TellDescription(AtkObject* node);
  void TellPartFocus(AtkObject* node);
  void WindowShown(TObject& window);
  void WindowClosed(TObject& window);
  void WindowActivated(TObject& window);

  AtkObject* root_;
  std::unordered_map<const TObject*, AtkObject*> nodes_;
  std::vector<AtkObject*> windows_;  // the application's children as last told
  AtkObject* active_ = nullptr;
  std::unique_ptr<TGlibPump> pump_;
};

TBridge::TBridge(std::string name)
    : root_(NewAtkNode(TAtkNodeKind::Plain, std::make_unique<TApplicationNode>(std::move(name)))) {}

TBridge::~TBridge() {
  pump_.reset();
  for (auto& [object, node] : nodes_) {
    DropParts(node);
    DataOf(node).Forget();
    atk->ObjectUnref(node);
  }
  atk->ObjectUnref(root_);
}

AtkObject* TBridge::Find(const TObject* object) const {
  const auto it = nodes_.find(object);
  return it == nodes_.end() ? nullptr : it->second;
}

AtkObject* TBridge::NodeOf(TObject& object) {
  if (AtkObject* node = Find(&object)) return node;
  AtkObject* node = NewAtkNode(NodeKindOf(object), std::make_unique<TObjectNode>(object));
  TAtkNodeData& d = DataOf(node);
  d.NameTold = d.Name();
  d.DescriptionTold = d.Description();
  d.TextTold = AccessibleView::Text(object).value_or("");
  d.StatesTold = d.States();
  nodes_.emplace(&object, node);
  ReadParts(node);
  return node;
}

std::vector<AtkObject*> TBridge::ChildrenOf(AtkObject* node) {
  std::vector<AtkObject*> children;
  if (node == root_) {
    for (TTopWindow* w : TTopWindow::All()) children.push_back(NodeOf(w->Root()));
    return children;
  }
  const TObjectNode* d = ObjectNodeOf(node);
  if (!d || !d->Object()) return children;
  for (TObject* child : AccessibleView::Children(*d->Object())) children.push_back(NodeOf(*child));
  children.insert(children.end(), d->Parts.begin(), d->Parts.end());
  return children;
}

AtkObject* TBridge::ParentOf(AtkObject* node) {
  TObject* object = DataOf(node).Object();
  if (!object) return nullptr;
  if (!ObjectNodeOf(node)) return Find(object);  // a part's parent is its object
  TObject* parent = AccessibleView::Parent(*object);
  return parent ? NodeOf(*parent) : root_;
}

bool TBridge::GrabFocus(AtkObject* node) {
  const TObjectNode* d = ObjectNodeOf(node);
  auto* control = d ? dynamic_cast<TWinControl*>(d->Object()) : nullptr;
  if (!control || !(AccessibleView::States(*control) & asFocusable)) return false;
  control->SetFocus();
  return true;
}

void TBridge::ReadParts(AtkObject* node) {
  DropParts(node);
  TObjectNode& d = *ObjectNodeOf(node);
  int index = 0;
  for (TAccessiblePart& part : AccessibleView::Parts(*d.Object())) {
    auto data = std::make_unique<TPartNode>(*d.Object(), std::move(part), index++);
    data->NameTold = data->Name();
    data->StatesTold = data->States();
    d.Parts.push_back(NewAtkNode(TAtkNodeKind::Plain, std::move(data)));
  }
}

void TBridge::DropParts(AtkObject* node) {
  TObjectNode& d = *ObjectNodeOf(node);
  for (AtkObject* part : d.Parts) {
    DataOf(part).Forget();
    atk->ObjectUnref(part);
  }
  d.Parts.clear();
}

void TBridge::Forget(TObject& object) {
  AtkObject* node = Find(&object);
  if (!node) return;
  nodes_.erase(&object);
  std::erase(windows_, node);
  if (active_ == node) active_ = nullptr;
  DropParts(node);
  DataOf(node).Forget();
  atk->NotifyStateChange(node, ATK_STATE_DEFUNCT, TRUE);
  atk->ObjectUnref(node);
}

// --- 2. Telling readers of changes ---------------------------------------------------

void TBridge::Changed(TObject& object, TAccessibleChange change) {
  switch (change) {
    case TAccessibleChange::Destroyed:
      Forget(object);
      break;
    case TAccessibleChange::Name:
      if (AtkObject* node = Find(&object)) TellName(node);
      break;
    case TAccessibleChange::States:
      if (AtkObject* node = Find(&object)) TellStates(node);
      break;
    case TAccessibleChange::Focus: {
      // A node made just now starts with the states as they are, focus included, and a
      // control focused again was told focused before: either way it is told again.
      AtkObject* node = NodeOf(object);
      const bool toldFocused = (DataOf(node).StatesTold & asFocused) != 0;
      TellStates(node);
      if (toldFocused && (AccessibleView::States(object) & asFocused))
        atk->NotifyStateChange(node, ATK_STATE_FOCUSED, TRUE);
      break;
    }
    case TAccessibleChange::Children:
      if (AtkObject* node = Find(&object)) {
        for (AtkObject* part : ObjectNodeOf(node)->Parts)
          atk->SignalEmitByName(node, "children-changed::remove", 0u, part);
        ReadParts(node);
        guint index = 0;
        for (AtkObject* part : ObjectNodeOf(node)->Parts)
          atk->SignalEmitByName(node, "children-changed::add", index++, part);
      }
      break;
    case TAccessibleChange::PageLoaded:
      if (AtkObject* node = Find(&object)) {
        Changed(object, TAccessibleChange::Children);
        TellName(node);
        atk->SignalEmitByName(node, "load-complete");
      }
      break;
    case TAccessibleChange::Shown:
      WindowShown(object);
      break;
    case TAccessibleChange::Activated:
      WindowActivated(object);
      break;
    case TAccessibleChange::Closed:
      WindowClosed(object);
      break;
    case TAccessibleChange::Value:
      if (AtkObject* node = Find(&object))
        atk->ObjectNotify(reinterpret_cast<GObject*>(node), "accessible-value");
      break;
    case TAccessibleChange::Description:
      if (AtkObject* node = Find(&object)) TellDescription(node);
      break;
    case TAccessibleChange::Caret:
      if (AtkObject* node = Find(&object))
        atk->SignalEmitByName(node, "text-caret-moved",
                              static_cast<gint>(AccessibleView::Caret(object).value_or(0)));
      break;
    case TAccessibleChange::PartFocus:
      if (AtkObject* node = Find(&object)) TellPartFocus(node);
      break;
  }
  // What the bridge sent waits in the connection for the helper to see it writable.
  if (pump_) pump_->Wake();
}

// The bridge's key listeners, each with its data; the bridge hangs one on as it starts
// and asks the registry, which asks the reader, whether the reader takes the key.
std::map<guint, std::pair<AtkKeySnoopFunc, gpointer>>& KeyListeners() {
  static std::map<guint, std::pair<AtkKeySnoopFunc, gpointer>> listeners;
  return listeners;
}

bool TBridge::KeyTaken(const TAccessibleKey& key) {
  std::string text = key.Text;
  AtkKeyEventStruct event{};
  event.type = key.Press ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
  event.state = key.State;
  event.keyval = key.Keysym;
  event.length = static_cast<gint>(text.size());
  event.string = text.data();
  event.keycode = key.Keycode;
  event.timestamp = key.Time;
  bool taken = false;
  // A copy: a listener may remove itself.
  const auto listeners = KeyListeners();
  for (const auto& [id, listener] : listeners)
    taken = listener.first(&event, listener.second) != 0 || taken;
  if (pump_) pump_->Wake();
  return taken;
}

void TBridge::TellName(AtkObject* node) {
  TAtkNodeData& d = DataOf(node);
  const std::string name = d.Name();
  if (name != d.NameTold) {
    d.NameTold = name;
    atk->ObjectNotify(reinterpret_cast<GObject*>(node), "accessible-name");
  }
  const std::optional<std::string> text = AccessibleView::Text(*d.Object());
  if (!text || *text == d.TextTold) return;
  const std::string old = std::exchange(d.TextTold, *text);
  if (!old.empty())
    atk->SignalEmitByName(node, "text-remove", 0, static_cast<gint>(DecodeUtf8(old).size()),
                          old.c_str());
  if (!d.TextTold.empty())
    atk->SignalEmitByName(node, "text-insert", 0, static_cast<gint>(DecodeUtf8(d.TextTold).size()),
                          d.TextTold.c_str());
}

void TBridge::TellStates(AtkObject* node) {
  TAtkNodeData& d = DataOf(node);
  const TAccessibleStates now = d.States();
  const TAccessibleStates changed = now ^ d.StatesTold;
  d.StatesTold = now;
  for (const auto& [flag, state] : kAtkStates)
    if (changed & flag) atk->NotifyStateChange(node, state, (now & flag) != 0);
}

// The part with the keyboard is told focused, the one that had it no longer; with none,
// the object itself is told focused again, as a reader's focus comes back to it.
void TBridge::TellPartFocus(AtkObject* node) {
  for (AtkObject* part : ObjectNodeOf(node)->Parts) TellStates(part);
  TObject& object = *DataOf(node).Object();
  if (!(AccessibleView::States(object) & asFocused)) return;
  if (AccessibleView::FocusedPart(object) < 0)
    atk->NotifyStateChange(node, ATK_STATE_FOCUSED, TRUE);
}

void TBridge::TellDescription(AtkObject* node) {
  TAtkNodeData& d = DataOf(node);
  const std::string description = d.Description();
  if (description == d.DescriptionTold) return;
  d.DescriptionTold = description;
  atk->ObjectNotify(reinterpret_cast<GObject*>(node), "accessible-description");
}

void TBridge::Announce() {
  TTopWindow* active = TTopWindow::Active();
  if (!active) return;
  atk->SignalEmitByName(NodeOf(active->Root()), "activate");
  TellFocusIn(*active);
  if (pump_) pump_->Wake();
}

// A reader follows the focus from the window it was told is active: the control with the
// focus in it is told again.
void TBridge::TellFocusIn(TTopWindow& window) {
  if (TWinControl* focused = window.Focused())
    if (AccessibleView::States(*focused) & asFocused)
      atk->NotifyStateChange(NodeOf(*focused), ATK_STATE_FOCUSED, TRUE);
}

void TBridge::WindowShown(TObject& window) {
  AtkObject* node = NodeOf(window);
  if (std::find(windows_.begin(), windows_.end(), node) != windows_.end()) return;
  windows_.push_back(node);
  atk->SignalEmitByName(root_, "children-changed::add", static_cast<guint>(windows_.size() - 1),
                        node);
  atk->SignalEmitByName(node, "create");
}

void TBridge::WindowActivated(TObject& window) {
  AtkObject* node = NodeOf(window);
  if (node == active_) return;
  if (active_) {
    atk->SignalEmitByName(active_, "deactivate");
    TellStates(active_);
  }
  active_ = node;
  TellStates(node);
  atk->SignalEmitByName(node, "activate");
  for (TTopWindow* w : TTopWindow::All())
    if (&w->Root() == &window) TellFocusIn(*w);
}

void TBridge::WindowClosed(TObject& window) {
  AtkObject* node = Find(&window);
  if (!node) return;
  if (node == active_) {
    atk->SignalEmitByName(node, "deactivate");
    active_ = nullptr;
    // The window under it takes the keyboard back without being activated anew: once the
    // closing is done, the reader is told which window that is.
    Host().PostToWindowThread([this] {
      if (bridge == this && TTopWindow::Active() && !active_)
        Changed(TTopWindow::Active()->Root(), TAccessibleChange::Activated);
    });
  }
  atk->SignalEmitByName(node, "destroy");
  const auto it = std::find(windows_.begin(), windows_.end(), node);
  if (it != windows_.end()) {
    const auto index = static_cast<guint>(it - windows_.begin());
    windows_.erase(it);
    atk->SignalEmitByName(root_, "children-changed::remove", index, node);
  }
}

// --- 3. ATK's utility: the root, the toolkit, the bridge's event listeners -----------

// The hooks the bridge set, with the signal each hangs on.
std::map<guint, guint>& Hooks() {
  static std::map<guint, guint> hooks;
  return hooks;
}

// "Toolkit:Type:signal" or "Toolkit:Type:signal:detail": a hook on that signal of every
// object of that type. Other forms ("window:create") are not ours, and get 0.
guint AddGlobalEventListener(GSignalEmissionHook listener, const gchar* eventType) {
  // The bridge hangs its listeners on once it knows that a reader listens (the registry
  // has told it what readers listen to, or a reader has just begun): what it was told
  // before then was sent to nobody, so the active window and the focus are told again
  // once all of them hang.
  if (Hooks().empty())
    Host().PostToWindowThread([] {
      if (bridge) bridge->Announce();
    });
  std::vector<std::string> parts;
  std::string rest = eventType;
  for (size_t colon; (colon = rest.find(':')) != std::string::npos; rest.erase(0, colon + 1))
    parts.push_back(rest.substr(0, colon));
  parts.push_back(rest);
  if (parts.size() < 3 || parts.size() > 4) return 0;
  const GType type = atk->TypeFromName(parts[1].c_str());
  if (!type) return 0;
  const guint signal = atk->SignalLookup(parts[2].c_str(), type);
  if (!signal) return 0;
  const GQuark detail = parts.size() == 4 ? atk->QuarkFromString(parts[3].c_str()) : 0;
  const auto id =
      static_cast<guint>(atk->SignalAddEmissionHook(signal, detail, listener, nullptr, nullptr));
  Hooks()[id] = signal;
  return id;
}

void RemoveGlobalEventListener(guint id) {
  const auto it = Hooks().find(id);
  if (it == Hooks().end()) return;
  atk->SignalRemoveEmissionHook(it->second, id);
  Hooks().erase(it);
}

guint AddKeyEventListener(AtkKeySnoopFunc listener, gpointer data) {
  static guint last = 0;
  KeyListeners()[++last] = {listener, data};
  return last;
}

void RemoveKeyEventListener(guint id) {
  KeyListeners().erase(id);
}

AtkObject* GetRoot() {
  return bridge ? bridge->Root() : nullptr;
}
TAccessibleProgram& Program() {
  static TAccessibleProgram program;
  return program;
}
const gchar* GetToolkitName() {
  return Program().Name.c_str();
}
const gchar* GetToolkitVersion() {
  return Program().Version.c_str();
}

void InstallUtility() {
  auto* util = static_cast<AtkUtilClass*>(atk->TypeClassRef(atk->UtilGetType()));
  util->add_global_event_listener = AddGlobalEventListener;
  util->remove_global_event_listener = RemoveGlobalEventListener;
  util->add_key_event_listener = AddKeyEventListener;
  util->remove_key_event_listener = RemoveKeyEventListener;
  util->get_root = GetRoot;
  util->get_toolkit_name = GetToolkitName;
  util->get_toolkit_version = GetToolkitVersion;
}

// --- 4. Start and stop ---------------------------------------------------------------

std::unique_ptr<TDesktopStatusWatch> watch;

void StartBridge() {
  watch.reset();
  if (bridge) return;
  try {
    atk = &AtkLibrary();
  } catch (const std::exception& error) {
    std::cerr << "tonmira: screen readers cannot reach the program: " << error.what() << "\n";
    return;
  }
  RegisterAtkNodeTypes(*atk);
  InstallUtility();
  bridge = new TBridge(Program().Name);
  SetAtkTree(bridge);
  if (atk->BridgeInit(nullptr, nullptr) != 0) {
    SetAtkTree(nullptr);
    delete bridge;
    bridge = nullptr;
    return;
  }
  SetAccessibilityListener(bridge);
  // The windows open already, as readers would have heard of them.
  for (TTopWindow* w : TTopWindow::All()) bridge->Changed(w->Root(), TAccessibleChange::Shown);
  if (TTopWindow* active = TTopWindow::Active())
    bridge->Changed(active->Root(), TAccessibleChange::Activated);
  bridge->StartPump();
}

}  // namespace

void StartAccessibilityBridge(const TAccessibleProgram& program) {
  if (bridge || watch) return;
  Program() = program;
  watch = WatchDesktopStatus(StartBridge);
}

void StopAccessibilityBridge() {
  watch.reset();
  if (!bridge) return;
  SetAccessibilityListener(nullptr);
  atk->BridgeCleanup();
  SetAtkTree(nullptr);
  delete bridge;
  bridge = nullptr;
}

bool AccessibilityBridgeRunning() {
  return bridge != nullptr;
}
