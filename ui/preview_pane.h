#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "contract/editor_part.h"  // PreviewPainter
#include "settings/player_settings.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class RasterDeviceContext;

namespace ui {

class PublishedView;

// A page whose controls feed the preview while the user edits them.
class PreviewSource {
 public:
  virtual ~PreviewSource() = default;
  // Writes what the controls show now into settings; a number field whose text is not an integer leaves
  // its member as it is, so the last good value stays drawn. A page not built yet writes nothing.
  virtual void ReadPreviewValues(PlayerSettings& settings) const = 0;

  // Called whenever a value that the preview draws may have changed.
  std::function<void()> m_fnPreviewChanged;

 protected:
  void PreviewChanged() const {
    if (m_fnPreviewChanged) m_fnPreviewChanged();
  }
  // The receiver for connections to PreviewChanged: it goes before the page's controls do, so that
  // none of them reaches a page half taken down.
  QObject* PreviewReceiver() { return &m_receiver; }

 private:
  QObject m_receiver;
};

// The sheet's side pane: the widget at its placed size, drawn from the values the pages show now (not
// the saved ones), scaled down to fit the pane with its aspect kept and never scaled up, on a neutral
// backdrop; below it the placed size and a Fit / 1:1 switch. With a publisher, a Canvas / As published
// switch shows instead the published page itself, live and playing, in a web engine loaded on first
// need. It only reads the pages.
class PreviewPane : public QWidget {
  Q_OBJECT

 public:
  // The backdrop around the drawing.
  static constexpr QRgb kBackdrop = 0xFF808080;
  static constexpr int kMinimumWidth = 200;

  PreviewPane(PlayerSettings settings, QSize placed, PreviewPainter painter, std::vector<PreviewSource*> sources,
              PagePublisher publish = {}, QWidget* parent = nullptr);
  ~PreviewPane() override;

  // Reads the pages' values; the drawing is made again, once, before the pane next paints.
  void Invalidate();

  // Fit (scaled to the pane) or 1:1 (actual pixels, scrolled when larger than the pane).
  bool IsFit() const { return m_bFit; }
  void SetFit(bool fit);

  // The canvas drawing, or the published page (when the pane has a publisher).
  bool IsPublished() const { return m_bPublished; }
  void SetPublished(bool published);
  // The published page's view once it was first shown, else null; why it could not be shown, if so.
  PublishedView* Published() const { return m_pPublished; }
  QString PublishedError() const { return m_strPublishedError; }

  QSize PlacedSize() const { return m_placed; }
  // The widget that shows the drawing, and where in it the drawing lands.
  QWidget* Canvas() const;
  QRect DrawnRect() const;
  // The drawing at the placed size, as last made.
  const QImage& Drawing() const;
  // How often the drawing was made; for tests and benchmarks.
  int DrawCount() const { return m_nDraws; }

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class CanvasWidget;

  void PaintCanvas(QPainter& painter);
  void Draw();
  void UpdateCaption();
  void UpdatePublished();
  void ApplyPublishedZoom();

  PlayerSettings m_settings;
  QSize m_placed;
  PreviewPainter m_painter;
  std::vector<PreviewSource*> m_sources;
  std::unique_ptr<RasterDeviceContext> m_pDc;
  bool m_bDirty = true;
  bool m_bFit = true;
  int m_nDraws = 0;
  CanvasWidget* m_pCanvas = nullptr;
  QScrollArea* m_pScroll = nullptr;
  QLabel* m_pSize = nullptr;
  QToolButton* m_pFitButton = nullptr;
  QToolButton* m_pActualButton = nullptr;
  PagePublisher m_publish;
  bool m_bPublished = false;
  QStackedWidget* m_pStack = nullptr;
  QToolButton* m_pCanvasButton = nullptr;
  QToolButton* m_pPublishedButton = nullptr;
  QLabel* m_pPublishedMissing = nullptr;
  PublishedView* m_pPublished = nullptr;
  QString m_strPublishedError;
};

}  // namespace ui
