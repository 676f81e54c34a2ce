/*
 * Decodes one audio stream of a file with FFmpeg and reduces it to a length, a waveform, a
 * loudness and a true peak. The path overload opens the file and passes its descriptor to the
 * other, where libavformat reads it through ReadSource and SeekSource. Packets then go to the
 * decoder, its frames through a resampler to planar floats, and those to both the loudness meter
 * and the peak envelope. The decoder is drained after each packet and once more at the end, before
 * the results are read. Refusals go through Refuse, which returns an empty analysis with its
 * reason.
 */
#include "tracks/audio_analysis.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <vector>

#include "tracks/loudness_meter.h"

namespace tracks {

namespace {

// The demuxers of the audio types a player plays; none of them opens another file or address.
constexpr char kAudioFormats[] = "mp3,ogg,flac,wav,mov,mp4,m4a,3gp,3g2,mj2,aac,matroska,webm,aiff,w64";
// A file that decodes to more sound than this is taken for a hostile one.
constexpr double kLongestSeconds = 12 * 3600.0;
// The envelope keeps at most this many blocks; past it, neighbours merge and blocks get twice as long.
constexpr std::size_t kMostBlocks = 8192;

struct FileSource {
  int fd = -1;
};

// Closes the descriptor on leaving the path overload. The descriptor overload has no such guard,
// so there the file stays open and remains the caller's to close.
struct Closer {
  int fd;
  ~Closer() {
    if (fd >= 0) close(fd);
  }
};

int ReadSource(void* opaque, std::uint8_t* buffer, int size) {
  const int fd = static_cast<FileSource*>(opaque)->fd;
  ssize_t n;
  do n = read(fd, buffer, static_cast<std::size_t>(size));
  while (n < 0 && errno == EINTR);
  // A read callback must report the end as AVERROR_EOF, since libavformat does not take 0 bytes
  // for it.
  if (n == 0) return AVERROR_EOF;
  return n < 0 ? AVERROR(errno) : static_cast<int>(n);
}

std::int64_t SeekSource(void* opaque, std::int64_t offset, int whence) {
  const int fd = static_cast<FileSource*>(opaque)->fd;
  // AVSEEK_SIZE asks for the file's size and must leave the position alone, so it is answered
  // before lseek.
  if (whence == AVSEEK_SIZE) {
    struct stat info {};
    return fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : AVERROR(errno);
  }
  // AVSEEK_FORCE is a flag of libavformat's own that may be mixed into whence; lseek would reject
  // the value with it.
  const off_t at = lseek(fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
  return at < 0 ? AVERROR(errno) : static_cast<std::int64_t>(at);
}

// Playlists and references inside a container would open other files: none is opened.
int RefuseOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

struct IoDeleter {
  void operator()(AVIOContext* io) const {
    // Freeing the context leaves its buffer behind, so the buffer goes first. It is taken from io
    // because libavformat may have replaced the one it was given.
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};
struct FormatDeleter {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecDeleter {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct ResamplerDeleter {
  void operator()(SwrContext* swr) const { swr_free(&swr); }
};
struct PacketDeleter {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// How much each channel counts towards loudness, by where the layout puts it.
std::vector<double> ChannelWeights(const AVChannelLayout& layout, int channels) {
  // The weights multiply each channel's energy, not its samples. In a 5.1 layout the left, right
  // and centre count 1, the low-frequency channel 0 and the two surrounds 1.41, about 1.5 dB more.
  // Positions not named below keep 1.
  std::vector<double> weights(static_cast<std::size_t>(channels), 1.0);
  for (int c = 0; c < channels; ++c) {
    switch (av_channel_layout_channel_from_index(&layout, static_cast<unsigned>(c))) {
      case AV_CHAN_LOW_FREQUENCY:
      case AV_CHAN_LOW_FREQUENCY_2:
        weights[c] = 0;
        break;
      case AV_CHAN_BACK_LEFT:
      case AV_CHAN_BACK_RIGHT:
      case AV_CHAN_SIDE_LEFT:
      case AV_CHAN_SIDE_RIGHT:
        weights[c] = 1.41;
        break;
      default:
        break;
    }
  }
  return weights;
}

// The peak of each stretch of sound, in blocks that double in length as the sound goes on.
class PeakEnvelope {
 public:
  explicit PeakEnvelope(std::size_t blockFrames) : m_nBlockFrames(std::max<std::size_t>(blockFrames, 1)) {}

  // Adds planar sound: channels[c][i] is sample i of channel c.
  void Add(const float* const* channels, int count, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames) {
      // Takes no more than the open block still lacks. EndBlock empties a full block at once, so
      // this room is at least one frame and the loop moves on.
      const std::size_t n = std::min(frames - done, m_nBlockFrames - m_nFrames);
      for (int c = 0; c < count; ++c) m_fPeak = std::max(m_fPeak, PeakOf(channels[c] + done, n));
      m_nFrames += n;
      done += n;
      if (m_nFrames == m_nBlockFrames) EndBlock();
    }
  }

  std::array<std::uint8_t, kWaveformPoints> Points() {
    // The last, partly filled block counts like a full one. Sound added after this call would
    // start a new block, so it belongs after the last Add.
    if (m_nFrames > 0) EndBlock();
    std::array<std::uint8_t, kWaveformPoints> points{};
    const std::size_t total = m_blocks.size();
    if (total == 0) return points;
    for (std::size_t p = 0; p < points.size(); ++p) {
      const std::size_t first = p * total / points.size();
      // With fewer blocks than points the range would often be empty; taking at least one block
      // repeats it over neighbouring points. As first stays below total, last never passes the
      // end.
      const std::size_t last = std::max(first + 1, (p + 1) * total / points.size());
      const float peak = *std::max_element(m_blocks.begin() + first, m_blocks.begin() + last);
      // Rounded up, so that any sound at all shows.
      points[p] = static_cast<std::uint8_t>(std::clamp(std::ceil(peak * 255.0f), 0.0f, 255.0f));
    }
    return points;
  }

 private:
  void EndBlock() {
    m_blocks.push_back(std::isfinite(m_fPeak) ? m_fPeak : 1.0f);  // a sample that is no number: full scale
    m_fPeak = 0;
    m_nFrames = 0;
    if (m_blocks.size() == kMostBlocks) {
      // Halves the list in place: block i is written from 2i and 2i + 1, which no earlier step has
      // overwritten. With blocks of 10 ms, 8192 of them fill after 81.92 s and become 4096 of 20
      // ms, and new blocks are 20 ms long from then on.
      for (std::size_t i = 0; i < kMostBlocks / 2; ++i) m_blocks[i] = std::max(m_blocks[2 * i], m_blocks[2 * i + 1]);
      m_blocks.resize(kMostBlocks / 2);
      m_nBlockFrames *= 2;
    }
  }

  std::size_t m_nBlockFrames;
  std::size_t m_nFrames = 0;
  float m_fPeak = 0;
  std::vector<float> m_blocks;
};

std::optional<AudioAnalysis> Refuse(std::string* reason, std::string why) {
  if (reason != nullptr) *reason = std::move(why);
  return std::nullopt;
}

std::string ErrorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

}  // namespace

std::optional<AudioAnalysis> DecodeAndAnalyze(const std::string& path, std::string* reason) {
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe; the
  // regular-file check in the other overload then refuses it.
  const Closer file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) return Refuse(reason, "cannot be opened");
  return DecodeAndAnalyze(file.fd, reason);
}

std::optional<AudioAnalysis> DecodeAndAnalyze(int fd, std::string* reason) {
  av_log_set_level(AV_LOG_QUIET);
  // The I/O context keeps a pointer to this, so it is declared first and outlives it.
  FileSource source{fd};
  struct stat info {};
  if (fstat(source.fd, &info) != 0 || !S_ISREG(info.st_mode)) return Refuse(reason, "not a regular file");
  if (info.st_size == 0) return Refuse(reason, "empty");

  constexpr int kBufferSize = 1 << 16;
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferSize));
  if (buffer == nullptr) return Refuse(reason, "out of memory");
  std::unique_ptr<AVIOContext, IoDeleter> io(
      avio_alloc_context(buffer, kBufferSize, 0, &source, ReadSource, nullptr, SeekSource));
  if (io == nullptr) {
    // Without a context nobody else owns the buffer yet.
    av_free(buffer);
    return Refuse(reason, "out of memory");
  }
  AVFormatContext* opened = avformat_alloc_context();
  if (opened == nullptr) return Refuse(reason, "out of memory");
  opened->pb = io.get();
  opened->flags |= AVFMT_FLAG_CUSTOM_IO;
  opened->io_open = RefuseOpen;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kAudioFormats, 0);
  // On failure this call frees the format context itself, which is why opened goes into a
  // unique_ptr only afterwards. Declared after io, format is also destroyed before it, while its
  // pb still points to a live context.
  const int openError = avformat_open_input(&opened, "", nullptr, &options);
  av_dict_free(&options);
  if (openError < 0) return Refuse(reason, "not an audio file that can be decoded");
  std::unique_ptr<AVFormatContext, FormatDeleter> format(opened);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) return Refuse(reason, "no stream can be read");

  const AVCodec* decoder = nullptr;
  const int streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
  if (streamIndex < 0 || decoder == nullptr) return Refuse(reason, "no sound that can be decoded");
  // Lets the demuxer drop the other streams, such as cover pictures. The read loop still compares
  // stream_index, so a packet that comes through anyway does not reach the decoder.
  for (unsigned i = 0; i < format->nb_streams; ++i)
    if (static_cast<int>(i) != streamIndex) format->streams[i]->discard = AVDISCARD_ALL;

  std::unique_ptr<AVCodecContext, CodecDeleter> codec(avcodec_alloc_context3(decoder));
  if (codec == nullptr || avcodec_parameters_to_context(codec.get(), format->streams[streamIndex]->codecpar) < 0)
    return Refuse(reason, "no sound that can be decoded");
  // One thread per decoder, as the runner already analyses several files at once in separate
  // processes.
  codec->thread_count = 1;
  if (avcodec_open2(codec.get(), decoder, nullptr) < 0) return Refuse(reason, "its sound cannot be decoded");
  const int rate = codec->sample_rate;
  const int channels = codec->ch_layout.nb_channels;
  if (rate < 8000 || rate > 768000 || channels < 1 || channels > 32)
    return Refuse(reason, "its sound has an unusable rate or channel count");

  LoudnessMeter loudness(ChannelWeights(codec->ch_layout, channels), rate);
  // Blocks start at a hundredth of a second: 441 frames at 44100 Hz.
  PeakEnvelope envelope(static_cast<std::size_t>(rate) / 100);
  std::unique_ptr<SwrContext, ResamplerDeleter> resampler;
  AVChannelLayout inLayout{};  // what the resampler was made for
  // No real frame has rate 0 or format -1, so the first one counts as changed in drain and its
  // format is recorded.
  int inRate = 0;
  int inFormat = -1;
  struct LayoutGuard {
    AVChannelLayout* layout;
    ~LayoutGuard() { av_channel_layout_uninit(layout); }
  } inLayoutGuard{&inLayout};
  AVChannelLayout outLayout{};
  av_channel_layout_default(&outLayout, channels);
  std::vector<std::vector<float>> planes(static_cast<std::size_t>(channels));
  std::vector<float*> plane(static_cast<std::size_t>(channels));
  std::int64_t frames = 0;
  // Needs 64 bits: 12 hours at 96000 Hz are 4,147,200,000 frames.
  const auto mostFrames = static_cast<std::int64_t>(kLongestSeconds * rate);

  // Every frame becomes planar floats at the stream's first rate and channel count, which is what the
  // meter was set up for, even where a stream changes them midway.
  auto take = [&](const AVFrame* frame) -> std::string {
    if (frame->nb_samples <= 0) return {};
    // Made from the frame at hand, on the first one and again whenever drain has dropped the old
    // resampler after a change of format.
    if (resampler == nullptr) {
      SwrContext* made = nullptr;
      if (swr_alloc_set_opts2(&made, &outLayout, AV_SAMPLE_FMT_FLTP, rate,
                              const_cast<AVChannelLayout*>(&frame->ch_layout),
                              static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr) < 0 ||
          swr_init(made) < 0) {
        swr_free(&made);
        return "its sound cannot be converted";
      }
      resampler.reset(made);
    }
    // An upper bound that includes samples the resampler still holds; swr_convert tells how many
    // really came.
    const int most = swr_get_out_samples(resampler.get(), frame->nb_samples);
    if (most < 0) return "its sound cannot be converted";
    for (int c = 0; c < channels; ++c) {
      planes[c].resize(static_cast<std::size_t>(most));
      // Resizing may move a plane's storage, so the pointers are taken afresh for each frame.
      plane[c] = planes[c].data();
    }
    const int got = swr_convert(resampler.get(), reinterpret_cast<std::uint8_t**>(plane.data()), most,
                                const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
    if (got < 0) return "its sound cannot be converted";
    loudness.Add(plane.data(), static_cast<std::size_t>(got));
    envelope.Add(plane.data(), channels, static_cast<std::size_t>(got));
    frames += got;
    return frames > mostFrames ? "longer than 12 hours" : "";
  };

  std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
  std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
  if (packet == nullptr || frame == nullptr) return Refuse(reason, "out of memory");
  // Hands on the frames the decoder has ready. An empty string means go on, whether the decoder
  // wants another packet, has reached its end or met a damaged frame; any other text is the reason
  // to refuse the file.
  auto drain = [&]() -> std::string {
    for (;;) {
      const int got = avcodec_receive_frame(codec.get(), frame.get());
      if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return {};
      if (got < 0) return {};  // a damaged frame is passed over, as players do
      const bool changed = av_channel_layout_compare(&frame->ch_layout, &inLayout) != 0 ||
                           frame->sample_rate != inRate || frame->format != inFormat;
      if (changed) {
        resampler.reset();
        av_channel_layout_uninit(&inLayout);
        if (av_channel_layout_copy(&inLayout, &frame->ch_layout) < 0) return "out of memory";
        inRate = frame->sample_rate;
        inFormat = frame->format;
      }
      std::string error = take(frame.get());
      // Released before the error is looked at, so that both ways out leave the frame empty.
      av_frame_unref(frame.get());
      if (!error.empty()) return error;
    }
  };
  int readError = 0;
  while ((readError = av_read_frame(format.get(), packet.get())) >= 0) {
    // The result is not checked: a packet the decoder rejects is skipped, and the file is refused
    // only if no sound comes of it all.
    if (packet->stream_index == streamIndex) avcodec_send_packet(codec.get(), packet.get());
    av_packet_unref(packet.get());
    if (std::string error = drain(); !error.empty()) return Refuse(reason, error);
  }
  // A read error after some sound has been decoded is no refusal; the analysis then covers what
  // came before it.
  if (readError != AVERROR_EOF && frames == 0) return Refuse(reason, "cannot be read: " + ErrorText(readError));
  // A null packet tells the decoder that no more follow, so that it gives up the frames it held
  // back for later input.
  avcodec_send_packet(codec.get(), nullptr);
  if (std::string error = drain(); !error.empty()) return Refuse(reason, error);
  if (frames == 0) return Refuse(reason, "holds no sound");

  AudioAnalysis analysis;
  // Counted from the decoded frames, not taken from the container's stated duration: 441000 frames
  // at 44100 Hz give 10 s.
  analysis.seconds = static_cast<double>(frames) / rate;
  analysis.waveform = envelope.Points();
  // Samples that are not numbers leave nothing to measure.
  if (const std::optional<double> lufs = loudness.Loudness(); lufs && std::isfinite(*lufs)) analysis.loudness = lufs;
  // In decibels relative to full scale: 1.0 gives 0 and 0.5 about -6.02. Silence has no logarithm,
  // so truePeak is then left as it was.
  if (const double peak = loudness.TruePeak(); peak > 0 && std::isfinite(peak))
    analysis.truePeak = 20 * std::log10(peak);
  return analysis;
}

}  // namespace tracks
