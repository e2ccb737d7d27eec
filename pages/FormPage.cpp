#include "pages/FormPage.h"

#include "pages/PageScrollBox.h"
#include "pages/fields/FocusRouter.h"
#include "pages/fields/StringGrid.h"
#include "platform/Dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The room shown beside a control scrolled into view, so its frame and its neighbours' edges show.
constexpr int kViewMargin = 8;

// The grid whose current cell stands for w: w itself, or the editor laid over a cell. A panel
// laid over a grid (the curricula's larger editor) stands for itself.
QTableView* gridOf(QWidget* w) {
    if (auto* grid = qobject_cast<QTableView*>(w))
        return grid;
    QWidget* area = w->parentWidget();
    auto* grid = qobject_cast<QTableView*>(area ? area->parentWidget() : nullptr);
    return grid && grid->viewport() == area ? grid : nullptr;
}

}  // namespace

FormPage::FormPage(DocumentState& state, std::span<const fields::FieldRow> rows,
                   std::span<const fields::GridSpec> grids, const QString& scrollBoxName, QWidget* parent,
                   const fields::FieldForm::GridMaker& makeGrid)
    : DocumentPage(state, parent), form_(rows), grids_(grids) {
    scrollBox_ = new PageScrollBox(scrollBoxName, this);
    auto* content = new QWidget;
    const auto makeSpecGrid = [this](const fields::FieldRow& row) -> QWidget* {
        fields::StringGrid* grid = fields::makeGrid(fields::gridNamed(grids_, row.control));
        connect(grid, &fields::StringGrid::cellEdited, this, &DocumentPage::modified);
        return grid;
    };
    form_.build(content, makeGrid ? makeGrid : fields::FieldForm::GridMaker(makeSpecGrid), [this] { emit modified(); }, this);
    scrollBox_->setWidget(content);
    for (fields::StringGrid* grid : content->findChildren<fields::StringGrid*>())
        grid->setModifiedMark(this);  // a cell given back by Escape gives the mark back too
    content->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollBox_);
    followFocus();
}

void FormPage::followFocus() {
    QWidget* content = scrollBox_->widget();
    fields::FocusRouter::instance().follow(fields::FocusRouter::Follower::PageView, this, [this, content](QWidget* now) {
        if (content->isAncestorOf(now))
            showInView(now);
    });
    for (QTableView* grid : content->findChildren<QTableView*>()) {
        grid->installEventFilter(this);  // grown by a row
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, grid] {
            const QWidget* focus = QApplication::focusWidget();
            if (focus && (focus == grid || grid->isAncestorOf(focus)))
                showInView(grid);
        });
    }
}

void FormPage::showInView(QWidget* focused, bool withHeadings) {
    QWidget* content = scrollBox_->widget();
    const QRect visible(-content->pos(), scrollBox_->viewport()->size());
    // A grid shows its current cell; any other control itself, or its top part where it is
    // taller than the view.
    QRect shown(focused->mapTo(content, QPoint(0, 0)), focused->size());
    if (QTableView* grid = gridOf(focused)) {
        const QRect cell = grid->visualRect(grid->currentIndex());
        if (cell.isValid()) {
            shown = QRect(grid->viewport()->mapTo(content, cell.topLeft()), cell.size());
            // The headings stand at the grid's top: its header, or its first rows.
            QRect headed = shown;
            headed.setTop(qMin(shown.top(), grid->mapTo(content, QPoint(0, 0)).y()));
            if ((withHeadings || !visible.contains(shown)) && headed.height() <= visible.height() - 2 * kViewMargin)
                shown = headed;
        }
    }
    if (visible.contains(shown))
        return;
    shown.setHeight(qMin(shown.height(), visible.height() - 2 * kViewMargin));
    shown.setWidth(qMin(shown.width(), visible.width() - 2 * kViewMargin));
    const QPoint middle = shown.center();
    scrollBox_->ensureVisible(middle.x(), middle.y(), shown.width() / 2 + kViewMargin, shown.height() / 2 + kViewMargin);
}

fields::StringGrid* FormPage::grid(const QString& name) const { return form_.get<fields::StringGrid>(name); }

bool FormPage::checkGrids() {
    if (!DocumentPage::checkGrids())
        return false;
    for (const fields::GridSpec& spec : grids_) {
        fields::StringGrid* g = grid(QString::fromUtf8(spec.control));
        const int row = g->isEnabled() ? fields::firstRowWithoutKey(spec, *g) : -1;
        if (row < 0)
            continue;
        Dialogs::get().message(fields::rowWithoutKeyMessage(spec, *g, row), QStringLiteral("必填项"), Dialogs::Ok);
        focusControl(g->objectName(), row, spec.firstKeyColumn);
        return false;
    }
    return true;
}

void FormPage::clearFields() const {
    form_.clear();
    for (const fields::GridSpec& spec : grids_)
        fields::clearGrid(spec, *grid(QString::fromUtf8(spec.control)));
}

void FormPage::setTexts(std::span<const fields::ControlText> texts) const {
    for (const fields::ControlText& t : texts)
        form_.setText(QString::fromUtf8(t.control), QString::fromUtf8(t.text));
}

void FormPage::loadByTables(const model::Element& from, const char* element) const {
    if (const fields::GridSpec* spec = fields::gridOfTag(grids_, element))
        fields::loadGrid(*spec, *grid(QString::fromUtf8(spec->control)), from);
    else
        form_.load(from, element);
}

void FormPage::storeByTables(const model::Element& into, const char* element) const {
    if (const fields::GridSpec* spec = fields::gridOfTag(grids_, element))
        fields::storeGrid(*spec, *grid(QString::fromUtf8(spec->control)), into);
    else
        form_.store(into, element);
}

void FormPage::letLastPanelReachTop() { scrollBox_->viewport()->installEventFilter(this); }

bool FormPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollBox_->viewport() && event->type() == QEvent::Resize && !form_.panels().isEmpty())
        form_.panels().last()->setMinimumHeight(scrollBox_->viewport()->height());
    // A grid grown by a row, a list shown: what has the focus may have moved out of view. It
    // is looked at once the scroll box has taken the new size.
    if (event->type() == QEvent::Resize && (watched == scrollBox_->widget() || qobject_cast<QTableView*>(watched)))
        QMetaObject::invokeMethod(this, &FormPage::keepFocusInView, Qt::QueuedConnection);
    return DocumentPage::eventFilter(watched, event);
}

void FormPage::keepFocusInView() {
    QWidget* focus = QApplication::focusWidget();
    if (focus && scrollBox_->widget()->isAncestorOf(focus))
        showInView(focus);
}
