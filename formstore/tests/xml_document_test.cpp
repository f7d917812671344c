// The XML document helper's general interface: documents built through it, saved, and read
// back through it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testing/temp_folder.h"
#include "xml_section.h"
#include "xml_test_text.h"
#include "xml_writer.h"

namespace {

using loomstore::XmlSection;

// The fixed start of a saved file. Cases list just what follows it, so a change to the header is
// made here once.
const std::string header_lines =
    "<?xml version='1.0' encoding='UTF-8' ?>\r\n<?cocoon-process  type=\"xslt\"?>\r\n"
    "<?xml-stylesheet href=\"vl_web.xsl\" type=\"text/xsl\"?>\r\n";

xercesc::DOMNode* document_of(const XmlSection& section) { return section.node()->getOwnerDocument(); }

// Indentation settings for one case, put back when it ends.
class Indentation {
public:
    // The setters return the former setting, so the members keep what was in force before. The
    // names inside the calls are the parameters, which hide the members.
    Indentation(std::u16string_view unit, std::u16string_view line_break)
        : unit(loomstore::set_indent_unit(unit)), line_break(loomstore::set_line_break(line_break)) {}
    ~Indentation() {
        loomstore::set_indent_unit(unit);
        loomstore::set_line_break(line_break);
    }

private:
    std::u16string unit;
    std::u16string line_break;
};

// Each case builds on a new document whose root element is "doc", saves the document, and reads
// it back: the file after its header lines, and the root element as written before and after.
TEST(XmlDocument, BuiltDocumentsSaveAndReadBack) {
    // Line breaks in the tree are single line feeds, as root_text shows; the saved file has CR LF
    // in their place and two more line breaks at its end.
    const struct {
        const char* what;
        std::function<void(XmlSection& root)> build;
        const char* root_text;
        const char* file_after_header;
    } cases[] = {
        {"every kind of node the factories make",
         [](XmlSection& root) {
             XmlSection element(root.create_element(u"a"));
             // A create call just makes a node in the root's document. It belongs to the tree, and
             // is saved, once it has been appended.
             root.append(element.node());
             element.append(root.create_text(u"x<y"));
             element.append(root.create_cdata(u"<&>"));
             element.append(root.create_comment(u" note "));
             root.append(root.create_processing_instruction(u"tool", u"go"));
             xercesc::DOMAttr* attribute = root.create_attribute(u"key");
             attribute->setValue(u"v&w");
             // An attribute is not a child, so append would refuse it; it is set through the
             // element instead.
             static_cast<xercesc::DOMElement*>(element.node())->setAttributeNode(attribute);
         },
         "<doc><a key=\"v&amp;w\">x&lt;y<![CDATA[<&>]]><!-- note --></a><?tool go?></doc>",
         "<doc><a key=\"v&amp;w\">x&lt;y<![CDATA[<&>]]><!-- note --></a><?tool go?></doc>\r\n\r\n"},
        {"a fragment hands its children over",
         [](XmlSection& root) {
             XmlSection fragment(root.create_fragment());
             fragment.append(root.create_element(u"b"));
             fragment.append(root.create_element(u"c"));
             // Appending a fragment moves its children and leaves the fragment itself out, so b
             // and c become direct children of the root.
             root.append(fragment.node());
         },
         "<doc><b/><c/></doc>", "<doc><b/><c/></doc>\r\n\r\n"},
        {"a detached element is not saved",
         [](XmlSection& root) {
             XmlSection gone = root.add_section(u"a");
             root.add_section(u"b");
             gone.detach();
             // The second call finds the node already without a parent and must change nothing.
             gone.detach();
             EXPECT_EQ(gone.node()->getParentNode(), nullptr);
             EXPECT_FALSE(root.has_child(u"a"));
             EXPECT_TRUE(root.has_child(u"b"));
         },
         "<doc><b/></doc>", "<doc><b/></doc>\r\n\r\n"},
        {"an entity reference stands for its entity's text, here none",
         [](XmlSection& root) {
             // The reference writes no text, yet it counts as a child when the tree is indented,
             // which leaves a line with nothing but its tab.
             root.append(root.create_entity_reference(u"nothing"));
             loomstore::indent_tree(root.node(), 0);
         },
         "<doc>\n\t\n</doc>", "<doc>\r\n\t\r\n</doc>\r\n\r\n"},
        {"indented with a unit and a line break of its own",
         [](XmlSection& root) {
             // The settings are put back when this function returns, before the root is written.
             // The expected text still shows them because indent_tree stores its white space in
             // the tree.
             const Indentation two_blanks(u"  ", u"\n\n");
             root.add_section(u"a").add_section(u"b");
             loomstore::indent_tree(root.node(), 0);
         },
         "<doc>\n\n  <a>\n\n    <b/>\n\n  </a>\n\n</doc>",
         "<doc>\r\n\r\n  <a>\r\n\r\n    <b/>\r\n\r\n  </a>\r\n\r\n</doc>\r\n\r\n"},
        {"the document itself indented",
         [](XmlSection& root) {
             root.add_section(u"a");
             // Starting from the document puts the root itself at level one, so its child gets two
             // tabs and its end tag one. The white space around the root shows up in the file but
             // not in root_text, which starts at the root.
             loomstore::indent_tree(document_of(root), 0);
         },
         "<doc>\n\t\t<a/>\n\t</doc>", "\r\n\t\r\n<doc>\r\n\t\t<a/>\r\n\t</doc>\r\n\r\n\r\n\r\n"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        XmlSection root = XmlSection::new_document(u"doc");
        c.build(root);
        EXPECT_EQ(written(root.node()), c.root_text);
        loomstore::save_to_file(document_of(root), folder.path("doc.xml").c_str());
        EXPECT_EQ(folder.read("doc.xml"), header_lines + c.file_after_header);

        // Opened without a root name, the section stands for the document, so the root element is
        // found as its child.
        const XmlSection read(folder.path("doc.xml").c_str());
        ASSERT_FALSE(read.empty());
        ASSERT_TRUE(read.has_child(u"doc"));
        // The same text as before the save is expected, because an XML parser turns CR LF back
        // into a line feed.
        EXPECT_EQ(written(read.child(u"doc").node()), c.root_text);
    }
}

// A section parsed from a file saves to it; one set on another node has no file to save to.
TEST(XmlDocument, ParsedSectionSavesToItsFile) {
    TempFolder folder;
    folder.write("doc.xml", "<?xml version='1.0'?><doc><a int=\"1\"/></doc>");
    XmlSection parsed(folder.path("doc.xml").c_str());
    ASSERT_STREQ(parsed.file_name(), folder.path("doc.xml").c_str());
    parsed.child(u"doc").add_section(u"b");
    parsed.save();
    EXPECT_EQ(folder.read("doc.xml"), header_lines + "<doc><a int=\"1\"/><b/></doc>\r\n\r\n");

    // Moving the section to another node drops its file name, even though the node is in the same
    // document, so save has no target and fails.
    parsed.set_node(parsed.child(u"doc").node());
    EXPECT_EQ(parsed.file_name(), nullptr);
    EXPECT_EQ(failure_of([&] { parsed.save(); }), "save_to_file failed: precondition violation: fileName is null");
}

// The document lives as long as any section on one of its nodes, however the section was made.
TEST(XmlDocument, SectionMadeFromANodeKeepsItsDocument) {
    XmlSection kept;
    {
        XmlSection root = XmlSection::new_document(u"doc");
        // The section that add_section returns is a temporary, and root ends with the block, so
        // kept alone holds the document from there on.
        kept = XmlSection(root.add_section(u"a").node());
    }
    kept.add_section(u"b");
    EXPECT_EQ(written(kept.node()), "<a><b/></a>");
    kept.set_node(kept.child(u"b").node());
    // Going up from b to its parent shows that the whole document survived, not just the part
    // below the section's node.
    EXPECT_EQ(written(kept.node()->getParentNode()), "<a><b/></a>");
}

TEST(XmlDocument, ChangesTheTreeRefusesFailWithTheirText) {
    XmlSection root = XmlSection::new_document(u"doc");
    // The failures come out as texts to compare. The first three share one text, whatever the
    // reason the tree has for refusing the node.
    const struct {
        const char* why;
        std::function<void()> change;
        const char* failure;
    } cases[] = {
        {"an attribute appended as a child", [&] { root.append(root.create_attribute(u"a")); },
         "Node cannot be appended"},
        {"a node of another document", [&] { root.append(XmlSection::new_document(u"other").create_element(u"x")); },
         "Node cannot be appended"},
        {"no node", [&] { root.append(nullptr); }, "Node cannot be appended"},
        {"a name that is no XML name", [&] { root.create_element(u"1st"); }, "Element cannot be made"},
        {"a factory of an empty section", [] { XmlSection().create_text(u"x"); }, "Section is empty"},
        {"saving an empty section", [] { XmlSection().save(); }, "Section is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(failure_of(c.change), c.failure);
    }
    // The root is still bare, so a refused change leaves nothing half done.
    EXPECT_EQ(written(root.node()), "<doc/>");
}

}  // namespace
