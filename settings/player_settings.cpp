/*
 * Builds the sample playlist entries from a fixed table and works out the card's border colour.
 */
#include "settings/player_settings.h"

#include "settings/playlist_entry.h"
#include "settings/value_format.h"

namespace {

struct SampleTrack {
  const char16_t* title;
  const char16_t* artist;
  const char* audioPath;
  const char* coverPath;
};

// Titles and artists go into an entry unescaped, so none may contain the '|' that separates
// fields.
constexpr SampleTrack kSampleTracks[] = {
    {u"Soft Relief", u"Embossed Echoes", "/support/audio/audio-demo-01.mp3", "/support/audio/cover-art-06.jpg"},
    {u"Raised Horizon", u"Plm Form", "/support/audio/audio-demo-02.mp3", "/support/audio/cover-art-07.jpg"},
    {u"Inset Dreams", u"Tactile Tones", "/support/audio/audio-demo-03.mp3", "/support/audio/cover-art-08.jpg"},
    {u"Velvet Contours", u"Soft Shadow", "/support/audio/audio-demo-04.mp3", "/support/audio/cover-art-09.jpg"},
    {u"Pressed Light", u"Sculpted Sound", "/support/audio/audio-demo-05.mp3", "/support/audio/cover-art-10.jpg"},
};

}  // namespace

void AppendSampleTracks(StringList& playlist) {
  const WideString server = platform::Widen(PLUMORA_SAMPLE_SERVER);
  // No length is passed, so each entry ends after its cover and PlaylistLengthSeconds answers -1
  // for it.
  for (const SampleTrack& t : kSampleTracks)
    playlist.push_back(MakePlaylistEntry(server + platform::Widen(t.audioPath), t.title, t.artist,
                                         server + platform::Widen(t.coverPath)));
}

// The weight counts out of 255, so 45 gives about 18% control colour and 82% background.
ColorRef CardBorderColor(const PlayerSettings& s) { return MixColors(s.m_clrControl, s.m_clrBackground, 45); }
