// The track reader: reads the audio files a program asks for, one at a time, in a process of its own,
// so that a file that crashes, hangs or exhausts the reader costs only that file (the program that
// started it ends it and goes on with the next file in a fresh reader).
#include <malloc.h>      // mallopt
#include <sys/socket.h>  // send
#include <unistd.h>

#include <cerrno>
#include <cstring>  // std::strcmp
#include <iostream>
#include <new>  // std::bad_alloc
#include <string>
#include <vector>

#include "tracks/memory_limit.h"
#include "tracks/reader_protocol.h"
#include "tracks/track_importer.h"
#include "tracks/track_text.h"

namespace {

namespace protocol = tracks::reader_protocol;

// More than any real file needs (a whole CD's pictures in one tag); a file that asks for more fails
// here instead of taking the machine's memory.
constexpr rlim_t kMemoryLimit = rlim_t{1} << 30;

// The free memory at the top of the heap that stays there between files. By default a file's freed
// buffers (its cover, TagLib's reads) go back to the system after each file and the next file takes
// them again page by page, a quarter of the time a file takes.
constexpr int kKeptFreeMemory = 8 << 20;

bool WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // send does not raise SIGPIPE; on a pipe instead of a socket it is plain write.
    ssize_t n = send(STDOUT_FILENO, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == ENOTSOCK) n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Waits for the next whole request; false at the end of the input or on what is no request.
bool NextRequest(std::string& buffer, std::vector<std::string>& fields) {
  char chunk[1 << 14];
  for (;;) {
    switch (protocol::TakeFrame(buffer, fields)) {
      case protocol::Parse::kWhole:
        return fields.size() == 2;
      case protocol::Parse::kBroken:
        return false;
      case protocol::Parse::kPartial:
        break;
    }
    const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

tracks::ImportResult Read(tracks::TrackImporter& importer, const std::string& kind, const std::string& path) {
  tracks::ImportResult result;
  try {
    if (kind == protocol::kLength) {
      tracks::Track track;
      track.lengthSeconds = tracks::ReadLengthSeconds(path);
      result.track = std::move(track);
    } else if (kind == protocol::kText) {
      const tracks::TrackText text = tracks::ReadTrackText(path);
      result.track = tracks::Track{};
      result.track->textKinds = tracks::TextKinds(text);
      result.text = tracks::reader_protocol::SerialiseTrackText(text);
    } else {
      result.track = importer.Import(path, &result.reason, &result.warning);
    }
  } catch (const std::bad_alloc&) {
    result = {std::nullopt, "could not be read: it needs more memory than a track may take", {}, {}};
  } catch (const std::exception& e) {
    result = {std::nullopt, std::string("could not be read: ") + e.what(), {}, {}};
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    (help ? std::cout : std::cerr)
        << "Usage: plumora_track_reader < REQUESTS > ANSWERS\n"
           "Reads audio files into playlist entries for the program that started it: one request\n"
           "(the kind, T, L or X, and the path) after another on standard input, one answer each on\n"
           "standard output, as frames of fields (\"count#\" then \"length:bytes\" per field).\n";
    return help ? 0 : 2;
  }
  tracks::LimitAddressSpace(kMemoryLimit);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
  tracks::TrackImporter importer;
  std::string buffer;
  std::vector<std::string> request;
  while (NextRequest(buffer, request)) {
    std::string answer;
    protocol::AppendFrame(protocol::AnswerFields(Read(importer, request[0], request[1])), answer);
    if (!WriteAll(answer)) return 1;
  }
  return 0;
}
