#pragma once

// Audio files made at test time: sound and tags by ffmpeg, pictures added with TagLib.
// Users link TagLib (PkgConfig::TAGLIB).

#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tests/support/run_command.h"

namespace testing_support {

struct AudioTags {
  std::string title;
  std::string artist;
  std::string albumArtist;
};

// The encoder ffmpeg uses for a file name's extension.
inline std::string EncoderFor(const std::string& path) {
  const std::string extension = path.substr(path.rfind('.') + 1);
  if (extension == "mp3") return "-c:a libmp3lame";
  if (extension == "m4a") return "-c:a aac";
  if (extension == "flac") return "-c:a flac";
  if (extension == "ogg") return "-c:a libvorbis";
  if (extension == "opus") return "-c:a libopus";
  if (extension == "wav") return "-c:a pcm_s16le";
  throw std::runtime_error("no encoder for " + path);
}

// Writes seconds of a tone with the tags that are not empty, and no others.
inline void MakeAudio(const std::string& path, double seconds, const AudioTags& tags = {}) {
  std::string command =
      "ffmpeg -nostdin -loglevel error -y -f lavfi -i sine=frequency=440:sample_rate=44100:duration=" +
      std::to_string(seconds) + " -map_metadata -1 " + EncoderFor(path);
  if (!tags.title.empty()) command += " -metadata title=" + Quote(tags.title);
  if (!tags.artist.empty()) command += " -metadata artist=" + Quote(tags.artist);
  if (!tags.albumArtist.empty()) command += " -metadata album_artist=" + Quote(tags.albumArtist);
  const CommandResult r = RunCommand(command + " " + Quote(path));
  if (r.status != 0) throw std::runtime_error("ffmpeg failed for " + path + ": " + r.err);
}

// Bytes that begin as a PNG file does, which is all that names a picture's type.
inline std::string FakePng(const std::string& content) { return std::string("\x89PNG\r\n\x1A\n", 8) + content; }

// Adds a picture (front cover unless said otherwise) to the file's own kind of tag.
inline void AttachPicture(const std::string& path, const std::string& bytes, bool front = true) {
  const TagLib::ByteVector data(bytes.data(), static_cast<unsigned>(bytes.size()));
  const std::string extension = path.substr(path.rfind('.') + 1);
  auto id3Frame = [&] {
    auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
    frame->setMimeType("image/png");
    frame->setType(front ? TagLib::ID3v2::AttachedPictureFrame::FrontCover
                         : TagLib::ID3v2::AttachedPictureFrame::Other);
    frame->setPicture(data);
    return frame;
  };
  auto flacPicture = [&] {
    auto* picture = new TagLib::FLAC::Picture;
    picture->setMimeType("image/png");
    picture->setType(front ? TagLib::FLAC::Picture::FrontCover : TagLib::FLAC::Picture::Other);
    picture->setData(data);
    return picture;
  };
  bool saved = false;
  if (extension == "mp3") {
    TagLib::MPEG::File file(path.c_str());
    file.ID3v2Tag(true)->addFrame(id3Frame());
    saved = file.save();
  } else if (extension == "wav") {
    TagLib::RIFF::WAV::File file(path.c_str());
    file.ID3v2Tag()->addFrame(id3Frame());
    saved = file.save();
  } else if (extension == "m4a") {
    TagLib::MP4::File file(path.c_str());
    TagLib::MP4::CoverArtList list;
    if (file.tag()->contains("covr")) list = file.tag()->item("covr").toCoverArtList();
    list.append(TagLib::MP4::CoverArt(TagLib::MP4::CoverArt::PNG, data));
    file.tag()->setItem("covr", list);
    saved = file.save();
  } else if (extension == "flac") {
    TagLib::FLAC::File file(path.c_str());
    file.addPicture(flacPicture());
    saved = file.save();
  } else if (extension == "ogg") {
    TagLib::Ogg::Vorbis::File file(path.c_str());
    file.tag()->addPicture(flacPicture());
    saved = file.save();
  } else if (extension == "opus") {
    TagLib::Ogg::Opus::File file(path.c_str());
    file.tag()->addPicture(flacPicture());
    saved = file.save();
  }
  if (!saved) throw std::runtime_error("cannot attach a picture to " + path);
}

}  // namespace testing_support
