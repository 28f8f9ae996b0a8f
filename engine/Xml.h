#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One node of an XML document: an element (name, attributes in their order, children), a run of
// text, a comment, or a processing instruction such as the declaration. Names keep their prefix
// ("android:name"); a prefix is resolved through the xmlns attributes of the element and its
// ancestors.
class XmlNode {
  public:
    enum class Kind { Element, Text, Comment, Instruction };

    XmlNode(Kind kind, std::string value) : kind_(kind), value_(std::move(value)) {}

    Kind kind() const { return kind_; }
    // The element's name, the text, the comment's body or the instruction's inside.
    const std::string& value() const { return value_; }
    XmlNode* parent() const { return parent_; }
    const std::vector<std::unique_ptr<XmlNode>>& children() const { return children_; }

    // Elements: the first child element of that name, or none.
    XmlNode* Child(std::string_view name) const;
    // The attribute's value by its qualified name, or none.
    const std::string* Attribute(std::string_view qualifiedName) const;
    void SetAttribute(std::string_view qualifiedName, std::string value);
    const std::vector<std::pair<std::string, std::string>>& attributes() const { return attributes_; }
    // The attribute's value by local name and namespace uri, or none.
    const std::string* Attribute(std::string_view localName, std::string_view namespaceUri) const;
    // Sets it under the prefix the uri has here; without one, under the bare local name.
    void SetAttribute(std::string_view localName, std::string_view namespaceUri, std::string value);
    // The namespace uri of a prefix here or in an ancestor; empty when it is not declared.
    std::string NamespaceOfPrefix(std::string_view prefix) const;
    std::optional<std::string> PrefixOfNamespace(std::string_view namespaceUri) const;
    // The text of the text children, joined.
    std::string InnerText() const;
    void SetInnerText(std::string text);

    XmlNode* AppendChild(std::unique_ptr<XmlNode> child);
    // Puts `child` where `old` stands; `old` is destroyed.
    XmlNode* ReplaceChild(std::unique_ptr<XmlNode> child, const XmlNode* old);

  private:
    Kind kind_;
    std::string value_;
    XmlNode* parent_ = nullptr;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<std::unique_ptr<XmlNode>> children_;
};

// A whole document: its top-level nodes (declaration, comments, the one root element). Text made
// only of white space between elements is not kept; saving indents again.
class XmlDocument {
  public:
    // The document of the text, or none with the reason in `error` (line and what was wrong).
    static std::optional<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<XmlDocument> Load(const std::filesystem::path& file, std::string* error = nullptr);

    // Indented by `indent` per level, every line break (also those inside text) written as
    // `newLine`; entities for & < > in text and & < " in attribute values.
    std::string ToString(std::string_view indent = "  ", std::string_view newLine = "\r\n") const;
    // Writes the file through a temporary beside it, so a failed write leaves the old one whole.
    bool Save(const std::filesystem::path& file, std::string_view indent = "  ",
              std::string_view newLine = "\r\n") const;

    XmlNode& root() { return *top_; }
    const XmlNode& root() const { return *top_; }
    // The first top-level element of that name, or none.
    XmlNode* Child(std::string_view name) const { return top_->Child(name); }

    static std::unique_ptr<XmlNode> Element(std::string name);

  private:
    XmlDocument() : top_(std::make_unique<XmlNode>(XmlNode::Kind::Element, std::string())) {}
    std::unique_ptr<XmlNode> top_;  // holds the top-level nodes; never written itself
};

}  // namespace engine
