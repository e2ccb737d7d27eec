#pragma once
#include <QObject>
#include <functional>

class QComboBox;

namespace fields {
class StringGrid;
}

namespace finishpage {

// The list of titles ("CBoxfinmemberards") that stands over a title cell of the member grid
// once the user clicks it: it shows the cell's text, and when it loses the focus it goes
// and leaves its text in that cell. A key pressed in the grid sends it away unused.
class MemberTitleChooser : public QObject {
    Q_OBJECT
public:
    // column: the grid's title column; onUserEdit runs when the user changes a title.
    MemberTitleChooser(fields::StringGrid& grid, int column, std::function<void()> onUserEdit);

    QComboBox* chooser() const { return chooser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showOver(int row, int column);
    void leave();

    fields::StringGrid& grid_;
    int column_;
    std::function<void()> onUserEdit_;
    QComboBox* chooser_;
    int row_ = -1;  // the cell the chooser stands over
};

}  // namespace finishpage
