#pragma once
#include <QDialog>

#include <atomic>
#include <functional>

class QLabel;
class QPushButton;

// Work the clerk may wait long for (a conversion by LibreOffice), run on a thread of its own under
// a box that shows it working: its text names what is done, a bar moves, and "停止" (Escape and
// the box's close as well) asks the work to stop. The box is modal to the window it stands over,
// so that nothing else of that window starts meanwhile, while every window repaints. It closes
// once the work has ended, stopped or not: what a stopped work leaves is its own to clean up.
class ProgressBox : public QDialog {
    Q_OBJECT
public:
    // The flag the work polls: true once the clerk asked it to stop.
    using Work = std::function<void(const std::atomic<bool>& stop)>;

    // Runs work under the box over parent and returns once it has ended; throws what it threw.
    static void run(QWidget* parent, const QString& caption, const QString& text, const Work& work);

    // Escape and the box's close: ask the work to stop; the box waits for its end.
    void reject() override;

private:
    ProgressBox(QWidget* parent, const QString& caption, const QString& text);
    void askToStop();

    std::atomic<bool> stop_ = false;
    QLabel* text_ = nullptr;
    QPushButton* stopButton_ = nullptr;
};
