/*
 * Makes a track from an audio file: Import checks the path, lets TagLib read tags, length and
 * pictures, and fills what is still blank from the file's name and folder. An embedded cover is
 * written to the cover folder under a name made from its content; otherwise an image beside the
 * file is used. ImportInOrder runs Import for many files, possibly on several threads, which share
 * the sets of stored and folder covers under m_mutex.
 */
#include "tracks/track_importer.h"

#include <sys/stat.h>
#include <taglib/aifffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>
#include <unistd.h>  // access

#include <algorithm>  // std::find_if
#include <cctype>     // std::tolower
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "settings/playlist_entry.h"
#include "tracks/audio_paths.h"
#include "tracks/digest.h"
#include "tracks/mp4_atoms.h"
#include "tracks/track_text_tags.h"

namespace tracks {

namespace {

namespace fs = std::filesystem;

struct Picture {
  std::string bytes;
  bool front = false;
};

// The size is passed along because picture data holds NUL bytes, at which a plain C string would
// end.
std::string ToBytes(const TagLib::ByteVector& data) { return std::string(data.data(), data.size()); }

WideString FromTag(const TagLib::String& text) { return CleanTagText(platform::FromUtf8(text.to8Bit(true))); }

// The cast passes over APIC frames that TagLib holds as some other class.
void AddId3Pictures(TagLib::ID3v2::Tag* tag, std::vector<Picture>& out) {
  if (tag == nullptr) return;
  for (TagLib::ID3v2::Frame* frame : tag->frameList("APIC"))
    if (auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame))
      out.push_back({ToBytes(picture->picture()), picture->type() == TagLib::ID3v2::AttachedPictureFrame::FrontCover});
}

void AddFlacPictures(const TagLib::List<TagLib::FLAC::Picture*>& pictures, std::vector<Picture>& out) {
  for (TagLib::FLAC::Picture* picture : pictures)
    out.push_back({ToBytes(picture->data()), picture->type() == TagLib::FLAC::Picture::FrontCover});
}

void AddXiphPictures(TagLib::Ogg::XiphComment* comment, std::vector<Picture>& out) {
  if (comment != nullptr) AddFlacPictures(comment->pictureList(), out);
}

// Every picture the file carries, in the order its tags hold them.
std::vector<Picture> EmbeddedPictures(TagLib::File* file) {
  std::vector<Picture> out;
  if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(file)) {
    if (mpeg->hasID3v2Tag()) AddId3Pictures(mpeg->ID3v2Tag(), out);
  } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(file)) {
    // MP4 covers carry no mark for the front one, so front stays false and Import falls back to
    // the first.
    if (TagLib::MP4::Tag* tag = mp4->tag(); tag != nullptr && tag->contains("covr"))
      for (const TagLib::MP4::CoverArt& art : tag->item("covr").toCoverArtList()) out.push_back({ToBytes(art.data())});
  } else if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(file)) {
    // A FLAC file can hold pictures in blocks of its own and in its Xiph comment. The blocks go
    // first and so win when both have a front cover.
    AddFlacPictures(flac->pictureList(), out);
    if (flac->hasXiphComment()) AddXiphPictures(flac->xiphComment(), out);
  } else if (auto* vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File*>(file)) {
    AddXiphPictures(vorbis->tag(), out);
  } else if (auto* opus = dynamic_cast<TagLib::Ogg::Opus::File*>(file)) {
    AddXiphPictures(opus->tag(), out);
  } else if (auto* oggFlac = dynamic_cast<TagLib::Ogg::FLAC::File*>(file)) {
    AddXiphPictures(oggFlac->tag(), out);
  } else if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(file)) {
    if (wav->hasID3v2Tag()) AddId3Pictures(wav->ID3v2Tag(), out);
  } else if (auto* aiff = dynamic_cast<TagLib::RIFF::AIFF::File*>(file)) {
    if (aiff->hasID3v2Tag()) AddId3Pictures(aiff->tag(), out);
  }
  return out;
}

// The extension of an image by its first bytes; empty for what a page cannot show.
const char* ImageExtension(const std::string& bytes) {
  auto starts = [&bytes](std::string_view magic, std::size_t at = 0) {
    // The length is tested first, as substr throws when at lies past the end.
    return bytes.size() >= at + magic.size() && std::string_view(bytes).substr(at, magic.size()) == magic;
  };
  if (starts("\xFF\xD8\xFF")) return "jpg";
  if (starts("\x89PNG\r\n\x1A\n")) return "png";
  if (starts("GIF87a") || starts("GIF89a")) return "gif";
  // WAV files start with "RIFF" too; the type at byte 8 tells them apart.
  if (starts("RIFF") && starts("WEBP", 8)) return "webp";
  if (starts("BM")) return "bmp";
  return "";
}

// Follows symbolic links, so a link to a regular file counts. size is written only when the answer
// is true.
bool IsRegularFile(const std::string& path, off_t* size = nullptr) {
  // A NUL ends the path the system opens early, at another file than the one named.
  if (platform::HoldsNul(path)) return false;
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (size != nullptr) *size = st.st_size;
  return true;
}

// No length for a file in which TagLib found no sound.
int LengthSeconds(const TagLib::AudioProperties* properties) {
  const int milliseconds = properties != nullptr ? properties->lengthInMilliseconds() : 0;
  // Rounds to the nearest second: 1499 ms give 1, 1500 give 2. Sound shorter than half a second
  // gives 0, which is still a known length, unlike -1.
  return milliseconds > 0 ? (milliseconds + 500) / 1000 : -1;
}

std::string Lower(std::string text) {
  // The cast matters: std::tolower is undefined for negative values, which bytes above 0x7F are
  // where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Whether a page would take the path for a web address: it holds "http:" or "https:" anywhere, in any
// case, as the page's media addresses decide.
bool HoldsWebScheme(const std::string& path) {
  const std::string lower = Lower(path);
  return lower.find("http:") != std::string::npos || lower.find("https:") != std::string::npos;
}

}  // namespace

int ReadLengthSeconds(const std::string& path) {
  // The file type is checked before TagLib opens the path, since opening a named pipe could wait
  // for a writer without end.
  if (!IsAudioFileName(path) || !IsRegularFile(path)) return -1;
  TagLib::FileRef file(path.c_str(), true, TagLib::AudioProperties::Average);
  return file.isNull() ? -1 : LengthSeconds(file.audioProperties());
}

TrackImporter::TrackImporter(std::string coverFolder) : m_strCoverFolder(std::move(coverFolder)) {}

// Every refusal comes before TagLib opens the file. reason is written only on refusal, warning
// only when a cover could not be stored, which does not stop the import.
std::optional<Track> TrackImporter::Import(const std::string& path, std::string* reason, std::string* warning) {
  auto refuse = [reason](const std::string& why) {
    if (reason != nullptr) *reason = why;
    return std::nullopt;
  };
  std::error_code error;
  // The overloads taking an error_code are used so that a path that cannot be looked up ends in a
  // refusal below, not in an exception.
  if (fs::is_directory(path, error)) return refuse("a folder with no audio files");
  if (!IsAudioFileName(path)) return refuse("not an audio file (by its extension)");
  if (path.find('|') != std::string::npos) return refuse("its path holds \"|\", which separates a track's fields");
  // Bytes that are not valid UTF-8 do not survive the way to UTF-16 and back, so a difference
  // gives them away.
  if (platform::ToUtf8(platform::FromUtf8(path)) != path)
    return refuse("its name is not valid UTF-8, which a page cannot name; rename the file or folder");
  if (!fs::exists(path, error)) return refuse("no such file");
  // Devices, sockets and pipes exist too and would pass the check before.
  if (!IsRegularFile(path)) return refuse("not a regular file");
  if (access(path.c_str(), R_OK) != 0) return refuse("cannot be read");

  // Must run before the FileRef below is made, as that is where TagLib walks the boxes.
  if (const std::string ext = Lower(fs::path(path).extension().string());
      (ext == ".m4a" || ext == ".m4b" || ext == ".aac") && Mp4BoxesNestTooDeep(path))
    return refuse("could not be read: its MP4 boxes nest more than " + std::to_string(kDeepestMp4Nesting) + " deep");

  Track track;
  // An entry holds the absolute path, so it stays right whatever the working directory is when it
  // is used.
  const fs::path absolute = fs::absolute(path, error).lexically_normal();
  track.audio = platform::FromUtf8(absolute.string());
  // A page takes any address holding these for a web address: the file would be neither copied nor found.
  if (HoldsWebScheme(absolute.string()))
    return refuse(
        "its path holds \"http:\" or \"https:\", which a page takes for a web address; rename the "
        "folder or file");
  // A file TagLib cannot open is not refused: the track then gets its title from the file name and
  // its cover from the folder.
  TagLib::FileRef file(path.c_str(), true, TagLib::AudioProperties::Average);
  if (!file.isNull()) {
    if (TagLib::Tag* tag = file.tag()) {
      track.title = FromTag(tag->title());
      track.artist = FromTag(tag->artist());
    }
    // A WAV file's tag is its ID3 chunk alone; its RIFF INFO list comes second.
    if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(file.file()); wav != nullptr && wav->hasInfoTag()) {
      // Fills blanks only; what the ID3 tag gave stays.
      if (track.title.empty()) track.title = FromTag(wav->InfoTag()->title());
      if (track.artist.empty()) track.artist = FromTag(wav->InfoTag()->artist());
    }
    if (track.artist.empty()) {
      const TagLib::PropertyMap properties = file.file()->properties();
      // Several album artists are joined into one text, "A / B".
      if (auto it = properties.find("ALBUMARTIST"); it != properties.end() && !it->second.isEmpty())
        track.artist = FromTag(it->second.toString(" / "));
    }
    track.lengthSeconds = LengthSeconds(file.audioProperties());
    std::vector<Picture> pictures = EmbeddedPictures(file.file());
    // The first picture marked as front cover wins, else the first of any kind.
    auto chosen = std::find_if(pictures.begin(), pictures.end(), [](const Picture& p) { return p.front; });
    if (chosen == pictures.end() && !pictures.empty()) chosen = pictures.begin();
    if (chosen != pictures.end()) {
      // A text, which hides the error_code of the same name here. It stays empty when StoreCover
      // does not know the image format, so that case gives no warning.
      std::string error;
      track.cover = platform::FromUtf8(StoreCover(chosen->bytes, error));
      if (!error.empty() && warning != nullptr) *warning = "its cover was not stored: " + error;
    }
  }
  if (m_bReadText) track.textKinds = TextKinds(ReadTrackTextOf(file.isNull() ? nullptr : file.file(), path));
  if (track.title.empty()) track.title = TitleFromFileName(path);
  // Reached also when an embedded picture was of an unknown format or could not be stored.
  if (track.cover.empty()) track.cover = platform::FromUtf8(FolderCover(absolute.parent_path().string()));
  // A "|" in the path would split the entry's fields. The track's own path is refused for this,
  // but a cover can simply be left out.
  if (track.cover.find(u'|') != WideString::npos) track.cover.clear();
  return track;
}

// Import may run on several threads at once on this one object, so any member it changes needs
// m_mutex.
void TrackImporter::ImportInOrder(const std::vector<std::string>& files, const ImportReceiver& receive,
                                  unsigned threads) {
  ReadInOrder(
      files.size(),
      [this, &files](std::size_t i) {
        ImportResult result;
        result.track = Import(files[i], &result.reason, &result.warning);
        return result;
      },
      receive, threads);
}

// Gives the path of the stored picture. Empty with error set means it could not be stored; empty
// without it means the format is not one a page can show.
std::string TrackImporter::StoreCover(const std::string& bytes, std::string& error) {
  const char* extension = ImageExtension(bytes);
  if (*extension == '\0') return {};
  if (m_strCoverFolder.empty()) {
    error = "there is no folder for covers (neither XDG_DATA_HOME nor HOME is set)";
    return {};
  }
  // Equal pictures get equal paths, so the tracks of an album share one file.
  const std::string path = m_strCoverFolder + "/" + HexDigest(bytes) + "." + extension;
  {
    // Held for the lookup only: writing happens without the lock, so a slow disk does not hold up
    // the other threads.
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_setStoredCovers.count(path) != 0) return path;
  }
  // The name is the content: a file of the right size there is this picture (a torn one is shorter).
  // Two threads may both write the same picture: each write is whole and renamed into place, and
  // both hold the same bytes.
  off_t size = 0;
  if (!IsRegularFile(path, &size) || static_cast<std::size_t>(size) != bytes.size()) {
    platform::CreateFolders(m_strCoverFolder);
    if (!platform::WriteFileAtomic(path, bytes.data(), bytes.size(), &error, platform::Durability::kCached)) return {};
  }
  const std::lock_guard<std::mutex> lock(m_mutex);
  // Noted only once the file is there, so a failed write is tried again with the next track that
  // has this picture.
  m_setStoredCovers.insert(path);
  return path;
}

// Takes m_mutex itself, so it must not be called with the lock held. A folder without a cover is
// remembered too, as an empty path, and is not searched again.
std::string TrackImporter::FolderCover(const std::string& folder) {
  // Held while the folder is looked through, so that it is looked through once.
  const std::lock_guard<std::mutex> lock(m_mutex);
  if (auto it = m_mapFolderCovers.find(folder); it != m_mapFolderCovers.end()) return it->second;
  static constexpr std::string_view kNames[] = {"cover", "folder", "front"};
  static constexpr std::string_view kExtensions[] = {".jpg", ".jpeg", ".png"};
  // The best of what is there: cover before folder before front, .jpg before .jpeg before .png.
  std::string best;
  std::size_t bestRank = SIZE_MAX;
  std::error_code error;
  // A folder that is missing or cannot be read ends the loop through error instead of throwing;
  // what was found until then still counts.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const std::string lower = Lower(name);
    for (std::size_t n = 0; n < std::size(kNames); ++n)
      for (std::size_t e = 0; e < std::size(kExtensions); ++e) {
        // The name weighs more than the extension: "cover.png" is 0 * 3 + 2 = 2, "folder.jpeg" 1 *
        // 3 + 1 = 4 and "front.jpg" 2 * 3 + 0 = 6; the lowest wins.
        const std::size_t rank = n * std::size(kExtensions) + e;
        // The rank is compared first, so the file system is asked only about a name that would
        // win.
        if (rank < bestRank && lower == std::string(kNames[n]) + std::string(kExtensions[e]) &&
            IsRegularFile(it->path().string())) {
          // The path keeps its own case; the lower-case copy serves the comparison alone.
          best = it->path().string();
          bestRank = rank;
        }
      }
  }
  return m_mapFolderCovers.emplace(folder, best).first->second;
}

}  // namespace tracks
