#pragma once
#include <QScrollArea>

// The scroll box a page's panels stand in. Tab passes it by: it is no control of the
// document, and the keyboard's user would not see the focus on it. It takes the focus only
// when a page move shows a panel where nothing else takes it (then the keys scroll the page)
// or a click on the page's ground gives it; holding the focus, it is framed as a memo holding
// it is (the program's style).
class PageScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit PageScrollBox(const QString& name, QWidget* parent = nullptr);
};
