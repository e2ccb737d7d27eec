#pragma once
#include <QObject>
#include <QStringList>

class QComboBox;

// Application-wide filter of the mouse wheel for the application page's combo boxes: the
// wheel never changes their value. While one of them has the focus the wheel does nothing
// at all; over one of them without the focus it scrolls the page as over any field.
class ComboWheelFilter : public QObject {
    Q_OBJECT
public:
    explicit ComboWheelFilter(QObject* parent = nullptr) : QObject(parent) {}

    // The filtered combo boxes, by object name.
    static const QStringList& comboNames();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QComboBox* listedCombo(QObject* object);
};
