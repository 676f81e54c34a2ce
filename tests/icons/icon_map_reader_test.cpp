/*
 * Checks the reader that turns the text of an icon map into a tree of nodes, and the separate step
 * that decodes entities. A read gives a status and fills a document, whose nodes reach their
 * children through document.Node. The tests first check the status alone, then the shape of the
 * tree, then reading from disk. Names and values stay in the tree as written, so entities and
 * escapes are still encoded there.
 */
#include "icons/icon_map_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/wide_string.h"
#include "tests/support/scratch_folder.h"

namespace {

using platform::ToUtf8;

// Writes a node as name=value{child,child}, so that a whole document compares as one line.
std::string Dump(const IconMapDocument& document, const IconMapNode& node) {
  // The root has no name, so a whole document starts directly with its brace or, for a lone value,
  // with "=".
  std::string out = ToUtf8(node.name);
  // A node with an empty value prints like one without a value, so the trees below cannot tell the
  // two apart.
  if (!node.value.empty()) out += "=" + ToUtf8(node.value);
  if (!node.children.empty()) {
    out += "{";
    for (std::size_t i = 0; i < node.children.size(); ++i)
      out += (i ? "," : "") + Dump(document, document.Node(node.children[i]));
    out += "}";
  }
  return out;
}

int Read(const std::u16string& text, IconMapDocument& document) { return ReadIconMapText(document, text); }

struct ResultCase {
  const char16_t* text;
  int result;
};

// The reader is lenient about stray text and strict about structure. A wrong closing bracket, a
// bad escape or an unexpected character outside a string is invalid; text that ends while a
// bracket is open is incomplete. Empty text is accepted.
TEST(IconMapReader, AcceptsOrRejectsText) {
  const ResultCase cases[] = {
      {u"{\"icons\": {\"e900\": {\"name\": \"home\"}}}", kIconMapOk},
      {u"/ a comment line before the brace\r\n{\"a\": 1}", kIconMapOk},
      {u"{\"a\": 1} / trailing comment", kIconMapOk},
      {u"", kIconMapOk},
      {u"\"a string without its closing quote", kIconMapOk},  // dropped
      {u"{\"a\": \"\\\" \\/ \\\\ \\b \\f \\n \\r \\t \\u00e9 \\uABCD\"}", kIconMapOk},
      {u"{\"a\": \"tab\tand other controls \x01 are kept in strings\"}", kIconMapOk},
      {u"[true, false, null, -1.5e3, {}]", kIconMapOk},
      {u"{\"a\": {\"b\": 1}", kIconMapIncomplete},
      {u"{\"a\": [1, 2", kIconMapIncomplete},
      {u"{\"a\": \"open string", kIconMapIncomplete},  // the string is dropped, the object stays open
      {u"[[[[[[", kIconMapIncomplete},
      {u"{\"a\": 1]", kIconMapInvalid},
      {u"[1}", kIconMapInvalid},
      {u"}", kIconMapInvalid},
      {u"{} ]", kIconMapInvalid},
      {u"{\"a\": \"\\x\"}", kIconMapInvalid},
      {u"{\"a\": \"\\'\"}", kIconMapInvalid},
      {u"{\"a\": \"\\u12G4\"}", kIconMapInvalid},
      {u"{\"a\": tr\x01ue}", kIconMapInvalid},
      {u"{\"a\": caf\u00e9}", kIconMapInvalid},
      {u"{\"a\": 1\x7f}", kIconMapInvalid},
      {u"{\x0b}", kIconMapInvalid},
      {u"{\"a\": [1, 2}", kIconMapInvalid},  // -2 wins over the -3 that the end would give
  };
  for (const ResultCase& c : cases) {
    // A new document for each case, so that nothing left by an earlier read can satisfy the
    // checks.
    IconMapDocument document;
    EXPECT_EQ(Read(c.text, document), c.result) << ToUtf8(c.text);
    if (c.result == kIconMapOk) {
      EXPECT_EQ(document.typeName, u"JSON");
    } else {
      EXPECT_EQ(document.typeName, u"");
      // After a rejected read only the root is left. The nodes built before the fault are dropped,
      // so a caller does not see half a tree.
      EXPECT_EQ(document.nodes.size(), 1u);
    }
  }
}

struct TreeCase {
  const char16_t* text;
  const char* tree;
};

TEST(IconMapReader, BuildsTheDocumentOfNodes) {
  // Arrays leave no node of their own under a key: "k": [1, "two"] gives two nodes, both named k.
  // An empty array therefore leaves nothing.
  const TreeCase cases[] = {
      {u"{\"icons\": {\"e900\": {\"name\": \"home\"}, \"e901\": {\"name\": \"star\", \"tags\": \"x\"}}}",
       "{icons{e900{name=home},e901{name=star,tags=x}}}"},
      // An array value gives one node per element, each named after the key.
      {u"{\"k\": [1, \"two\", {\"x\": 3}]}", "{k=1,k=two,k{x=3}}"},
      {u"{\"k\": []}", ""},
      // Top-level arrays and arrays inside arrays name their elements "unknown".
      {u"[1, [2, 3], {\"a\": 4}]", "{unknown=1,unknown{unknown=2,unknown=3},unknown{a=4}}"},
      {u"{\"k\": [[1, 2], [3]]}", "{k{unknown=1,unknown=2},k{unknown=3}}"},
      // Texts stay as they stand between the quotes.
      {u"{\"a\\\"b\": \"\\u0041 &amp; \\n\"}", "{a\\\"b=\\u0041 &amp; \\n}"},
      {u"{\"n\": -12.5, \"t\": true, \"z\": null}", "{n=-12.5,t=true,z=null}"},
      // A member without a value adds nothing.
      {u"{\"lonely\", \"a\": 1}", "{a=1}"},
      {u"\"top\"", "=top"},
  };
  for (const TreeCase& c : cases) {
    IconMapDocument document;
    // Stops at a failed read, since the tree of a rejected document says nothing.
    ASSERT_EQ(Read(c.text, document), kIconMapOk) << ToUtf8(c.text);
    EXPECT_EQ(Dump(document, document.Root()), c.tree) << ToUtf8(c.text);
  }
}

TEST(IconMapReader, ReadsFilesAsUtf8AndRejectsMissingOnes) {
  const testing_support::ScratchFolder scratch("plumora-icon-map-reader");
  const std::string dir = scratch.Path();
  const std::string path = dir + "/map.json";
  std::ofstream(path, std::ios::binary) << "{\"icons\": {\"e900\": {\"name\": \"caf\xc3\xa9\"}}}";
  IconMapDocument document;
  ASSERT_EQ(ReadIconMapFile(document, path), kIconMapOk);
  EXPECT_EQ(Dump(document, document.Root()), "{icons{e900{name=caf\xc3\xa9}}}");
  // The document still holds the map read above; a failed read has to clear it down to the root.
  EXPECT_EQ(ReadIconMapFile(document, dir + "/missing.json"), kIconMapInvalid);
  EXPECT_EQ(document.nodes.size(), 1u);
  EXPECT_EQ(ReadIconMapFile(document, dir), kIconMapInvalid);  // a folder is no file
}

// Decoding makes a single pass, so "&amp;lt;" becomes "&lt;" and not "<". Entity names match in
// any case. Whatever is not recognised stays as written: hexadecimal forms, zero, numbers that are
// too large, and entities without their semicolon.
TEST(IconMapReader, DecodesEntities) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"a&amp;b", u"a&b"},
      {u"&lt;&gt;&quot;&apos;&nbsp;", u"<>\"' "},
      {u"&AMP;&Lt;", u"&<"},
      {u"&#65;&#233;&#128512;", u"A\u00e9\U0001F600"},
      {u"&amp;lt;", u"&lt;"},
      {u"& &x; &#; &#12 &#x41; &#0; &#99999999999;", u"& &x; &#; &#12 &#x41; &#0; &#99999999999;"},
      {u"tail&", u"tail&"},
      {u"&amp", u"&amp"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(DecodeIconMapEntities(in), out) << ToUtf8(in);
}

}  // namespace
