/*
 * Checks an XML parser and writer by parsing short texts, reading nodes through the tree and
 * comparing the written form. Parse gives an empty optional on malformed input, with a reason in
 * the optional error string. ToString writes its own layout and not the original one, so the
 * round-trip tests compare content, or one output with the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Xml.h"

namespace {

using engine::XmlDocument;
using engine::XmlNode;

TEST(XmlTest, KeepsDeclarationCommentsAttributesAndTextThroughARoundTrip) {
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- made by hand -->\n"
        "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" package=\"a.b\">\n"
        "    <application android:label=\"A &amp; B\">\n"
        "        <meta-data android:name=\"k\" android:value=\"&lt;v&gt; &quot;q&quot; &apos;s&apos;\"/>\n"
        "        <string name=\"t\">x &amp; y &#65;&#x42; &#xAC00;</string>\n"
        "    </application>\n</manifest>\n";
    std::optional<XmlDocument> doc = XmlDocument::Parse(text);
    ASSERT_TRUE(doc);
    XmlNode* app = doc->Child("manifest")->Child("application");
    ASSERT_TRUE(app);
    EXPECT_EQ(*app->Attribute("android:label"), "A & B");
    const std::string ns = app->NamespaceOfPrefix("android");
    EXPECT_EQ(ns, "http://schemas.android.com/apk/res/android");
    EXPECT_EQ(*app->Child("meta-data")->Attribute("value", ns), "<v> \"q\" 's'");
    // Decimal and hexadecimal references are both resolved, &#65; to A and &#x42; to B, and U+AC00
    // becomes its three UTF-8 bytes.
    EXPECT_EQ(app->Child("string")->InnerText(), "x & y AB \xEA\xB0\x80");

    // The four-space indent of the input is replaced by two spaces and CR LF, and no break follows
    // the root. Only escapes that are needed return: > and the apostrophe stay plain inside a
    // double-quoted value.
    EXPECT_EQ(doc->ToString(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- made by hand -->\r\n"
              "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" package=\"a.b\">\r\n"
              "  <application android:label=\"A &amp; B\">\r\n"
              "    <meta-data android:name=\"k\" android:value=\"&lt;v> &quot;q&quot; 's'\" />\r\n"
              "    <string name=\"t\">x &amp; y AB \xEA\xB0\x80</string>\r\n"
              "  </application>\r\n</manifest>");
    std::optional<XmlDocument> again = XmlDocument::Parse(doc->ToString());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToString(), doc->ToString());
}

TEST(XmlTest, LineBreaksInsideTextAreWrittenAsTheGivenSequence) {
    std::optional<XmlDocument> doc = XmlDocument::Parse("<r><s>a\nb\r\nc</s></r>");
    ASSERT_TRUE(doc);
    // Both kinds of break in the input come out as one CR LF, without a doubled CR, and no indent
    // is added inside an element that holds text.
    EXPECT_EQ(doc->ToString("  ", "\r\n"), "<r>\r\n  <s>a\r\nb\r\nc</s>\r\n</r>");
}

TEST(XmlTest, BreaksInsideAnAttributeValueSurviveARoundTrip) {
    std::optional<XmlDocument> doc = XmlDocument::Parse("<r a=\"x&#xA;y\"/>");
    ASSERT_TRUE(doc);
    // The break has to be written as a character reference again, since XML parsers turn a raw
    // line break in an attribute into a space.
    EXPECT_EQ(*doc->Child("r")->Attribute("a"), "x\ny");
    std::optional<XmlDocument> again = XmlDocument::Parse(doc->ToString());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again->Child("r")->Attribute("a"), "x\ny");
}

TEST(XmlTest, RejectsMalformedDocumentsWithAReason) {
    // Among the less obvious ones, &nbsp; is not one of the five entities XML predefines, D800 is
    // a surrogate and no character, and a document may have only one root element.
    const char* cases[] = {
        "",
        "just text",
        "<a>",
        "<a></b>",
        "<a><b></a></b>",
        "<a x=1/>",
        "<a x=\"1\" x=\"2\"/>",
        "<a>&nbsp;</a>",
        "<a>&#xD800;</a>",
        "<a>&amp</a>",
        "<a/><b/>",
        "<!-- open",
        "<a x=\"<\"/>",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(XmlDocument::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(XmlTest, ReplacingAChildKeepsItsPlace) {
    std::optional<XmlDocument> doc = XmlDocument::Parse("<r><a/><b/><c/></r>");
    ASSERT_TRUE(doc);
    XmlNode* r = doc->Child("r");
    r->ReplaceChild(XmlDocument::Element("x"), r->Child("b"));
    // An empty indent with "|" as the line break makes the order of children easy to see: x stands
    // where b was.
    EXPECT_EQ(doc->ToString("", "|"), "<r>|<a />|<x />|<c />|</r>");
}

}  // namespace
