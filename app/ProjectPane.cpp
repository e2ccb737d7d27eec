#include "app/ProjectPane.h"

#include "app/ProjectTree.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

ProjectPane::ProjectPane(QWidget* parent) : QWidget(parent), tree_(new ProjectTree(this)), title_(new QLabel(this)) {
    setObjectName(QStringLiteral("PanelProject"));
    title_->setObjectName(QStringLiteral("LabelProjectTitle"));
    title_->setWordWrap(true);
    title_->setMargin(3);
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // never widens the pane
    title_->hide();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tree_, 1);
    column->addWidget(title_);
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) { showTitleOf(current); });
    tree_->installEventFilter(this);
}

bool ProjectPane::eventFilter(QObject* watched, QEvent* event) {
    // The tree is what the window hides and shows.
    if (watched == tree_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        setVisible(event->type() == QEvent::ShowToParent);
    return QWidget::eventFilter(watched, event);
}

void ProjectPane::showTitleOf(const QTreeWidgetItem* current) {
    // A project's title; the root and no node show nothing.
    const bool project = current && current->parent();
    title_->setText(project ? current->text(0) : QString());
    title_->setVisible(project);
}
