#pragma once

#include <taglib/tfile.h>

#include <string>

#include "tracks/track_text.h"

namespace tracks {

// ReadTrackText on a file that TagLib has open already (null when it could not open it), so that an
// import reads the file's tags once.
TrackText ReadTrackTextOf(TagLib::File* file, const std::string& path);

}  // namespace tracks
