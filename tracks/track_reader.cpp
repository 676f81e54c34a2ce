/*
 * Loads the tag reader library at run time, calls the factory function found in it and gives the
 * caller ownership of the new TrackReader.
 */
#include "tracks/track_reader.h"

#include "platform/loadable_part.h"

namespace tracks {

std::unique_ptr<TrackReader> LoadTrackReader(std::string* error) {
  void* entry =
      platform::LoadPartBeside(reinterpret_cast<const void*>(&LoadTrackReader), kTagReaderFile, kTagReaderEntry, error);
  if (entry == nullptr) return nullptr;
  return std::unique_ptr<TrackReader>(reinterpret_cast<TrackReader* (*)()>(entry)());
}

}  // namespace tracks
