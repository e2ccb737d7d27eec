#include "pages/fields/ComboListStart.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

namespace fields {

namespace {

class ListStart : public QObject {
public:
    ListStart(QComboBox* combo, std::function<QString()> item) : QObject(combo), combo_(combo), item_(std::move(item)) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // The list window is being shown: the combo box scrolls its view to the view's current
        // item right after, so setting that item here is enough.
        if (event->type() == QEvent::Show) {
            // A text written from code may show an item without making it current.
            int at = combo_->findText(combo_->currentText(), Qt::MatchFixedString);
            if (at < 0)
                at = combo_->findText(item_(), Qt::MatchExactly);
            if (at >= 0)
                combo_->view()->setCurrentIndex(combo_->model()->index(at, combo_->modelColumn(), combo_->rootModelIndex()));
        }
        return false;
    }

private:
    QComboBox* combo_;
    std::function<QString()> item_;
};

}  // namespace

void openListAt(QComboBox* combo, std::function<QString()> item) {
    // The list's window holds the view; it is made with the view.
    combo->view()->window()->installEventFilter(new ListStart(combo, std::move(item)));
}

}  // namespace fields
