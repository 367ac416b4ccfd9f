// The layout description format
// -----------------------------
// A description holds one object, the root, with its properties and nested objects:
//
//   // a comment runs to the end of the line
//   Form1: TForm1 {                    name: class { members }
//     Left: 3                          integers: decimal with an optional minus, or 0x1F
//     Caption: "Tonmira"               strings in double quotes; escapes \" \\ \n
//     Color: clBtnFace                 an identifier: enumeration value, named constant,
//     Enabled: false                     true/false (any case), method or component name
//     Font.Name: "System"              a property of a nested object (Object kind)
//     Font.Style: [fsBold]             a set; [] is the empty set
//     OnClose: FormClose               an event, bound to a method of the root
//     Menu: MainMenu1                  a reference, fixed up once everything is read
//     Glyph.Data: <424d3e00 0000>      binary data in hex; blanks and newlines may separate
//     Shape16: TShape {                a nested object, owned by the root, whose parent
//       Visible: false                   component is the object around it
//     }
//   }
//
// Names of properties, classes, values, methods and components compare without regard
// to case. The root's class must be the class of the component read into or one it
// inherits from. Properties are set in the order written, while the component's
// csLoading flag is set; once the whole description is read and its references fixed,
// each component read (nested ones in creation order, then the root) leaves the loading
// state and has Loaded() called.
#include "platform/layout/LayoutReader.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/classes/Component.h"
#include "platform/classes/Exceptions.h"
#include "platform/layout/LayoutLexer.h"

namespace {

using K = TLayoutTokenKind;

// Deeper nesting than any real window has, and shallow enough that hostile input
// cannot exhaust the stack.
constexpr int kMaxDepth = 100;

// A value as written, before it is checked against the property it is given to.
struct TLayoutValue {
  TLayoutToken Token;                 // the value itself, or the "[" of a set
  std::vector<TLayoutToken> Members;  // a set's identifiers
};

// A property reached through its path: the object that holds it and its name as
// messages show it (TPanel.Font.Style).
struct TTarget {
  TObject* Object = nullptr;
  const TPropertyInfo* Property = nullptr;
  std::string Path;  // Font.Style, as in the property table
  std::string Shown;
};

struct TFixup {
  TTarget Target;
  TLayoutToken Name;
};

std::string ValueList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
  return " (" + list + ")";
}

std::string KindOfValue(const TLayoutValue& v) {
  return v.Token.Kind == K::LeftBracket ? "a set" : DescribeToken(v.Token);
}

class TLayoutReader {
 public:
  TLayoutReader(TComponent& root, std::string_view text, std::string_view sourceName)
      : root_(root), lexer_(text, sourceName) {}

  void Read() {
    try {
      root_.SetLoading(true);
      ReadRoot();
      for (const TFixup& f : fixups_) FixUp(f);
      for (TComponent* c : read_) {
        c->SetLoading(false);
        c->Loaded();
      }
      root_.SetLoading(false);
      root_.Loaded();
    } catch (...) {
      for (TComponent* c : read_) c->SetLoading(false);
      root_.SetLoading(false);
      throw;
    }
  }

 private:
  void ReadRoot() {
    const TLayoutToken name = Expect(K::Identifier, "the root object's name");
    Expect(K::Colon, "\":\"");
    const TLayoutToken cls = Expect(K::Identifier, "a class name");
    if (!IsRootClass(cls.Text))
      lexer_.Fail(cls, "the description is of class " + cls.Text + ", which is not " +
                           root_.ClassName() + " or a class it inherits from");
    Guarded(name, [&] { root_.SetName(name.Text); });
    Expect(K::LeftBrace, "\"{\"");
    ReadMembers(root_, 1);
    const TLayoutToken after = lexer_.Next();
    if (after.Kind != K::End)
      lexer_.Fail(after, "expected the end of the description, found " + DescribeToken(after));
  }

  bool IsRootClass(const std::string& name) const {
    for (const TClassInfo* c = &root_.ClassInfo(); c; c = c->Parent)
      if (SameText(c->Name, name)) return true;
    return false;
  }

  // The members of an object up to and including its closing brace.
  void ReadMembers(TComponent& component, int depth) {
    while (true) {
      const TLayoutToken first = lexer_.Next();
      if (first.Kind == K::RightBrace) return;
      if (first.Kind == K::End) lexer_.Fail(first, "expected \"}\"");
      if (first.Kind != K::Identifier)
        lexer_.Fail(first, "expected a property name or \"}\", found " + DescribeToken(first));
      std::vector<TLayoutToken> path{first};
      while (lexer_.Peek().Kind == K::Dot) {
        lexer_.Next();
        path.push_back(Expect(K::Identifier, "a property name after \".\""));
      }
      Expect(K::Colon, "\":\"");
      TLayoutValue value = ReadValue();
      if (value.Token.Kind == K::Identifier && lexer_.Peek().Kind == K::LeftBrace) {
        if (path.size() > 1) lexer_.Fail(path[1], "a nested object's name holds no \".\"");
        lexer_.Next();
        ReadNested(component, first, value.Token, depth);
      } else {
        Assign(component, Resolve(component, path), value);
      }
    }
  }

  void ReadNested(TComponent& enclosing, const TLayoutToken& name, const TLayoutToken& cls,
                  int depth) {
    if (depth >= kMaxDepth)
      lexer_.Fail(name, "objects are nested more than " + std::to_string(kMaxDepth) + " deep");
    const TClassInfo* info = FindClass(cls.Text);
    if (!info) lexer_.Fail(cls, "unknown class " + cls.Text);
    if (!info->Create) lexer_.Fail(cls, "class " + info->Name + " cannot be created by name");
    if (SameText(name.Text, root_.Name()))
      lexer_.Fail(name, "a component named " + name.Text + " already exists");
    TComponent* child = Guarded(cls, [&] { return info->Create(&root_); });
    read_.push_back(child);
    child->SetLoading(true);
    Guarded(name, [&] { child->SetName(name.Text); });
    Guarded(cls, [&] { child->SetParentComponent(&enclosing); });
    ReadMembers(*child, depth + 1);
  }

  TLayoutValue ReadValue() {
    TLayoutValue value{lexer_.Next(), {}};
    switch (value.Token.Kind) {
      case K::Identifier:
      case K::Number:
      case K::String:
      case K::Hex:
        return value;
      case K::LeftBracket:
        if (lexer_.Peek().Kind == K::RightBracket) {
          lexer_.Next();
          return value;
        }
        while (true) {
          value.Members.push_back(Expect(K::Identifier, "a set member"));
          const TLayoutToken t = lexer_.Next();
          if (t.Kind == K::RightBracket) return value;
          if (t.Kind != K::Comma)
            lexer_.Fail(t, "expected \",\" or \"]\" in a set, found " + DescribeToken(t));
        }
      default:
        lexer_.Fail(value.Token, "expected a value, found " + DescribeToken(value.Token));
    }
  }

  TTarget Resolve(TObject& object, const std::vector<TLayoutToken>& path) {
    TTarget target;
    target.Object = &object;
    target.Shown = object.ClassName();
    for (size_t i = 0;; ++i) {
      const TClassInfo& info = target.Object->ClassInfo();
      target.Property = info.FindProperty(path[i].Text);
      if (!target.Property)
        lexer_.Fail(path[i], "unknown property \"" + path[i].Text + "\" of " + info.Name);
      target.Path += (i ? "." : "") + target.Property->Name;
      target.Shown += "." + target.Property->Name;
      if (i + 1 == path.size()) return target;
      if (target.Property->Kind != TPropKind::Object)
        lexer_.Fail(path[i], target.Shown + " is not an object with properties");
      TPersistent* nested = target.Property->GetObject(*target.Object);
      if (!nested) lexer_.Fail(path[i], target.Shown + " holds no object");
      target.Object = nested;
    }
  }

  void Assign(TComponent& component, const TTarget& t, const TLayoutValue& v) {
    const TPropertyInfo& p = *t.Property;
    if (p.Kind == TPropKind::Object)
      lexer_.Fail(v.Token,
                  t.Shown + " is an object: give its properties as " + p.Name + ".<property>");
    if (p.ReadOnly || !Writable(p)) lexer_.Fail(v.Token, t.Shown + " is read-only");
    // Renaming after the fact would slip past the checks the object's header gets.
    if (&p == TComponent::StaticClass().FindProperty("Name"))
      lexer_.Fail(v.Token, "a component's name is given before its class, as in " +
                               component.Name() + ": " + component.ClassName() + " {");
    switch (p.Kind) {
      case TPropKind::Integer:
        return SetOrdinal(t, v, IntegerValue(t, v));
      case TPropKind::Boolean:
        return SetOrdinal(t, v, BooleanValue(t, v));
      case TPropKind::Enum:
        Want(t, v, K::Identifier, "one of its values" + ValueList(p.ValueNames));
        return SetOrdinal(t, v, Ordinal(t, v.Token));
      case TPropKind::Set:
        return SetOrdinal(t, v, SetValue(t, v));
      case TPropKind::String:
        Want(t, v, K::String, "a string");
        return Guarded(v.Token, [&] { p.SetString(*t.Object, v.Token.Text); });
      case TPropKind::Binary:
        Want(t, v, K::Hex, "hex data");
        return Guarded(v.Token, [&] { p.SetBinary(*t.Object, v.Token.Bytes); });
      case TPropKind::Event:
        return BindEvent(component, t, Want(t, v, K::Identifier, "a method name").Token);
      case TPropKind::Reference:
        fixups_.push_back({t, Want(t, v, K::Identifier, "a component name").Token});
        return;
      case TPropKind::Object:
        return;
    }
  }

  static bool Writable(const TPropertyInfo& p) {
    switch (p.Kind) {
      case TPropKind::Integer:
      case TPropKind::Boolean:
      case TPropKind::Enum:
      case TPropKind::Set:
        return static_cast<bool>(p.SetOrdinal);
      case TPropKind::String:
        return static_cast<bool>(p.SetString);
      case TPropKind::Binary:
        return static_cast<bool>(p.SetBinary);
      case TPropKind::Event:
        return static_cast<bool>(p.SetEvent);
      case TPropKind::Reference:
        return static_cast<bool>(p.SetReference);
      case TPropKind::Object:
        return false;
    }
    return false;
  }

  const TLayoutValue& Want(const TTarget& t, const TLayoutValue& v, K kind,
                           const std::string& what) {
    if (v.Token.Kind != kind)
      lexer_.Fail(v.Token, t.Shown + " takes " + what + ", not " + KindOfValue(v));
    return v;
  }

  int64_t IntegerValue(const TTarget& t, const TLayoutValue& v) {
    const TPropertyInfo& p = *t.Property;
    if (v.Token.Kind == K::Identifier && p.Constants) {
      for (const auto& [name, value] : *p.Constants)
        if (SameText(name, v.Token.Text)) return value;
      lexer_.Fail(v.Token, "\"" + v.Token.Text + "\" is not a value of " + t.Shown);
    }
    Want(t, v, K::Number, "a number");
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (v.Token.Number < kMin || v.Token.Number > kMax)
      lexer_.Fail(v.Token, t.Shown + " takes a number from " + std::to_string(kMin) + " to " +
                               std::to_string(kMax));
    return v.Token.Number;
  }

  int64_t BooleanValue(const TTarget& t, const TLayoutValue& v) {
    Want(t, v, K::Identifier, "true or false");
    if (SameText(v.Token.Text, "true")) return 1;
    if (SameText(v.Token.Text, "false")) return 0;
    lexer_.Fail(v.Token,
                "\"" + v.Token.Text + "\" is not a value of " + t.Shown + " (true or false)");
  }

  int64_t SetValue(const TTarget& t, const TLayoutValue& v) {
    Want(t, v, K::LeftBracket, "a set of its values in [ ]");
    uint64_t mask = 0;
    for (const TLayoutToken& member : v.Members) mask |= uint64_t{1} << Ordinal(t, member);
    return static_cast<int64_t>(mask);
  }

  int64_t Ordinal(const TTarget& t, const TLayoutToken& name) {
    const std::vector<std::string>& names = t.Property->ValueNames;
    for (size_t i = 0; i < names.size(); ++i)
      if (SameText(names[i], name.Text)) return static_cast<int64_t>(i);
    lexer_.Fail(name, "\"" + name.Text + "\" is not a value of " + t.Shown + ValueList(names));
  }

  void SetOrdinal(const TTarget& t, const TLayoutValue& v, int64_t value) {
    Guarded(v.Token, [&] { t.Property->SetOrdinal(*t.Object, value); });
  }

  void BindEvent(TComponent& component, const TTarget& t, const TLayoutToken& method) {
    const std::any handler = root_.FindMethod(method.Text);
    if (!handler.has_value())
      lexer_.Fail(method, "unknown handler \"" + method.Text + "\" for " + t.Shown +
                              " (no method of " + root_.ClassName() + " has that name)");
    const bool fits = Guarded(method, [&] { return t.Property->SetEvent(*t.Object, handler); });
    if (!fits)
      lexer_.Fail(method, "handler \"" + method.Text + "\" is of the wrong type for " + t.Shown);
    component.BoundMethods()[t.Path] = method.Text;
  }

  void FixUp(const TFixup& f) {
    TComponent* target =
        SameText(f.Name.Text, root_.Name()) ? &root_ : root_.FindComponent(f.Name.Text);
    if (!target)
      lexer_.Fail(f.Name, "unknown component \"" + f.Name.Text + "\" for " + f.Target.Shown);
    const bool fits =
        Guarded(f.Name, [&] { return f.Target.Property->SetReference(*f.Target.Object, target); });
    if (!fits)
      lexer_.Fail(f.Name, f.Target.Shown + " cannot refer to " + target->Name() + ", a " +
                              target->ClassName());
  }

  TLayoutToken Expect(K kind, const std::string& what) {
    TLayoutToken t = lexer_.Next();
    if (t.Kind != kind) lexer_.Fail(t, "expected " + what + ", found " + DescribeToken(t));
    return t;
  }

  // Runs a setter or constructor; an error it raises is reported at the token's position.
  template <class F>
  auto Guarded(const TLayoutToken& at, F action) -> decltype(action()) {
    try {
      return action();
    } catch (const EReadError&) {
      throw;
    } catch (const Exception& e) {
      lexer_.Fail(at, e.Message());
    }
  }

  TComponent& root_;
  TLayoutLexer lexer_;
  std::vector<TComponent*> read_;
  std::vector<TFixup> fixups_;
};

}  // namespace

void ReadLayout(TComponent& root, std::string_view text, std::string_view sourceName) {
  TLayoutReader(root, text, sourceName).Read();
}
