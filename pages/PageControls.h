#pragma once
#include "output/PageValues.h"

#include <QHash>
#include <QObject>
#include <QPair>

class QWidget;

// The values of a page's controls, found by their object names, as the checks and the Word
// export read them. A name the page lacks is a fault of the caller's table: it throws
// AppError naming the control. It reads one state of the page: the controls it found are
// kept for its life, which ends before any control of the page goes.
class PageControls : public PageValues {
public:
    explicit PageControls(const QWidget& page) : page_(page) {}

    QString text(const QString& control) const override;
    QString printedText(const QString& control) const override;
    bool isChecked(const QString& box) const override;
    QString caption(const QString& box) const override;
    int rowCount(const QString& grid) const override;
    QString cell(const QString& grid, int row, int column) const override;

    // The text a control shows: an edit's, a masked edit's with its literals and the blanks
    // of untyped positions, a combo box's, a label's, a memo's; "" for any other widget.
    static QString shownText(const QWidget* control);

private:
    template <typename W>
    const W& find(const QString& name) const;

    const QWidget& page_;
    mutable QHash<QPair<const QMetaObject*, QString>, const QObject*> found_;
};
