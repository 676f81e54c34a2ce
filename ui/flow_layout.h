#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in a row at their preferred widths and starts another row below where the next
// one would not fit: a pane's footer that stays whole, captions and all, however narrow the pane.
class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(m_items.size()); }
  QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return Arrange(QRect(0, 0, width, 0), false); }
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in rect (only measures when place is false); returns the height they take.
  int Arrange(const QRect& rect, bool place) const;

  QList<QLayoutItem*> m_items;
};
