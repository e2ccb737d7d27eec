/*
 * Runs a piece of work on a second thread while a modal box keeps the caller's event loop alive.
 * The two threads share the stop flag, which the box sets and the work reads, and the exception
 * pointer, which is read only after the thread has been waited for.
 */
#include "dialogs/ProgressBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <exception>

ProgressBox::ProgressBox(QWidget* parent, const QString& caption, const QString& text) : QDialog(parent) {
    setObjectName(QStringLiteral("ProgressBox"));
    setWindowTitle(caption);
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(text, this);
    text_->setObjectName(QStringLiteral("LabelProgress"));
    text_->setWordWrap(true);
    layout->addWidget(text_);
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0);  // how long it takes is not known: the bar moves to and fro
    bar->setTextVisible(false);
    layout->addWidget(bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    stopButton_ = new QPushButton(QStringLiteral("停止"), this);
    stopButton_->setObjectName(QStringLiteral("ButtonStop"));
    // With auto-default on, Enter would press the focused button and stop the work by accident.
    stopButton_->setAutoDefault(false);
    buttons->addWidget(stopButton_);
    layout->addLayout(buttons);
    connect(stopButton_, &QPushButton::clicked, this, &ProgressBox::askToStop);
    setMinimumWidth(420);
}

void ProgressBox::run(QWidget* parent, const QString& caption, const QString& text, const Work& work) {
    ProgressBox box(parent, caption, text);
    std::exception_ptr error;
    // An exception that left the thread's function would end the program, so it is caught here and
    // thrown again on the caller's thread.
    QThread* thread = QThread::create([&] {
        try {
            work(box.stop_);
        } catch (...) {
            error = std::current_exception();
        }
    });
    // done() ends the box's own loop only: the box never closes before the work has ended.
    connect(thread, &QThread::finished, &box, [&box] { box.done(QDialog::Accepted); });
    thread->start();
    // Work that ended already needs no box. If it ends just after this test, the finished call
    // waits in the box's event queue and closes it as soon as exec() runs.
    if (!thread->isFinished()) {
        box.stopButton_->setFocus();
        box.exec();
    }
    // The work uses box.stop_ and error by reference, so the thread must be over before this
    // function returns.
    thread->wait();
    delete thread;
    if (error)
        std::rethrow_exception(error);
}

// QDialog's close event comes here too and is ignored while the box stays visible.
void ProgressBox::reject() { askToStop(); }

void ProgressBox::askToStop() {
    // exchange() returns the earlier value, so a second request ends here and the text is added
    // once.
    if (stop_.exchange(true))
        return;
    stopButton_->setEnabled(false);
    text_->setText(text_->text() + QStringLiteral("\n正在停止……"));
}
