/*
 * Collects a track's chapters and lyrics from its tags and from the files beside it. ReadTags
 * picks a reader by the type of the file TagLib has opened, and that reader fills one TrackText
 * with raw entries. ReadTrackTextOf then replaces the chapters or the lyrics, each as a whole,
 * where a side-car file supplies them, and normalises last. Until then entries may be unsorted,
 * too long or carry a start of -1.
 */
#include "tracks/track_text_tags.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <taglib/chapterframe.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/synchronizedlyricsframe.h>
#include <taglib/textidentificationframe.h>
#include <taglib/unsynchronizedlyricsframe.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>
#include <unistd.h>  // read, close

#include <cerrno>
#include <cstdio>  // std::snprintf

namespace tracks {

namespace {

// 4 MiB; a longer file is ignored, not cut.
constexpr off_t kLongestSideCar = 4 << 20;

std::string Utf8(const TagLib::String& text) { return text.to8Bit(true); }

// A side-car file's text, when it is a regular file of a sane size; empty otherwise. Opened without
// waiting (a pipe of that name would hold the reader) and looked at once opened, with plain system
// calls: a batch looks for four such files beside every track.
std::string ReadSideCar(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return {};
  std::string text;
  struct stat st {};
  // The checks use the open descriptor, so they hold for the very file that is read, whatever
  // happens to its name.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLongestSideCar) {
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // read may return less than asked or be interrupted by a signal. At the end of the file or on
    // an error the loop stops, and the text shrinks to what arrived.
    while (done < text.size()) {
      const ssize_t n = read(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    text.resize(done);
  }
  close(fd);
  // ParseVttCues compares the first six bytes and ParseLrc wants a leading '[', so a mark left in
  // place would hide the first line from both.
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);  // a byte-order mark
  return text;
}

void ReadId3(TagLib::ID3v2::Tag* tag, int sampleRate, TrackText& text) {
  if (tag == nullptr) return;
  for (TagLib::ID3v2::Frame* frame : tag->frameList("CHAP")) {
    auto* chapter = dynamic_cast<TagLib::ID3v2::ChapterFrame*>(frame);
    if (chapter == nullptr) continue;
    std::string title;
    for (TagLib::ID3v2::Frame* embedded : chapter->embeddedFrameList("TIT2")) title = Utf8(embedded->toString());
    // NormaliseTrackText drops chapters without a title, so an untitled one gets its number in the
    // order read.
    if (title.empty()) title = "Chapter " + std::to_string(text.chapters.size() + 1);
    text.chapters.push_back({static_cast<std::int64_t>(chapter->startTime()), title});
  }
  for (TagLib::ID3v2::Frame* frame : tag->frameList("SYLT")) {
    auto* synced = dynamic_cast<TagLib::ID3v2::SynchronizedLyricsFrame*>(frame);
    // Only the first SYLT frame that yields lines is used.
    if (synced == nullptr || !text.lyrics.empty()) continue;
    const bool frames = synced->timestampFormat() == TagLib::ID3v2::SynchronizedLyricsFrame::AbsoluteMpegFrames;
    for (const auto& line : synced->synchedText()) {
      std::int64_t ms = line.time;
      // Frame counts become milliseconds at 1152 samples a frame: frame 100 at 44100 Hz gives
      // 2612. Multiplying first keeps the precision. Without a sample rate the lines become
      // untimed.
      if (frames) ms = sampleRate > 0 ? ms * 1152 * 1000 / sampleRate : -1;
      text.lyrics.push_back({ms, Utf8(line.text)});
    }
  }
  // Synchronised lyrics win; USLT is read only when they gave no line.
  if (!text.lyrics.empty()) return;
  for (TagLib::ID3v2::Frame* frame : tag->frameList("USLT")) {
    if (auto* unsynced = dynamic_cast<TagLib::ID3v2::UnsynchronizedLyricsFrame*>(frame)) {
      text.lyrics = ParsePlainLines(Utf8(unsynced->text()));
      if (!text.lyrics.empty()) return;
    }
  }
}

void ReadXiph(TagLib::Ogg::XiphComment* comment, TrackText& text) {
  if (comment == nullptr) return;
  const TagLib::Ogg::FieldListMap& fields = comment->fieldListMap();
  for (int n = 0; n < 1000; ++n) {
    char key[16];
    std::snprintf(key, sizeof key, "CHAPTER%03d", n);
    auto start = fields.find(key);
    // Past 000, the first missing number ends the list: with 001, 002 and 004 present, 004 is not
    // read.
    if (start == fields.end() || start->second.isEmpty()) {
      if (n > 0) break;  // numbering starts at 000 or 001
      continue;
    }
    auto name = fields.find(std::string(key) + "NAME");
    const std::string title = name != fields.end() && !name->second.isEmpty() ? Utf8(name->second.front()) : "";
    // A start that cannot be read becomes -1, and NormaliseTrackText drops the chapter.
    text.chapters.push_back({ParseClockTime(Utf8(start->second.front())),
                             title.empty() ? "Chapter " + std::to_string(text.chapters.size() + 1) : title});
  }
  for (const char* key : {"LYRICS", "UNSYNCEDLYRICS"}) {
    auto lyrics = fields.find(key);
    if (lyrics == fields.end() || lyrics->second.isEmpty()) continue;
    const std::string words = Utf8(lyrics->second.front());
    // Lyrics in LRC form keep their times.
    text.lyrics = ParseLrc(words);
    if (text.lyrics.empty()) text.lyrics = ParsePlainLines(words);
    if (!text.lyrics.empty()) return;
  }
}

void ReadTags(TagLib::File* file, TrackText& text) {
  if (file == nullptr) return;
  // ReadId3 needs the rate only for times counted in MPEG frames; 0 means unknown.
  const int sampleRate = file->audioProperties() != nullptr ? file->audioProperties()->sampleRate() : 0;
  // A file type not named here gives nothing from its tags, which leaves its side-car files.
  if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(file)) {
    if (mpeg->hasID3v2Tag()) ReadId3(mpeg->ID3v2Tag(), sampleRate, text);
  } else if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(file)) {
    if (wav->hasID3v2Tag()) ReadId3(wav->ID3v2Tag(), sampleRate, text);
  } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(file)) {
    if (TagLib::MP4::Tag* tag = mp4->tag(); tag != nullptr && tag->contains("\251lyr")) {
      const TagLib::StringList words = tag->item("\251lyr").toStringList();
      if (!words.isEmpty()) {
        text.lyrics = ParseLrc(Utf8(words.front()));
        if (text.lyrics.empty()) text.lyrics = ParsePlainLines(Utf8(words.front()));
      }
    }
  } else if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(file)) {
    if (flac->hasXiphComment()) ReadXiph(flac->xiphComment(), text);
  } else if (auto* vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File*>(file)) {
    ReadXiph(vorbis->tag(), text);
  } else if (auto* opus = dynamic_cast<TagLib::Ogg::Opus::File*>(file)) {
    ReadXiph(opus->tag(), text);
  } else if (auto* oggFlac = dynamic_cast<TagLib::Ogg::FLAC::File*>(file)) {
    ReadXiph(oggFlac->tag(), text);
  }
}

}  // namespace

TrackText ReadTrackText(const std::string& path) {
  // ref owns the file, so it must live until the call below returns. The audio properties are
  // asked for because ReadTags takes the sample rate from them.
  TagLib::FileRef ref(path.c_str(), true, TagLib::AudioProperties::Fast);
  return ReadTrackTextOf(ref.isNull() ? nullptr : ref.file(), path);
}

TrackText ReadTrackTextOf(TagLib::File* file, const std::string& path) {
  TrackText text;
  ReadTags(file, text);
  // Files beside the track, which their maker put there on purpose, win over its tags.
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  // A dot counts only in the last part of the path: "/a/b.flac" gives "/a/b", while "/a.b/c" stays
  // whole.
  const std::string stem =
      dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
  for (const char* name : {".chapters.vtt", ".vtt"}) {
    std::vector<LyricLine> cues = ParseVttCues(ReadSideCar(stem + name));
    if (cues.empty()) continue;
    text.chapters.clear();
    for (LyricLine& cue : cues) text.chapters.push_back({cue.timeMs, std::move(cue.text)});
    break;
  }
  // The .txt file is read only when the .lrc file gives no timed line.
  if (std::vector<LyricLine> timed = ParseLrc(ReadSideCar(stem + ".lrc")); !timed.empty()) {
    text.lyrics = std::move(timed);
  } else if (std::vector<LyricLine> plain = ParsePlainLines(ReadSideCar(stem + ".txt")); !plain.empty()) {
    text.lyrics = std::move(plain);
  }
  // Must come last: it sorts and cuts entries from both sources, and the WebVTT writers need that
  // order.
  NormaliseTrackText(text);
  return text;
}

}  // namespace tracks
