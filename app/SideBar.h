#pragma once
#include <QList>
#include <QWidget>

class QPushButton;

// The page side bar: the page buttons "首页", "第1页" .. "第10页" (FB0 .. FB10), stacked
// 32 pixels apart, each a stop of Tab.
class SideBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int buttonCount = 11;

    explicit SideBar(QWidget* parent = nullptr);

    QPushButton* button(int index) const { return buttons_.value(index); }
    // FB0 .. FB(count-1) shown, the others hidden.
    void showButtons(int count);

signals:
    void pageButtonClicked(int index);

private:
    QList<QPushButton*> buttons_;
};
