#pragma once
#include <QWidget>

class QLabel;

// The picture that decorates the start form, the welcome panel and the about box: drawn
// by code, no image file. A mouse click on the picture itself (not on a label lying on it)
// emits clicked().
class PicturePanel : public QWidget {
    Q_OBJECT
public:
    explicit PicturePanel(QWidget* parent = nullptr);

    // A transparent label on the picture at (left, top), in the Song type of the title texts.
    QLabel* addLabel(const QString& objectName, const QString& text, int left, int top, int pixelSize, bool bold);

    // The Song type of the program's titles, with fallbacks that hold Chinese characters.
    static QFont titleFont(int pixelSize, bool bold);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressedHere_ = false;
};
