/*
 * Reads XML text into a tree of nodes, lets callers look up and edit that tree, and writes it back
 * as indented text. Parsing runs one forward pass: a reader keeps a position in the text, descends
 * once per nested element, and hangs each node on its parent as soon as its name is known. The
 * first fault is stored with its line and unwinds the whole descent, so a caller gets a complete
 * document or none. Writing walks the tree the other way, escaping text and attribute values as it
 * appends to one shared string.
 */
#include "engine/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/Files.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// Looks at direct children, not deeper ones, and returns the first match in document order. The
// node stays owned by this one.
XmlNode* XmlNode::Child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->kind_ == Kind::Element && c->value_ == name) return c.get();
    return nullptr;
}

// Points at the stored value rather than a copy. Null means the attribute is absent, which differs
// from one present with an empty value.
const std::string* XmlNode::Attribute(std::string_view qualifiedName) const {
    for (const auto& [name, value] : attributes_)
        if (name == qualifiedName) return &value;
    return nullptr;
}

void XmlNode::SetAttribute(std::string_view qualifiedName, std::string value) {
    for (auto& [name, old] : attributes_) {
        if (name == qualifiedName) {
            // Overwriting in place keeps the attribute's position, so a changed document is
            // written with its attributes in the same order; new names go to the end.
            old = std::move(value);
            return;
        }
    }
    attributes_.emplace_back(std::string(qualifiedName), std::move(value));
}

namespace {

// A missing prefix and an empty one both give the bare local name: prefix "ui" with "size" gives
// "ui:size", while the default namespace gives "size".
std::string Qualified(const std::optional<std::string>& prefix, std::string_view localName) {
    return prefix && !prefix->empty() ? *prefix + ":" + std::string(localName) : std::string(localName);
}

}  // namespace

const std::string* XmlNode::Attribute(std::string_view localName, std::string_view namespaceUri) const {
    return Attribute(Qualified(PrefixOfNamespace(namespaceUri), localName));
}

void XmlNode::SetAttribute(std::string_view localName, std::string_view namespaceUri, std::string value) {
    SetAttribute(Qualified(PrefixOfNamespace(namespaceUri), localName), std::move(value));
}

// Walks from this node up through its parents, so the nearest declaration wins over an outer one.
// An undeclared prefix gives an empty string.
std::string XmlNode::NamespaceOfPrefix(std::string_view prefix) const {
    const std::string key = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
    for (const XmlNode* n = this; n; n = n->parent_)
        if (const std::string* uri = n->Attribute(key)) return *uri;
    return {};
}

// The reverse lookup has two distinct empty answers: an empty string when the namespace is the
// default one, and nullopt when no node up to the top declares it.
std::optional<std::string> XmlNode::PrefixOfNamespace(std::string_view namespaceUri) const {
    for (const XmlNode* n = this; n; n = n->parent_) {
        for (const auto& [name, value] : n->attributes_) {
            if (value != namespaceUri) continue;
            if (name == "xmlns") return std::string();
            // Six is the length of "xmlns:", so "xmlns:ui" yields "ui".
            if (name.starts_with("xmlns:")) return name.substr(6);
        }
    }
    return std::nullopt;
}

// Joins the text directly under this node and skips what nested elements hold: <a>x<b>y</b>z</a>
// gives "xz".
std::string XmlNode::InnerText() const {
    std::string text;
    for (const auto& c : children_)
        if (c->kind_ == Kind::Text) text += c->value_;
    return text;
}

void XmlNode::SetInnerText(std::string text) {
    // Drops child elements and comments as well as text, so pointers obtained earlier to those
    // children dangle after this.
    children_.clear();
    AppendChild(std::make_unique<XmlNode>(Kind::Text, std::move(text)));
}

// Takes ownership; child must not be null, as its parent is set through it. The returned pointer
// outlives growth of the list, because the list moves the owning pointers and not the nodes.
XmlNode* XmlNode::AppendChild(std::unique_ptr<XmlNode> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

// The new node takes the old one's place among its siblings, and the old node is destroyed, so the
// caller's pointer to it is dead afterwards.
XmlNode* XmlNode::ReplaceChild(std::unique_ptr<XmlNode> child, const XmlNode* old) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [old](const auto& c) { return c.get() == old; });
    // The search compares addresses without reading through old, so null or a node from elsewhere
    // simply ends here as an append.
    if (it == children_.end()) return AppendChild(std::move(child));
    child->parent_ = this;
    *it = std::move(child);
    return it->get();
}

// The node belongs to no tree yet; the caller owns it until AppendChild or ReplaceChild takes it.
std::unique_ptr<XmlNode> XmlDocument::Element(std::string name) {
    return std::make_unique<XmlNode>(XmlNode::Kind::Element, std::move(name));
}

namespace {

// A reader over the whole text; the first fault ends it with its line.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool ReadInto(XmlNode& top) {
        // A UTF-8 byte order mark is three bytes and would otherwise count as text before the
        // root.
        if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
        bool rootSeen = false;
        while (Ok()) {
            SkipSpace();
            if (AtEnd()) break;
            if (!Peek("<")) return Fail("text outside the root element");
            // Must come before the "<!" test below, which a comment's opening would also match.
            // Comments and instructions are accepted on both sides of the root.
            if (Peek("<?") || Peek("<!--")) {
                if (!ReadMarkup(top)) return false;
                continue;
            }
            if (Peek("<!")) return Fail("document type declarations are not read");
            if (rootSeen) return Fail("a second root element");
            if (!ReadElement(top)) return false;
            rootSeen = true;
        }
        // Reached by empty text, or by text holding nothing but space, comments and instructions.
        if (Ok() && !rootSeen) return Fail("no root element");
        return Ok();
    }

    const std::string& error() const { return error_; }

  private:
    bool Ok() const { return error_.empty(); }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // pos_ may equal the text's size, where substr gives an empty view and the answer is false,
    // but must not pass it, since substr throws there. Hence each advance follows a check of what
    // is being skipped.
    bool Peek(std::string_view s) const { return text_.substr(pos_).starts_with(s); }
    bool Fail(std::string_view what) {
        if (error_.empty()) {
            auto line =
                std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(pos_), '\n') + 1;
            error_ = fmt::format("line {0}: {1}", line, what);
        }
        return false;
    }
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(text_[pos_])) ++pos_;
    }
    // Defined by what ends a name, so a colon stays inside it ("ui:size" is one name) and so do
    // the bytes of non-ASCII UTF-8 letters.
    static bool IsNameChar(char c) {
        return !IsSpace(c) && c != '<' && c != '>' && c != '/' && c != '=' && c != '"' && c != '\'' &&
               c != '?' && c != '!' && c != '&';
    }
    // Gives an empty string, without moving, when no name starts here; callers turn that into
    // their own error.
    std::string ReadName() {
        size_t start = pos_;
        while (!AtEnd() && IsNameChar(text_[pos_])) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    // Comments and processing instructions, kept as they stand.
    bool ReadMarkup(XmlNode& parent) {
        const bool comment = Peek("<!--");
        const std::string_view close = comment ? "-->" : "?>";
        // Searching from behind the opening keeps its own dashes from serving as the close, as
        // they would in "<!-->".
        const size_t start = pos_ + (comment ? 4 : 2);
        const size_t end = text_.find(close, start);
        // pos_ has not moved yet, so the error names the line where the comment or instruction
        // opens.
        if (end == std::string_view::npos) return Fail(comment ? "unclosed comment" : "unclosed instruction");
        parent.AppendChild(
            std::make_unique<XmlNode>(comment ? XmlNode::Kind::Comment : XmlNode::Kind::Instruction,
                                      std::string(text_.substr(start, end - start))));
        pos_ = end + close.size();
        return true;
    }

    // The entity at pos_ (just after '&'), appended decoded.
    bool ReadEntity(std::string& out) {
        const size_t end = text_.find(';', pos_);
        // The length limit stops a stray '&' from pairing with a semicolon far away. The longest
        // code point, "#x10FFFF", takes 8 characters and fits.
        if (end == std::string_view::npos || end - pos_ > 10) return Fail("unterminated entity");
        const std::string_view name = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            // from_chars takes no "x" prefix, so it is cut off first: "#x41" leaves "41", read in
            // base 16 as 65, the letter A.
            const std::string_view digits = name.substr(hex ? 2 : 1);
            uint32_t cp = 0;
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            // The ptr test refuses digits followed by something else, such as "12z"; ec catches
            // overflow. Zero, surrogates and values past the last Unicode code point are refused
            // too.
            if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() || cp == 0 ||
                cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                return Fail("bad character reference");
            const char32_t c = cp;
            out += TextGenerator::EncodeUtf8({&c, 1});
        } else {
            return Fail(fmt::format("unknown entity &{0};", name));
        }
        return true;
    }

    bool ReadAttributes(XmlNode& element) {
        while (true) {
            SkipSpace();
            if (AtEnd()) return Fail("unclosed start tag");
            // The end of the tag is left unread, so ReadElement can tell an empty element from one
            // with content.
            if (Peek(">") || Peek("/>")) return true;
            std::string name = ReadName();
            if (name.empty()) return Fail("bad attribute name");
            SkipSpace();
            if (!Peek("=")) return Fail("attribute without a value");
            ++pos_;
            SkipSpace();
            if (AtEnd() || (text_[pos_] != '"' && text_[pos_] != '\''))
                return Fail("unquoted attribute value");
            const char quote = text_[pos_++];
            std::string value;
            while (!AtEnd() && text_[pos_] != quote) {
                const char c = text_[pos_];
                if (c == '<') return Fail("'<' in an attribute value");
                if (c == '&') {
                    ++pos_;
                    if (!ReadEntity(value)) return false;
                } else {
                    value += c;
                    ++pos_;
                }
            }
            if (AtEnd()) return Fail("unclosed attribute value");
            ++pos_;
            // Checked before storing, because SetAttribute would silently replace the first value.
            if (element.Attribute(name)) return Fail(fmt::format("attribute {0} given twice", name));
            element.SetAttribute(name, std::move(value));
        }
    }

    bool ReadElement(XmlNode& parent) {
        ++pos_;  // '<'
        std::string name = ReadName();
        if (name.empty()) return Fail("bad element name");
        // Attached before its attributes and content are read. The pointer stays good while
        // siblings are added; if reading fails, Parse throws away the half-built tree.
        XmlNode* element = parent.AppendChild(XmlDocument::Element(name));
        if (!ReadAttributes(*element)) return false;
        if (Peek("/>")) {
            pos_ += 2;
            return true;
        }
        // ReadAttributes succeeds just at ">" or "/>", and the latter was handled above, so this
        // skips a '>'.
        ++pos_;  // '>'
        return ReadContent(*element);
    }

    bool ReadContent(XmlNode& element) {
        // Gathers plain characters, decoded entities and CDATA into one run, so
        // a&amp;b<![CDATA[<c>]]> becomes a single text node "a&b<c>". It is flushed before each
        // child and at the closing tag, which keeps text and children in document order.
        std::string text;
        auto flushText = [&] {
            // Space between elements is layout, not content.
            if (std::any_of(text.begin(), text.end(), [](char c) { return !IsSpace(c); }))
                element.AppendChild(std::make_unique<XmlNode>(XmlNode::Kind::Text, text));
            text.clear();
        };
        while (true) {
            if (AtEnd()) return Fail(fmt::format("element {0} is not closed", element.value()));
            const char c = text_[pos_];
            if (c == '&') {
                ++pos_;
                if (!ReadEntity(text)) return false;
            } else if (Peek("<![CDATA[")) {
                const size_t end = text_.find("]]>", pos_);
                if (end == std::string_view::npos) return Fail("unclosed CDATA section");
                // The opening is 9 characters long and its content is taken without decoding. For
                // an empty section, end is pos_ + 9 and nothing is added.
                text += text_.substr(pos_ + 9, end - pos_ - 9);
                pos_ = end + 3;
            } else if (Peek("</")) {
                flushText();
                pos_ += 2;
                std::string closing = ReadName();
                SkipSpace();
                // The closing name must match exactly, prefix included, so wrongly nested tags
                // such as <a><b></a> fail at the first mismatch.
                if (closing != element.value() || !Peek(">"))
                    return Fail(fmt::format("element {0} closed by </{1}>", element.value(), closing));
                ++pos_;
                return true;
            } else if (Peek("<?") || Peek("<!--")) {
                flushText();
                if (!ReadMarkup(element)) return false;
            } else if (c == '<') {
                // Other "<!" forms land here too, and ReadElement refuses them because '!' cannot
                // start a name.
                flushText();
                if (!ReadElement(element)) return false;
            } else {
                text += c;
                ++pos_;
            }
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
};

// Text and attribute values need different escapes: Write puts attribute values in double quotes,
// so a quote is escaped there and left alone in text.
std::string Escape(std::string_view text, bool attribute, std::string_view newLine) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += attribute ? ">" : "&gt;";
                break;
            case '"':
                out += attribute ? "&quot;" : "\"";
                break;
            // A break inside an attribute value stays a character reference, or a reader would
            // read it as a space.
            case '\r':
                if (attribute) {
                    out += "&#xD;";
                    break;
                }
                // Takes a CR LF pair as one break, so "a\r\nb" gets one newLine rather than two.
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out += newLine;
                break;
            case '\n':
                if (attribute)
                    out += "&#xA;";
                else
                    out += newLine;
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Each node starts its own line, so siblings need no separator and the finished text has no
// trailing break. With a two-space indent, a holding b holding "x" gives <a>, then <b>x</b>
// indented by two, then </a>.
void Write(const XmlNode& node, int depth, std::string_view indent, std::string_view newLine,
           std::string& out) {
    std::string pad;
    for (int i = 0; i < depth; ++i) pad += indent;
    // An empty out marks the document's first node, so every call for one document must share the
    // same string.
    if (!out.empty()) out += newLine;
    out += pad;
    switch (node.kind()) {
        case XmlNode::Kind::Text:
            out += Escape(node.value(), false, newLine);
            return;
        case XmlNode::Kind::Comment:
            out += "<!--" + node.value() + "-->";
            return;
        case XmlNode::Kind::Instruction:
            out += "<?" + node.value() + "?>";
            return;
        case XmlNode::Kind::Element:
            break;
    }
    out += "<" + node.value();
    for (const auto& [name, value] : node.attributes())
        out += " " + name + "=\"" + Escape(value, true, newLine) + "\"";
    const auto& children = node.children();
    // No children gives the short form, while an element whose one text child is empty still gets
    // a start and an end tag.
    if (children.empty()) {
        out += " />";
        return;
    }
    out += ">";
    // An element holding only text is written on one line with it.
    if (std::all_of(children.begin(), children.end(),
                    [](const auto& c) { return c->kind() == XmlNode::Kind::Text; })) {
        out += Escape(node.InnerText(), false, newLine);
    } else {
        for (const auto& c : children) Write(*c, depth + 1, indent, newLine, out);
        out += newLine;
        out += pad;
    }
    out += "</" + node.value() + ">";
}

}  // namespace

// The nodes copy what they need, so text has to live just for this call. error may be null, and is
// left untouched on success.
std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
    XmlDocument doc;
    Reader reader(text);
    if (!reader.ReadInto(*doc.top_)) {
        if (error) *error = reader.error();
        return std::nullopt;
    }
    return doc;
}

std::optional<XmlDocument> XmlDocument::Load(const std::filesystem::path& file, std::string* error) {
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        if (error) *error = "cannot be read";
        return std::nullopt;
    }
    return Parse(*text, error);
}

// Writes the holder node's children at depth 0, so the holder itself never appears, and comments
// or instructions around the root keep their places.
std::string XmlDocument::ToString(std::string_view indent, std::string_view newLine) const {
    std::string out;
    for (const auto& c : top_->children()) Write(*c, 0, indent, newLine, out);
    return out;
}

bool XmlDocument::Save(const std::filesystem::path& file, std::string_view indent,
                       std::string_view newLine) const {
    // The whole text is built before the file call begins.
    return Files::WriteAtomic(file, ToString(indent, newLine));
}

}  // namespace engine
