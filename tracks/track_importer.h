#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/wide_string.h"

namespace tracks {

// What an audio file gives a playlist: the fields of its entry, its length among them.
struct Track {
  WideString audio;  // the file's absolute path
  WideString title;
  WideString artist;
  WideString cover;        // an image file, or empty
  int lengthSeconds = -1;  // -1 when the file does not say
  std::string textKinds;   // which chapters and lyrics it carries (TextKinds of track_text.h)

  // The entry "audio|title|artist|cover|length", without the length when it is unknown.
  WideString Entry() const;
};

// The per-user folder name below $XDG_DATA_HOME/plumora, by default below ~/.local/share; empty when
// neither names a folder (HOME unset or empty).
std::string PlumoraDataFolder(std::string_view name);

// The per-user folder of covers taken out of audio files: $XDG_DATA_HOME/plumora/covers, by default
// below ~/.local/share; empty when neither names a folder (HOME unset or empty), where no cover is
// stored.
std::string DefaultCoverFolder();

// The title a file without a title tag gets: its name without the extension and without a leading
// track number and its separator ("03 - Name Here.mp3" gives "Name Here").
WideString TitleFromFileName(const std::string& path);

// Tag text as an entry field takes it: control characters dropped, "|" (the fields' separator) as "/".
WideString CleanTagText(WideStringView text);

// A length as a list shows it: "m:ss", "h:mm:ss" from an hour on; empty for an unknown length (-1).
WideString FormatLength(int seconds);

// Returns the length of an audio file in whole seconds, or -1 when it cannot be read.
int ReadLengthSeconds(const std::string& path);

// How many files a batch reads at once: the machine's cores, at least 1 and at most 8.
unsigned DefaultImportThreads();

// One file of a batch as it is handed over: the track, or nothing and why it was refused.
struct ImportResult {
  std::optional<Track> track;
  std::string reason;
  std::string warning;  // for a track that came back without what it carries (its cover was not stored)
  std::string text;     // the file's chapters and lyrics, serialised, when they were asked for
};

// Handed each file's result in the files' order, on the thread that started the batch; returns false to
// stop the batch there (files being read then are read to their end and dropped).
using ImportReceiver = std::function<bool(std::size_t index, ImportResult&& result)>;

// Reads count items on up to threads threads (0: DefaultImportThreads()), read(i) on any of them, and
// hands each result to receive in order on the calling thread as soon as it and those before it are
// read; stops when receive returns false.
void ReadInOrder(std::size_t count, const std::function<ImportResult(std::size_t)>& read, const ImportReceiver& receive,
                 unsigned threads = 0);

// Turns audio files into tracks. Keeps what it learnt about folders and stored covers, so one importer
// should serve a whole batch. Import may be called from several threads at once.
class TrackImporter {
 public:
  explicit TrackImporter(std::string coverFolder = DefaultCoverFolder());

  // Reads one file: tags, cover and length. A file that is not audio by its extension, or is no
  // readable regular file, is refused: nothing comes back and reason says why. A file whose tags
  // cannot be read still comes back, titled by its name.
  // warning, when given, says why the track comes back without the cover it carries.
  std::optional<Track> Import(const std::string& path, std::string* reason = nullptr, std::string* warning = nullptr);

  // Whether Import notes which chapters and lyrics a file carries (Track::textKinds): on unless turned
  // off, as a benchmark does to weigh what it costs.
  void SetReadText(bool read) { m_bReadText = read; }

  // Imports files on up to threads threads (0: DefaultImportThreads()), handing each result to receive
  // in the files' order as soon as it and those before it are read.
  void ImportInOrder(const std::vector<std::string>& files, const ImportReceiver& receive, unsigned threads = 0);

 private:
  // Stores an embedded picture under its digest, once; returns its path, or empty with the reason in
  // error (for a picture of a kind a page cannot show, no reason).
  std::string StoreCover(const std::string& bytes, std::string& error);
  // The conventional cover image in a folder, or empty.
  std::string FolderCover(const std::string& folder);

  std::string m_strCoverFolder;
  bool m_bReadText = true;
  std::mutex m_mutex;  // guards what was learnt below: files are read on several threads
  std::unordered_map<std::string, std::string> m_mapFolderCovers;
  std::unordered_set<std::string> m_setStoredCovers;
};

}  // namespace tracks
