#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "platform/dialogs/dialog.h"

namespace tracks {
class TrackReader;
}

// The dialog that adds or edits one track: the four fields of a playlist entry.
class CTrackDlg : public platform::CDialog {
 public:
  explicit CTrackDlg(QWidget* parent = nullptr);
  ~CTrackDlg() override;

  WideString m_strFilename;
  WideString m_strImage;
  WideString m_strTitle;
  WideString m_strArtist;
  // For several tracks at once: the ids of the fields whose tracks differ, shown empty and marked as
  // mixed; the file, which no two tracks share, cannot be changed.
  std::vector<int> m_arrMixedFields;
  bool m_bSeveralTracks = false;

 protected:
  void DoDataExchange(platform::CDataExchange* dx) override;
  bool OnInitDialog() override;
  // Keeps the dialog open while a field holds "|", which would split the entry differently.
  void OnOK() override;

 private:
  void OnBrowseFilename();
  void OnBrowseImage();
  void Browse(WideString& member, const char16_t* filter);
  // Fills Title, Show and Image, those still empty, from the audio file's tags and cover once its name
  // changed; text in them is never replaced. The file is read in the track reader, off this thread:
  // the fields fill in when the answer comes, if the name is still the same.
  void FillFromAudioFile();

  WideString m_strFilledFrom;
  std::unique_ptr<tracks::TrackReader> m_pReader;
  std::thread m_reading;
};
