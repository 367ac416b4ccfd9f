// TObject and the run-time class information that lets the layout reader create
// components by class name and set their published properties by name.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TObject;
class TPersistent;
class TComponent;
struct TClassInfo;
struct TAccessibleInfo;

// What a published property holds, which decides how a layout description writes it.
enum class TPropKind : uint8_t {
  Integer,    // a number, or one of the property's named constants (clBtnFace, crVSplit)
  Boolean,    // true / false
  Enum,       // an identifier from ValueNames
  Set,        // [identifiers from ValueNames], held as a bit mask
  String,     // "text"
  Object,     // a nested persistent object whose own properties are set (Font.Name)
  Binary,     // <hexadecimal data> (a bitmap's picture)
  Event,      // the name of a method of the form that owns the component
  Reference,  // the name of another component of the same form (a form's Menu)
};

using TNamedConstants = std::vector<std::pair<std::string, int64_t>>;

struct TPropertyInfo {
  std::string Name;
  TPropKind Kind = TPropKind::Integer;
  std::vector<std::string> ValueNames;         // Enum and Set: names in ordinal order
  const TNamedConstants* Constants = nullptr;  // Integer: names a description may use

  std::function<int64_t(const TObject&)> GetOrdinal;  // Integer, Boolean, Enum, Set
  std::function<void(TObject&, int64_t)> SetOrdinal;
  std::function<std::string(const TObject&)> GetString;
  std::function<void(TObject&, const std::string&)> SetString;
  std::function<TPersistent*(TObject&)> GetObject;
  std::function<std::vector<uint8_t>(const TObject&)> GetBinary;
  std::function<void(TObject&, const std::vector<uint8_t>&)> SetBinary;
  // Event: the handler comes from the root's method table as a std::any holding the
  // event's exact std::function type; a handler of another type is refused.
  std::function<bool(TObject&, const std::any&)> SetEvent;
  std::function<bool(const TObject&)> HasEvent;
  std::function<TComponent*(const TObject&)> GetReference;
  std::function<bool(TObject&, TComponent*)> SetReference;  // false: wrong class

  // Stored-default rules: a value equal to its default is not stored, and a property
  // whose Stored test fails is not stored either.
  std::optional<int64_t> DefaultOrdinal;
  std::optional<std::string> DefaultString;
  std::function<bool(const TObject&)> Stored;
  bool ReadOnly = false;
};

struct TClassInfo {
  std::string Name;
  const TClassInfo* Parent = nullptr;
  std::function<TComponent*(TComponent* owner)> Create;  // empty for classes not made by name
  std::vector<TPropertyInfo> Properties;                 // this class's own, in order
  // What a screen reader learns of the class's objects (Accessible.h); null when it
  // says nothing beyond its ancestors.
  std::shared_ptr<const TAccessibleInfo> Accessible;

  // Searches this class, then its ancestors; names compare without regard to case.
  const TPropertyInfo* FindProperty(std::string_view name) const;
  // Every published property, the ancestors' first, a redeclared one at its new place.
  std::vector<const TPropertyInfo*> AllProperties() const;
  bool InheritsFrom(const TClassInfo& other) const;
};

// The classes that a layout description may name.
void RegisterClass(const TClassInfo& info);
const TClassInfo* FindClass(std::string_view name);

// Registers a class by one line beside its definition, at program start:
//
//   const TClassRegistrar kPanelClass(&TPanel::StaticClass);
//
// The class information is built at the first lookup, so registering does not depend on
// the order in which the program's source files make their statics.
class TClassRegistrar {
 public:
  explicit TClassRegistrar(const TClassInfo& (*staticClass)());
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassInfo() const { return StaticClass(); }
  const std::string& ClassName() const { return ClassInfo().Name; }
  bool InheritsFrom(const TClassInfo& c) const { return ClassInfo().InheritsFrom(c); }
};

// Declares a class's run-time information; the class's source file defines StaticClass().
#define TM_CLASS_INFO                            \
 public:                                         \
  static const TClassInfo& StaticClass();        \
  const TClassInfo& ClassInfo() const override { \
    return StaticClass();                        \
  }                                              \
                                                 \
 private:

// Names of classes, properties and components compare without regard to letter case.
bool SameText(std::string_view a, std::string_view b);
// Hash and equality for maps that look names up in any letter case.
struct TTextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const;
};
struct TTextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};
