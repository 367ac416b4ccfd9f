/*
 * Builds the text of a description by walking from the root component down, in the syntax
 * LayoutReader.cpp takes. Each component gets a header with its name and class, then its
 * properties, then its children, nested two spaces deeper. Object-valued properties are not nested
 * but flattened into dotted names by a recursive call. Everything is appended to one string, which
 * Write moves out at the end. A component whose name is not an identifier ends the whole run with
 * EComponentError.
 */
#include "platform/layout/LayoutWriter.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/classes/Component.h"
#include "platform/classes/Exceptions.h"

namespace {

constexpr size_t kHexBytesPerLine = 32;

// Escapes just the three characters the lexer would misread: a raw quote would end the string
// early and a raw newline is an error there. Other bytes, tabs included, go out as they are.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

bool IsIdentifier(const std::string& name) {
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  return !name.empty() && letter(name[0]) && std::all_of(name.begin(), name.end(), [&](char c) {
    return letter(c) || (c >= '0' && c <= '9');
  });
}

// A description names components by identifiers; any other name could not be read back.
const std::string& WrittenName(const TComponent& c) {
  if (!IsIdentifier(c.Name()))
    throw EComponentError("cannot write a layout description of the " + c.ClassName() +
                          (c.Name().empty()
                               ? " that has no name"
                               : " named \"" + c.Name() + "\": a name is an identifier"));
  return c.Name();
}

class TLayoutWriter {
 public:
  explicit TLayoutWriter(const TComponent& root) : root_(root) {}

  std::string Write() {
    WriteObject(root_, 0);
    return std::move(out_);
  }

 private:
  void WriteObject(const TComponent& c, int depth) {
    Indent(depth);
    out_ += WrittenName(c) + ": " + c.ClassName() + " {\n";
    WriteProperties(c, c, "", depth + 1);
    std::vector<TComponent*> children;
    c.GetChildren(children, &root_);
    for (const TComponent* child : children) WriteObject(*child, depth + 1);
    Indent(depth);
    out_ += "}\n";
  }

  // The component stays the same while the object descends into its properties: bound methods are
  // kept by component under the full path, so an event inside a nested object is looked up by its
  // dotted name.
  void WriteProperties(const TComponent& c, const TObject& object, const std::string& prefix,
                       int depth) {
    for (const TPropertyInfo* p : object.ClassInfo().AllProperties()) {
      if (p->ReadOnly || (p->Stored && !p->Stored(object))) continue;
      const std::string name = prefix + p->Name;
      switch (p->Kind) {
        case TPropKind::Integer:
        case TPropKind::Boolean:
        case TPropKind::Enum:
        case TPropKind::Set: {
          const int64_t v = p->GetOrdinal(object);
          // A value equal to the default is left out, so reading the description back leaves that
          // property untouched.
          if (p->DefaultOrdinal != v) Line(depth, name, Ordinal(*p, v));
          break;
        }
        case TPropKind::String: {
          const std::string v = p->GetString(object);
          if (p->DefaultString != v) Line(depth, name, Quoted(v));
          break;
        }
        case TPropKind::Object:
          // Reading a nested object's properties does not change it; the table's getter
          // is the same one the reader uses to set them.
          if (const TPersistent* nested = p->GetObject(const_cast<TObject&>(object)))
            WriteProperties(c, *nested, name + ".", depth);
          break;
        case TPropKind::Binary: {
          const std::vector<uint8_t> data = p->GetBinary(object);
          // Empty data is written as <> only if the property has a Stored test, which has then
          // already said yes.
          if (p->Stored || !data.empty()) Line(depth, name, Hex(data, depth));
          break;
        }
        case TPropKind::Event: {
          const auto bound = c.BoundMethods().find(name);
          if (bound != c.BoundMethods().end()) Line(depth, name, bound->second);
          break;
        }
        case TPropKind::Reference:
          if (const TComponent* target = p->GetReference(object))
            Line(depth, name, WrittenName(*target));
          break;
      }
    }
  }

  static std::string Ordinal(const TPropertyInfo& p, int64_t v) {
    switch (p.Kind) {
      case TPropKind::Boolean:
        return v ? "true" : "false";
      case TPropKind::Enum:
        if (v >= 0 && static_cast<size_t>(v) < p.ValueNames.size()) return p.ValueNames[v];
        break;
      case TPropKind::Set: {
        std::string members;
        // Bit i stands for name i, so 5 (bits 0 and 2) gives the first and third names. The bound
        // of 64 keeps the shift defined.
        for (size_t i = 0; i < p.ValueNames.size() && i < 64; ++i)
          if (static_cast<uint64_t>(v) >> i & 1)
            members += (members.empty() ? "" : ", ") + p.ValueNames[i];
        return "[" + members + "]";
      }
      default:
        // Where several constants share a value, the first one listed is written; a value with no
        // name goes out as a number.
        if (p.Constants)
          for (const auto& [name, value] : *p.Constants)
            if (value == v) return name;
    }
    return std::to_string(v);
  }

  // Short data stays on its line; longer data continues on lines of its own.
  std::string Hex(const std::vector<uint8_t>& data, int depth) const {
    std::string hex = "<";
    char digits[3];
    for (size_t i = 0; i < data.size(); ++i) {
      // 32 bytes stay on one line; 33 break before byte 0 and byte 32, leaving the "<" at the end
      // of the property's line.
      if (data.size() > kHexBytesPerLine && i % kHexBytesPerLine == 0)
        hex += "\n" + std::string(2 * (depth + 1), ' ');
      std::snprintf(digits, sizeof digits, "%02x", data[i]);
      hex += digits;
    }
    return hex + ">";
  }

  void Line(int depth, const std::string& name, const std::string& value) {
    Indent(depth);
    out_ += name + ": " + value + "\n";
  }

  void Indent(int depth) { out_.append(2 * depth, ' '); }

  const TComponent& root_;
  std::string out_;
};

}  // namespace

std::string WriteLayout(const TComponent& root) {
  return TLayoutWriter(root).Write();
}
