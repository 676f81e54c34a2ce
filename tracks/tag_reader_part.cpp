/*
 * Puts a TrackImporter behind the TrackReader interface and exports one C function that creates
 * it, so that a program loading this library at run time reaches the importer through virtual
 * calls.
 */
#include "tracks/track_reader.h"

namespace {

class TagLibTrackReader final : public tracks::TrackReader {
 public:
  std::optional<tracks::Track> Import(const std::string& path, std::string* reason) override {
    return m_importer.Import(path, reason);
  }
  void ImportInOrder(const std::vector<std::string>& files, const tracks::ImportReceiver& receive,
                     unsigned threads) override {
    m_importer.ImportInOrder(files, receive, threads);
  }

 private:
  tracks::TrackImporter m_importer;
};

}  // namespace

// Looked up by name when a program loads this part.
extern "C" __attribute__((visibility("default"))) tracks::TrackReader* PlumoraNewTrackReader() {
  // The caller owns the object; LoadTrackReader puts it in a unique_ptr.
  return new TagLibTrackReader();
}
