#pragma once
#include <QDialog>

// The about box: the program's title on its picture. A click on the picture closes it;
// a click on one of its texts does not.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
