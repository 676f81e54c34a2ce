#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tracks/track_importer.h"

namespace tracks {

// The importer as a program reaches it that reads tags in one command only: TagLib is large to load,
// so it lives in a part of its own (libplumora_tag_reader.so), loaded when tags are first read.
class TrackReader {
 public:
  virtual ~TrackReader() = default;
  // Reads one file as TrackImporter::Import does.
  virtual std::optional<Track> Import(const std::string& path, std::string* reason) = 0;
  // Reads files as TrackImporter::ImportInOrder does.
  virtual void ImportInOrder(const std::vector<std::string>& files, const ImportReceiver& receive,
                             unsigned threads = 0) = 0;
};

// The part's file and the function that makes a reader over the default cover folder.
inline constexpr char kTagReaderFile[] = "libplumora_tag_reader.so";
inline constexpr char kTagReaderEntry[] = "PlumoraNewTrackReader";

// Returns a new reader over the default cover folder, loading its part from beside the program;
// null, with the reason in error, when the part cannot be loaded.
std::unique_ptr<TrackReader> LoadTrackReader(std::string* error = nullptr);

}  // namespace tracks
