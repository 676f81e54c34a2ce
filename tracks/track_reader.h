#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tracks/track_importer.h"
#include "tracks/track_text.h"

namespace tracks {

// The importer as the editor and the harness reach it: audio files come from anywhere and are read in
// helper processes (the program plumora_track_reader beside this code), one file at a time each. A
// file that crashes its reader, runs past its time (two seconds and 10 ms per MB, at most five, and
// three more for a reader's first file, while it starts) or
// needs more memory than a reader may take is refused with the reason, and the batch goes on in a
// fresh reader. Covers are stored by the readers, as TrackImporter stores them.
class TrackReader {
 public:
  virtual ~TrackReader() = default;
  // Reads one file as TrackImporter::Import does.
  virtual std::optional<Track> Import(const std::string& path, std::string* reason) = 0;
  // Reads files as TrackImporter::ImportInOrder does, in as many readers as threads, each given its next
  // file while it reads one, so that it never waits between them; a file given to a reader that then
  // stops on the file before it goes to a fresh reader.
  virtual void ImportInOrder(const std::vector<std::string>& files, const ImportReceiver& receive,
                             unsigned threads = 0) = 0;
  // Returns the length of an audio file in whole seconds, or -1, as ReadLengthSeconds does.
  virtual int ReadLength(const std::string& path) = 0;
  // Reads an audio file's chapters and lyrics as ReadTrackText does; nothing, with the reason, when its
  // reader stopped.
  virtual std::optional<TrackText> ReadText(const std::string& path, std::string* reason) = 0;
  // Stops what is being read, from any thread: the readers end at once, the file being read and those
  // after it are not handed over, and every later call refuses its files. What was handed over stays.
  virtual void Cancel() = 0;
};

// Returns a reader over the default cover folder (the readers inherit the environment); null, with
// the reason in error, when the reader program is not beside this code. program names another
// program that answers as the reader does (for tests).
std::unique_ptr<TrackReader> StartTrackReader(std::string* error = nullptr, const std::string& program = {});

// The reason a file gets when its reader crashed or was ended.
inline constexpr char kReaderStopped[] = "could not be read: the reader stopped";

}  // namespace tracks
