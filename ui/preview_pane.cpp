/*
 * Draws the player from the values its sources show and places the result on a canvas, or hands
 * those values to a published view in the same stack. A change in a source reaches Invalidate,
 * which reads the sources and marks the drawing dirty; the next canvas paint then calls Draw and
 * scales the finished image to DrawnRect. The painter therefore works at the placed size, whatever
 * the size of the pane. The Fit / 1:1 choice applies to both views, and the caption follows the
 * canvas rectangle. The sources must outlive the pane, whose destructor still writes to them.
 */
#include "ui/preview_pane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>  // std::clamp

#include "platform/drawing/raster_device_context.h"
#include "ui/flow_layout.h"
#include "ui/published_view.h"

namespace ui {

namespace {

// Backdrop shown around the drawing on every side.
constexpr int kMargin = 8;

}  // namespace

class PreviewPane::CanvasWidget : public QWidget {
 public:
  // The attribute tells Qt not to erase the background first, so PaintCanvas has to fill the whole
  // canvas rectangle itself.
  explicit CanvasWidget(PreviewPane* pane) : m_pPane(pane) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    m_pPane->PaintCanvas(painter);
  }
  // In Fit mode the scale follows the canvas size, so the percentage in the caption has to be
  // worked out again here.
  void resizeEvent(QResizeEvent* /*event*/) override { m_pPane->UpdateCaption(); }

 private:
  PreviewPane* m_pPane;
};

// The placed size is raised to at least 1 x 1, so later divisions by its width never meet zero.
PreviewPane::PreviewPane(PlayerSettings settings, QSize placed, PreviewPainter painter,
                         std::vector<PreviewSource*> sources, PagePublisher publish, QWidget* parent)
    : QWidget(parent),
      m_settings(std::move(settings)),
      m_placed(placed.expandedTo(QSize(1, 1))),
      m_painter(std::move(painter)),
      m_sources(std::move(sources)),
      m_publish(std::move(publish)) {
  // Each source has room for one callback, and it captures this pane; the destructor has to clear
  // it again.
  for (PreviewSource* source : m_sources) source->m_fnPreviewChanged = [this] { Invalidate(); };

  m_pCanvas = new CanvasWidget(this);
  m_pCanvas->setAccessibleName(tr("Preview"));
  m_pCanvas->setAccessibleDescription(tr("The player as the page will show it, with the values set now"));
  m_pScroll = new QScrollArea(this);
  m_pScroll->setWidget(m_pCanvas);
  // Matches the initial m_bFit of true: the scroll area stretches the canvas to its viewport.
  // SetFit keeps the two in step.
  m_pScroll->setWidgetResizable(true);
  m_pScroll->setAlignment(Qt::AlignCenter);
  QPalette backdrop = m_pScroll->viewport()->palette();
  backdrop.setColor(QPalette::Window, QColor::fromRgb(kBackdrop));
  m_pScroll->viewport()->setPalette(backdrop);
  m_pScroll->viewport()->setAutoFillBackground(true);

  m_pSize = new QLabel(this);
  m_pFitButton = new QToolButton(this);
  m_pFitButton->setText(tr("Fit"));
  m_pFitButton->setToolTip(tr("Scale the preview to fit the pane"));
  m_pFitButton->setAccessibleName(tr("Fit the preview"));
  m_pActualButton = new QToolButton(this);
  m_pActualButton->setText(tr("1:1"));
  m_pActualButton->setToolTip(tr("Show the preview at its actual size"));
  m_pActualButton->setAccessibleName(tr("Preview at actual size"));
  for (QToolButton* button : {m_pFitButton, m_pActualButton}) {
    button->setCheckable(true);
    // Qt applies this among buttons with the same parent, so Fit and 1:1, both children of the
    // pane, release each other.
    button->setAutoExclusive(true);
    button->setAutoRaise(true);
  }
  m_pFitButton->setChecked(true);
  // The clicked signal comes from the user only; the setChecked calls in SetFit and SetPublished
  // do not emit it, so they cannot loop back.
  connect(m_pFitButton, &QToolButton::clicked, this, [this] { SetFit(true); });
  connect(m_pActualButton, &QToolButton::clicked, this, [this] { SetFit(false); });

  m_pStack = new QStackedWidget(this);
  m_pStack->addWidget(m_pScroll);

  // Rows of their own where a narrow pane or a long language needs them, never a cut caption.
  auto* footer = new FlowLayout;
  footer->setContentsMargins(0, 0, 0, 0);
  if (m_publish) {
    m_pCanvasButton = new QToolButton(this);
    m_pCanvasButton->setText(tr("Canvas"));
    m_pCanvasButton->setToolTip(tr("Show the widget as the design canvas draws it"));
    m_pCanvasButton->setAccessibleName(tr("Show the canvas drawing"));
    m_pPublishedButton = new QToolButton(this);
    m_pPublishedButton->setText(tr("As published"));
    m_pPublishedButton->setToolTip(tr("Show the published page itself, which plays"));
    m_pPublishedButton->setAccessibleName(tr("Show the published page"));
    // Their own group, apart from Fit and 1:1.
    auto* views = new QWidget(this);
    auto* viewsLayout = new QHBoxLayout(views);
    viewsLayout->setContentsMargins(0, 0, 0, 0);
    viewsLayout->setSpacing(0);
    for (QToolButton* button : {m_pCanvasButton, m_pPublishedButton}) {
      button->setCheckable(true);
      button->setAutoExclusive(true);
      button->setAutoRaise(true);
      viewsLayout->addWidget(button);
    }
    m_pCanvasButton->setChecked(true);
    connect(m_pCanvasButton, &QToolButton::clicked, this, [this] { SetPublished(false); });
    connect(m_pPublishedButton, &QToolButton::clicked, this, [this] { SetPublished(true); });
    footer->addWidget(views);
  }
  footer->addWidget(m_pSize);
  footer->addWidget(m_pFitButton);
  footer->addWidget(m_pActualButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pStack, 1);
  layout->addLayout(footer);

  setMinimumWidth(kMinimumWidth);
  UpdateCaption();
}

// Unhooks the sources first, so that a later change does not call into a destroyed pane. The
// published view is deleted here while m_pStack still exists, because QWidget's destructor removes
// the children only afterwards.
PreviewPane::~PreviewPane() {
  for (PreviewSource* source : m_sources) source->m_fnPreviewChanged = nullptr;
  delete m_pPublished;
}

void PreviewPane::Invalidate() {
  // Read now, so that a value typed between two paints still counts when the next key makes it text.
  PlayerSettings read = m_settings;
  // The sources write over the last values in the order given, so a later one wins where two write
  // the same member.
  for (const PreviewSource* source : m_sources) source->ReadPreviewValues(read);
  // Rows that change beyond the tracks shown, such as lengths filled in later, draw nothing new.
  if (read == m_settings && !m_bDirty) return;
  m_settings = std::move(read);
  m_bDirty = true;
  // Only schedules a paint. Several changes before it leave m_bDirty set and cost a single Draw.
  m_pCanvas->update();
  if (m_bPublished) UpdatePublished();
}

void PreviewPane::SetPublished(bool published) {
  if (published == m_bPublished || (published && !m_publish)) return;
  m_bPublished = published;
  if (m_pPublishedButton != nullptr) (published ? m_pPublishedButton : m_pCanvasButton)->setChecked(true);
  // True only the first time: either the view or the label with the error is kept from then on, so
  // a failed creation is not tried again.
  if (published && m_pPublished == nullptr && m_pPublishedMissing == nullptr) {
    m_pPublished = CreatePublishedView(m_pStack, &m_strPublishedError);
    if (m_pPublished != nullptr) {
      // The pane keeps its size: the sheet must not move or grow under the user's pointer.
      m_pPublished->Widget()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
      m_pStack->addWidget(m_pPublished->Widget());
    } else {
      m_pPublishedMissing = new QLabel(tr("The published page cannot be shown: %1").arg(m_strPublishedError), m_pStack);
      m_pPublishedMissing->setWordWrap(true);
      m_pPublishedMissing->setAlignment(Qt::AlignCenter);
      m_pStack->addWidget(m_pPublishedMissing);
    }
  }
  if (published) {
    m_pStack->setCurrentWidget(m_pPublished != nullptr ? m_pPublished->Widget() : m_pPublishedMissing);
    UpdatePublished();
  } else {
    m_pStack->setCurrentWidget(m_pScroll);
  }
  UpdateCaption();
}

void PreviewPane::UpdatePublished() {
  if (m_pPublished == nullptr) return;
  ApplyPublishedZoom();
  m_pPublished->Show(m_publish(m_settings), m_placed);
}

// In Fit mode the page shrinks to the stack's width and is never enlarged. A stack 232 wide leaves
// 232 - 16 - 16 = 200, so a placed width of 400 gets zoom 0.5 and one of 150 stays at 1.0. With no
// room left the zoom is 1.0 as well.
void PreviewPane::ApplyPublishedZoom() {
  if (m_pPublished == nullptr) return;
  // The page's own margin of 8 pixels on either side, and room for a scroll bar.
  const int available = m_pStack->width() - 2 * kMargin - 16;
  const double fit = available > 0 ? std::min(1.0, double(available) / m_placed.width()) : 1.0;
  m_pPublished->SetZoom(m_bFit ? fit : 1.0);
}

void PreviewPane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (m_bPublished) ApplyPublishedZoom();
}

void PreviewPane::SetFit(bool fit) {
  if (fit == m_bFit) return;
  m_bFit = fit;
  (fit ? m_pFitButton : m_pActualButton)->setChecked(true);
  m_pScroll->setWidgetResizable(fit);
  // Once the scroll area stops resizing the canvas, it needs a size of its own: a placed 300 x 100
  // gives 316 x 116, margins included.
  if (!fit) m_pCanvas->resize(m_placed + QSize(2 * kMargin, 2 * kMargin));
  m_pCanvas->update();
  if (m_bPublished) ApplyPublishedZoom();
  UpdateCaption();
}

QWidget* PreviewPane::Canvas() const { return m_pCanvas; }

// Before the first Draw there is no context, so a static null image keeps the returned reference
// valid.
const QImage& PreviewPane::Drawing() const {
  static const QImage kNone;
  return m_pDc ? m_pDc->Image() : kNone;
}

// Fit example: a 216 x 316 canvas leaves an area of 200 x 300, so a placed 400 x 300 becomes 200 x
// 150 with its corner at (8, 83). A placed 100 x 75 would scale up to 200 x 150, but boundedTo
// brings it back to 100 x 75.
QRect PreviewPane::DrawnRect() const {
  const QRect area = m_pCanvas->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
  QSize size = m_placed;
  if (m_bFit && !area.isEmpty()) size = m_placed.scaled(area.size(), Qt::KeepAspectRatio).boundedTo(m_placed);
  // A canvas with no room inside its margins gives an empty rectangle, for which PaintCanvas fills
  // just the backdrop.
  if (m_bFit && area.isEmpty()) size = QSize(0, 0);
  size = size.expandedTo(QSize(0, 0));
  QRect drawn(QPoint(0, 0), size);
  drawn.moveCenter(m_pCanvas->rect().center());
  return drawn;
}

QSize PreviewPane::sizeHint() const {
  // Wide enough to show the minimum placed size at 1:1.
  const int frame = 2 * m_pScroll->frameWidth();
  const int width = std::clamp(m_placed.width() + 2 * kMargin + frame, kMinimumWidth, 360);
  return QSize(width, QWidget::sizeHint().height());
}

void PreviewPane::Draw() {
  // One context serves all drawings, since m_placed does not change after construction.
  if (!m_pDc) m_pDc = std::make_unique<RasterDeviceContext>(m_placed.width(), m_placed.height());
  m_painter(*m_pDc, RECT{0, 0, m_placed.width(), m_placed.height()}, m_settings);
  m_bDirty = false;
  ++m_nDraws;
}

void PreviewPane::PaintCanvas(QPainter& painter) {
  // m_bDirty starts true, so the first paint creates m_pDc before it is dereferenced below.
  if (m_bDirty) Draw();
  const QRect drawn = DrawnRect();
  const QImage& image = m_pDc->Image();
  // The backdrop around the drawing only; the drawing covers the rest.
  const QRegion backdrop = QRegion(m_pCanvas->rect()) - QRegion(drawn);
  for (const QRect& part : backdrop) painter.fillRect(part, QColor::fromRgb(kBackdrop));
  if (drawn.isEmpty()) return;
  // Filtered while painting: one pass over the pixels shown, with no scaled copy to make first.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(drawn), image);
}

void PreviewPane::UpdateCaption() {
  // The canvas exists before the label does, so a resize handled during construction would find
  // m_pSize null.
  if (m_pSize == nullptr) return;
  QString text = tr("%1 × %2 px").arg(m_placed.width()).arg(m_placed.height());
  // Room for the widest scale from the start: the caption grows as the pane shrinks, and the sheet
  // would not grow for it then.
  m_pSize->setMinimumWidth(m_pSize->fontMetrics().horizontalAdvance(text + tr(" (%1 %)").arg(100)));
  // Only a scaled canvas drawing gets a percentage: placed 400 x 300 and drawn 200 x 150, it adds
  // 50 %. At 1:1 or in the published view the sizes are equal and the text stays short.
  const QSize shown = m_bPublished ? m_placed : DrawnRect().size();
  if (shown != m_placed && m_placed.width() > 0)
    text += tr(" (%1 %)").arg(qRound(100.0 * shown.width() / m_placed.width()));
  m_pSize->setText(text);
}

}  // namespace ui
