#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/wide_string.h"

// One node of an icon map document: a name, a value text and its children in file order.
struct IconMapNode {
  WideString name;
  WideString value;
  std::vector<std::size_t> children;  // indexes into IconMapDocument::nodes
};

// An icon map file read into a tree of named nodes. The nodes live in one flat list, so that a
// deeply nested file is neither built nor freed by recursion.
class IconMapDocument {
 public:
  IconMapDocument() { Clear(); }

  // Drops every node but an empty root and forgets the type name.
  void Clear();

  const IconMapNode& Root() const { return nodes[0]; }
  const IconMapNode& Node(std::size_t index) const { return nodes[index]; }

  WideString typeName;             // "JSON" after a successful read
  std::vector<IconMapNode> nodes;  // nodes[0] is the root
};

// What a read gives: 0 on success.
constexpr int kIconMapOk = 0;
constexpr int kIconMapInvalid = -2;     // unreadable file, bad character or bad structure
constexpr int kIconMapIncomplete = -3;  // the text ends inside an object or array

// Reads an icon map file in JSON form into document; returns kIconMapOk, kIconMapInvalid or
// kIconMapIncomplete. On failure the document holds only an empty root.
int ReadIconMapFile(IconMapDocument& document, const std::string& path);

// The same for the file's bytes, which are decoded as UTF-8 (this platform's code page).
int ReadIconMapBytes(IconMapDocument& document, const std::uint8_t* data, std::size_t size);

// The same for text that is already decoded.
int ReadIconMapText(IconMapDocument& document, WideStringView text);

// Replaces the character entities of a map value (&amp; &lt; &gt; &quot; &apos; &nbsp; and &#N;)
// by their characters; any other "&" stays.
WideString DecodeIconMapEntities(WideStringView text);
