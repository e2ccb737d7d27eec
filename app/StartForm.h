#pragma once
#include <QDialog>

class QRadioButton;
class QPushButton;

// The start form: the program's title and the choice of the user type. A click on a radio
// button stores the choice at once, whatever the user does next; "确认" accepts the form,
// "取消" (and closing it any other way, e.g. with Esc) rejects it.
class StartForm : public QDialog {
    Q_OBJECT
public:
    explicit StartForm(QWidget* parent = nullptr);

    QRadioButton* personalButton() const { return personal_; }
    QRadioButton* unitButton() const { return unit_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void storeChoice();
    void preselectStoredChoice();

    QRadioButton* personal_ = nullptr;
    QRadioButton* unit_ = nullptr;
};
