#include "ui/labels_page.h"

using platform::CDataExchange;

CLabelsPage::CLabelsPage() : CHelpPage(31954) {}

void CLabelsPage::DoDataExchange(CDataExchange* dx) {
  CHelpPage::DoDataExchange(dx);
  platform::DDX_Control(dx, 5127, m_spinDefaultVolume);
  platform::DDX_Text(dx, 5118, m_strLabelVolume);
  platform::DDX_Text(dx, 5119, m_strLabelPlay);
  platform::DDX_Text(dx, 5120, m_strLabelPause);
  platform::DDX_Text(dx, 5121, m_strLabelPrevious);
  platform::DDX_Text(dx, 5122, m_strLabelNext);
  platform::DDX_Text(dx, 5123, m_strLabelRepeat);
  platform::DDX_Text(dx, 5124, m_strLabelRandomize);
  platform::DDX_Text(dx, 5125, m_strLabelProgress);
  platform::DDX_Text(dx, 5126, m_nDefaultVolume);
  platform::DDV_MinMaxInt(dx, m_nDefaultVolume, 0, 100);
}

bool CLabelsPage::OnInitDialog() {
  CHelpPage::OnInitDialog();
  m_spinDefaultVolume.SetRange(0, 100);
  return true;
}
