#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// One of the demo player's tracks, whose sound and cover the project makes itself.
struct DemoTrack {
  const char* title;
  const char* artist;
};

// The demo playlist's five tracks.
const std::vector<DemoTrack>& DemoTracks();

// Returns a few seconds of synthesized sound for track index as a 16-bit PCM mono WAV file.
std::vector<std::uint8_t> MakeDemoWav(int index);

// Writes the cover of track index as a PNG file: a soft gradient with a raised disc; false on failure.
bool WriteDemoCover(int index, const std::string& path);

}  // namespace host
