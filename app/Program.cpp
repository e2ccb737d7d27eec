#include "app/Program.h"

#include "app/DocumentRecorder.h"
#include "app/FocusShown.h"
#include "app/MainWindow.h"
#include "app/RecoveryOffer.h"
#include "app/StartForm.h"
#include "app/StartPlace.h"
#include "app/Workspace.h"
#include "app/files/AbandonedEdits.h"
#include "app/files/SaveLeftovers.h"
#include "app/files/StartNotices.h"
#include "platform/FileSizeLimit.h"
#include "platform/Paths.h"
#include "platform/ProgramTitle.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Program {

void setupApplication(QApplication& app) {
    // Before anything is written: a write past the system's limit on file sizes is an error
    // the program tells, not its end.
    FileSizeLimit::failWritesInsteadOfEnding();
#ifdef __GLIBC__
    // An open of a large list builds the new document beside the one shown, in buffers of tens
    // of megabytes. Memory the program has used once stays with it for the next open instead
    // of going back to the system: fresh pages cost more than the work done in them.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora科委系统"));
    QCoreApplication::setApplicationName(QStringLiteral("Sorvane"));
    FocusShown::install();  // the Fusion style, with its focus marks
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(&app);
    // Beside the program first (a deployed copy), then Qt's own translations folder.
    const QStringList folders = {QApplication::applicationDirPath() + QStringLiteral("/translations"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
            QApplication::installTranslator(translator);
            break;
        }
    }
}

std::unique_ptr<MainWindow> startMainWindow(const Paths& paths) {
    // Its sweeps move the clerk's files: past a limit on file sizes, a copy fails and is told
    // (set again here for a start that did not come through setupApplication).
    FileSizeLimit::failWritesInsteadOfEnding();
    {
        StartForm form;
        form.setWindowTitle(programTitle());  // where the platform names the running program
        if (form.exec() != QDialog::Accepted)
            return nullptr;
    }
    // Once the clerk has chosen to go on, so that what the sweeps keep is told by the main
    // window (a box before the start form would stand alone on the screen and take the key
    // meant for the form), and a start left at its form keeps nothing untold.
    // No save of this instance runs yet (one instance per work base); an instance of another
    // work base may be saving into the folder the dialogs start in, and its temporary stays.
    // What an earlier start did not get to tell comes first.
    // Each file a sweep moves is recorded before it moves, so that a kill at any moment leaves
    // its notice.
    auto notices = std::make_unique<StartNotices>(paths);
    // And what a start working in the other folder left there (the work base moves between the
    // program folder and the per-user one as the program folder takes files).
    for (const QString& other : {paths.programDir, Paths::perUserFolder()})
        if (!other.isEmpty())
            notices->takeOverFrom(other);
    SaveLeftovers::sweepAtStart(paths, *notices);
    // The edits whose program was killed: those a word processor still holds stay, and an edit
    // nobody wrote back is kept where the clerk finds it.
    AbandonedEdits::keepAtStart(*notices);
    // Record dialogs are made by the report pages for each add or change, so the start
    // creates none of them in advance. What is open lives as long as its window.
    auto* workspace = new Workspace(paths);
    auto window = std::make_unique<MainWindow>(*workspace);
    workspace->setParent(window.get());
    // Unsaved work is recorded as it goes, and what an unclean end left is offered back once the
    // start has told what its sweeps kept.
    auto* recorder = new DocumentRecorder(*workspace, workspace);
    QObject::connect(window.get(), &MainWindow::startTold, recorder,
                     [workspace, recorder] { RecoveryOffer::offerAtStart(*workspace, *recorder); });
    window->tellOnceShown(std::move(notices));
    return window;
}

int run(const Paths& paths) {
    StartPlace place = takeStartPlace(paths);
    switch (place.verdict) {
    case StartPlace::Verdict::AnotherRuns:
        return 0;
    case StartPlace::Verdict::Nowhere:
        Dialogs::inform(place.notice, QStringLiteral("错误"), Dialogs::Ok | Dialogs::IconError);
        return 1;
    case StartPlace::Verdict::Go:
        break;
    }
    std::unique_ptr<MainWindow> window = startMainWindow(place.paths);
    if (!window)
        return 0;
    window->show();
    // Where the program works instead, over its window once shown, as the start's other words.
    if (!place.notice.isEmpty())
        QTimer::singleShot(0, window.get(), [notice = place.notice] {
            Dialogs::inform(notice, QStringLiteral("提示"), Dialogs::Ok | Dialogs::IconWarning);
        });
    const int code = QApplication::exec();
    window.reset();
    return code;  // the lock goes with the place, after the window
}

}  // namespace Program
