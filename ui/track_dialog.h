#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/dialogs/dialog.h"

class QPlainTextEdit;

namespace tracks {
class TrackReader;
struct TrackText;
}  // namespace tracks

// The dialog that adds or edits one track: the four fields of a playlist entry, and below them what
// the audio file carries beside its sound (how many chapters, the first lines of its lyrics), read off
// this thread in the track reader.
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
  // After OK: whether the chapters and lyrics of the file named were read, and which kinds it carries
  // (as tracks::TextKinds gives them), for the entry to note.
  bool m_bTextKindsRead = false;
  std::string m_strTextKinds;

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
  // Reads the file's chapters and lyrics (and its tags too, when fill says so) in the track reader.
  void ReadAudioFile(const WideString& filename, bool fill);
  // Puts below the fields what the file was found to carry.
  void ShowTrackText(const WideString& filename, const tracks::TrackText* text, const QString& problem);
  // Adds the view of the file's text between the fields and the buttons, which move down for it.
  void AddTextView();

  WideString m_strFilledFrom;
  WideString m_strTextReadFor;  // the file whose text m_strTextKinds holds
  QPlainTextEdit* m_pTextView = nullptr;
  std::unique_ptr<tracks::TrackReader> m_pReader;
  std::thread m_reading;
};
