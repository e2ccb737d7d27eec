#pragma once
#include <QToolButton>

// A tool button that acts when any mouse button is released over it (left, right or
// middle), as the toolbar's users expect; a disabled button gets no mouse events at all.
class ReleaseToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit ReleaseToolButton(QWidget* parent = nullptr) : QToolButton(parent) {}

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
