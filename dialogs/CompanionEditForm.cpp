#include "dialogs/CompanionEditForm.h"

#include "dialogs/ProgressBox.h"
#include "pages/fields/ButtonEnter.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/OffThread.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/editing/DocumentText.h"
#include "platform/word/editing/SavedElsewhere.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kCaption = QStringLiteral("编辑文档");

// A word processor writes a file in several steps: the text is read once they have stopped.
constexpr int kQuietMs = 300;

struct WaitCursor {
    explicit WaitCursor(Qt::CursorShape shape = Qt::WaitCursor) { QGuiApplication::setOverrideCursor(shape); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// How many files a box lists by name: it stays readable however many there are.
constexpr qsizetype kFilesListed = 5;

// Files as a box lists them, one a line, the first few of them and how many more.
QString listed(const QStringList& files) {
    QStringList lines;
    for (const QString& file : files.mid(0, kFilesListed))
        lines << QStringLiteral("“%1”").arg(QDir::toNativeSeparators(file));
    if (files.size() > kFilesListed)
        lines << QStringLiteral("……以及另外 %1 个文件").arg(files.size() - kFilesListed);
    return lines.join(u'\n');
}

// Folders as a box names them: all of them ("和"), or one of them ("或") as a place to save in.
QString named(const QStringList& folders, const QString& joined = QStringLiteral("和")) {
    QStringList names;
    for (const QString& folder : folders)
        names << QStringLiteral("“%1”").arg(QDir::toNativeSeparators(folder));
    return names.join(joined);
}

// The folders a "Save As" may have gone to, as a box names them.
QString foldersLookedIn() {
    const QStringList folders = word::SavedElsewhere::folders();
    return folders.isEmpty() ? QStringLiteral("主文件夹") : named(folders);
}

// Where a box asks the clerk to save the edit: the folders looked in that take a file, else the
// copy's own, where a file saved is found as well.
QString foldersToSaveIn(const QString& copy) {
    const QStringList folders = word::SavedElsewhere::foldersTakingFiles();
    return folders.isEmpty() ? QStringLiteral("副本所在的文件夹") + named({QFileInfo(copy).absolutePath()})
                             : named(folders, QStringLiteral("或"));
}

// What tells one saved state of a file from the next.
QString stampOf(const QString& path) {
    const QFileInfo info(path);
    return QString::number(info.size()) + QLatin1Char('@') + QString::number(info.lastModified().toMSecsSinceEpoch());
}

}  // namespace

CompanionEditForm::CompanionEditForm(const QString& file, EditorLauncher openInEditor, QWidget* parent,
                                     word::EditOrigin origin, FileKeeper keepFile)
    : QDialog(parent),
      copy_(file, std::move(origin)),
      openInEditor_(std::move(openInEditor)),
      keepFile_(std::move(keepFile)) {
    setObjectName(QStringLiteral("feditdocument"));
    setWindowTitle(kCaption);
    setMinimumSize(130, 50);
    setMaximumSize(1032, 746);
    resize(1032, 724);
    buildControls();
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(kQuietMs);
    connect(settle_, &QTimer::timeout, this, &CompanionEditForm::showText);
    showText();
}

CompanionEditForm::~CompanionEditForm() = default;

void CompanionEditForm::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* toolBar = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        void (CompanionEditForm::*handler)();
    } buttons[] = {
        {"suiButton3", "进入编辑状态", &CompanionEditForm::enterEditing},
        {"suiButton1", "保存修改", &CompanionEditForm::saveChanges},
        {"suiButton4", "放弃修改", &CompanionEditForm::discardChanges},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoDefault(false);  // Enter elsewhere in the form presses nothing
        fields::pressOnEnter(button);   // Enter on the button presses it
        // A button pressed while the word processor's start is watched waits for its outcome.
        connect(button, &QPushButton::clicked, this, [this, handler = b.handler] {
            if (!busy_)
                (this->*handler)();
        });
        toolBar->addWidget(button);
    }
    toolBar->addStretch(1);
    layout->addLayout(toolBar);

    hint_ = new QLabel(QStringLiteral("点击“进入编辑状态”，在文字处理程序中编辑文档。"), this);
    hint_->setObjectName(QStringLiteral("LabelHint"));
    hint_->setWordWrap(true);
    layout->addWidget(hint_);

    // Stands where the embedded word processor stood: the document's text, read-only.
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("OleContainer1"));
    text_->setReadOnly(true);
    layout->addWidget(text_, 1);

    wordFile_ = new QLabel(copy_.original(), this);
    wordFile_->setObjectName(QStringLiteral("LabelWordFile"));
    wordFile_->hide();
}

void CompanionEditForm::enterEditing() {
    const bool fresh = !copy_.exists();
    if (fresh) {
        try {
            copy_.make();
        } catch (const AppError& e) {
            Dialogs::inform(e.message(), kCaption, Dialogs::Ok | Dialogs::IconError);
            return;
        }
        shownStamp_ = stampOf(copy_.path());  // the copy holds the text shown
        watchCopy();  // before the word processor starts, so that none of its saves is missed
    }
    const QString before = hint_->text();
    busy_ = true;
    EditorStart started = EditorStart::Showing;
    try {
        const WaitCursor busy(Qt::BusyCursor);  // the form answers while the start is watched
        hint_->setText(QStringLiteral("正在启动文字处理程序……"));
        started = openInEditor_(copy_.path());
    } catch (const AppError& e) {
        busy_ = false;
        hint_->setText(before);
        // Nothing was opened: a copy made for this start goes, one holding edits stays.
        if (fresh)
            dropCopy();
        Dialogs::inform(e.message(), kCaption, Dialogs::Ok | Dialogs::IconWarning);
        return;
    }
    busy_ = false;
    // The copy stays either way: a word processor already running may show it.
    const QString opened =
        started == EditorStart::Showing
            ? QStringLiteral("文档的副本已在文字处理程序中打开。")
            : QStringLiteral("文字处理程序启动后立即结束了，没有报错：它可能把文档的副本交给了已经在运行的文字处理程序，"
                             "副本会在那个程序的窗口中打开。\n"
                             "如果没有窗口显示这个副本（“%1”）：请看看文字处理程序的窗口是否最小化了或在另一个桌面上；"
                             "是否有不显示窗口的文字处理程序还在后台运行（请结束它，再点击“进入编辑状态”）。\n")
                  .arg(QDir::toNativeSeparators(copy_.path()));
    hint_->setText(opened + QStringLiteral("在那里保存后，这里显示保存的文字；"
                                           "点击“保存修改”把修改写回文档，点击“放弃修改”不保留修改。"
                                           "写回或放弃之前，请先在文字处理程序中保存并关闭文档。"));
}

void CompanionEditForm::watchCopy() {
    watcher_ = new QFileSystemWatcher(this);
    // The folder too: a word processor may save by renaming a new file over the copy.
    watcher_->addPaths({QFileInfo(copy_.path()).absolutePath(), copy_.path()});
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &CompanionEditForm::copyChanged);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &CompanionEditForm::copyChanged);
}

void CompanionEditForm::copyChanged() {
    if (!copy_.exists() || !watcher_)
        return;
    if (!watcher_->files().contains(copy_.path()) && QFileInfo::exists(copy_.path()))
        watcher_->addPath(copy_.path());
    settle_->start();
}

void CompanionEditForm::showText() {
    const QString source = copy_.exists() ? copy_.path() : copy_.original();
    const QString stamp = stampOf(source);
    if (stamp == shownStamp_)
        return;  // a lock file or another file of the folder changed
    const WaitCursor wait;
    QString text;
    try {
        text = word::documentText(source);
    } catch (const AppError& e) {
        // A copy that does not read yet is being written: its next save brings the text.
        if (!shownStamp_.isEmpty())
            return;
        text = e.message();
    }
    shownStamp_ = stamp;
    const int scrolled = text_->verticalScrollBar()->value();
    text_->setPlainText(text);
    text_->verticalScrollBar()->setValue(scrolled);
}

void CompanionEditForm::saveAndClose(const Saved& saved) {
    // A copy nobody changed has nothing to write back but what the clerk takes in its place. So
    // is one the word processor saved with its text as it was made while the edit went into
    // files of its own: a clerk closing the copy there after a Save As, as a box says, may save
    // it first; the file saved from it is offered, the copy chosen only on purpose.
    QString taken;
    const bool savedApart = !saved.elsewhere.isEmpty() ||
                            std::any_of(saved.beside.begin(), saved.beside.end(), word::SavedElsewhere::isDocument);
    const bool textKept = copy_.isChanged() && savedApart && copy_.holdsItsFirstText();
    if ((!copy_.isChanged() || textKept) && (taken = offerSavedFile(saved)).isEmpty())
        return;
    // What lies beside the copy first: written back or not, it is the clerk's.
    if (!keepOtherFiles(saved, taken)) {
        if (const QString left = putBackTaken(taken); !left.isEmpty())
            Dialogs::inform(left, kCaption, Dialogs::Ok | Dialogs::IconWarning);
        return;
    }
    try {
        const WaitCursor wait;
        if (copy_.writeBack())
            saved_ = true;
    } catch (const AppError& e) {
        // The form stays open with the copy, as the clerk left it.
        const QString left = putBackTaken(taken);
        Dialogs::inform(taken.isEmpty() ? e.message()
                                        : QStringLiteral("“%1”没有写回文档：%2\n文档没有改动，%3编辑窗口保持打开。")
                                              .arg(QDir::toNativeSeparators(taken), e.message(),
                                                   left.isEmpty() ? QStringLiteral("副本也没有改动，") : left),
                        kCaption, Dialogs::Ok | Dialogs::IconWarning);
        return;
    }
    dropCopy();
    accept();
}

QString CompanionEditForm::putBackTaken(const QString& taken) {
    if (taken.isEmpty())
        return {};
    try {
        copy_.untake();
        return {};
    } catch (const AppError& e) {
        return QStringLiteral("副本没能恢复原样（%1），其中是“%2”的内容；").arg(e.message(), QDir::toNativeSeparators(taken));
    }
}

CompanionEditForm::Saved CompanionEditForm::findSaved() {
    if (!copy_.exists())
        return {};
    Saved saved{copy_.otherFiles(), {}};
    // A home of many files takes a while to read: the form answers meanwhile, its buttons wait.
    busy_ = true;
    const WaitCursor wait(Qt::BusyCursor);
    saved.elsewhere = offThread([since = copy_.madeAt(), mark = copy_.mark()] {
        return word::SavedElsewhere::filesSince(since, mark);
    });
    busy_ = false;
    return saved;
}

bool CompanionEditForm::wordProcessorSavedAny(const Saved& saved) const {
    return copy_.exists() && (copy_.isChanged() || !saved.beside.isEmpty() || !saved.elsewhere.isEmpty());
}

QString CompanionEditForm::offerSavedFile(const Saved& saved) {
    const QFileInfo copy(copy_.path());
    const QStringList& beside = saved.beside;
    const QStringList& elsewhere = saved.elsewhere;
    // The last save is the clerk's latest text.
    QString latest;
    int documents = 0;
    for (const QString& file : beside + elsewhere) {
        if (!word::SavedElsewhere::isDocument(file))
            continue;
        ++documents;
        if (latest.isEmpty() || QFileInfo(file).lastModified() > QFileInfo(latest).lastModified())
            latest = file;
    }
    const QString lookedIn = foldersLookedIn();
    QString found;
    if (!beside.isEmpty())
        found += QStringLiteral("副本所在的文件夹中有文字处理程序保存的其他文件，修改可能在其中（以另一种格式或另一个名称保存的）：\n%1\n")
                     .arg(listed(beside));
    if (!elsewhere.isEmpty())
        found += QStringLiteral("编辑开始后，文字处理程序把副本另存到了%1中，修改可能在其中：\n%2\n")
                     .arg(lookedIn, listed(elsewhere));
    if (found.isEmpty())
        found = QStringLiteral("副本所在的文件夹中没有文字处理程序保存的其他文件，%1中也没有编辑开始后从副本另存的文件。\n")
                    .arg(lookedIn);
    const QString unchanged =
        (copy_.isChanged()
             ? QStringLiteral("文档的副本“%1”保存过，但其中的文字没有修改：修改保存在了别的文件中。\n%2\n")
             : QStringLiteral("文档的副本“%1”没有修改：文字处理程序没有按原来的格式和名称保存修改，没有可以写回文档的内容。\n%2\n"))
            .arg(QDir::toNativeSeparators(copy.absoluteFilePath()), found);
    const QString chooseTitle = QStringLiteral("选择要写回文档的文件");
    const QString chooseFilter = QStringLiteral("Word 或 ODF 文档 (*.docx *.doc *.rtf *.odt *.fodt *.docm *.dotx *.dot *.ott)");
    if (latest.isEmpty()) {
        // Steps that work with the word processor running or closed: an edit saved where the
        // program does not look is chosen in a file dialog; one not saved yet is saved where it
        // looks, and offered at the next 保存修改.
        if (Dialogs::get().message(
                unchanged +
                    QStringLiteral("要写回修改：\n"
                                   "修改已经保存在别的文件夹中或别的名称下时，点击“是”，在随后的对话框中选择那个文件，程序用它替换副本，"
                                   "写回文档（文字处理程序开着或已经关闭都可以）。\n"
                                   "修改还没有保存、文字处理程序还开着时，请在那里把修改后的文档用“另存为”以 Word 或 ODF 格式保存到%1中"
                                   "（文件名任取），再点击“保存修改”，程序会提出把它写回文档。\n"
                                   "点击“否”，什么也不写回，编辑窗口和%2都保持原样；不需要写回时，再点击“放弃修改”。")
                        .arg(foldersToSaveIn(copy_.path()),
                             beside.isEmpty() ? QStringLiteral("副本") : QStringLiteral("副本和上面的文件")),
                kCaption, Dialogs::YesNo | Dialogs::IconQuestion) != Dialogs::IdYes)
            return {};
        latest = Dialogs::get().openFileName(chooseTitle, chooseFilter);
        if (latest.isEmpty())
            return {};
        return takeInCopysPlace(latest);
    }
    const bool converted = QFileInfo(latest).suffix().compare(copy.suffix(), Qt::CaseInsensitive) != 0;
    // The offer goes to the latest save; another of them (or the copy itself, saved with a change
    // of its form alone) is chosen in a file dialog, which needs no word processor.
    const bool choice = documents > 1 || copy_.isChanged();
    const int answer = Dialogs::get().message(
        unchanged + QStringLiteral("要把其中最近保存的“%1”写回文档吗？\n"
                                   "点击“是”，程序%2用它替换副本，写回文档；%3"
                                   "不需要写回时，点击“%4”，再点击“放弃修改”。")
                        .arg(QDir::toNativeSeparators(latest),
                             converted ? QStringLiteral("用 LibreOffice 把它转换为 Word 格式（.%1），").arg(copy.suffix().toLower())
                                       : QString(),
                             choice ? QStringLiteral("修改在另一个文件中时，点击“否”，在随后的对话框中选择那个文件%1，程序用它替换副本，写回文档；"
                                                     "点击“取消”，什么也不写回，编辑窗口、副本和上面的文件都保持原样。")
                                          .arg(copy_.isChanged() ? QStringLiteral("（只修改了副本的格式时，选择副本本身）") : QString())
                                    : QStringLiteral("点击“否”，什么也不写回，编辑窗口、副本和上面的文件都保持原样。"),
                             choice ? QStringLiteral("取消") : QStringLiteral("否")),
        kCaption, (choice ? Dialogs::YesNoCancel : Dialogs::YesNo) | Dialogs::IconQuestion);
    QString chosen = answer == Dialogs::IdYes ? latest : QString();
    if (choice && answer == Dialogs::IdNo)
        chosen = Dialogs::get().openFileName(chooseTitle, chooseFilter);
    if (chosen.isEmpty())
        return {};
    return takeInCopysPlace(chosen);
}

QString CompanionEditForm::takeInCopysPlace(const QString& file) {
    const QFileInfo copy(copy_.path());
    try {
        copy_.take(file, stagedInCopysFormat(file));
    } catch (const AppError& e) {
        Dialogs::inform(e.message() +
                            QStringLiteral("\n文档和副本都没有改动，编辑窗口保持打开。也可以在文字处理程序中打开“%1”，"
                                           "用“另存为”以 Word 格式（.%2）保存到%3中（文件名任取），再点击“保存修改”。")
                                .arg(QDir::toNativeSeparators(file), copy.suffix().toLower(), foldersToSaveIn(copy_.path())),
                        kCaption, Dialogs::Ok | Dialogs::IconWarning);
        return {};
    }
    return file;
}

QByteArray CompanionEditForm::stagedInCopysFormat(const QString& file) {
    const QString format = QFileInfo(copy_.path()).suffix().toLower();
    if (QFileInfo(file).suffix().compare(format, Qt::CaseInsensitive) == 0) {
        const WaitCursor wait;
        return copy_.staged(file);
    }
    // A conversion may take a minute or two: the clerk sees it work and may stop it, and the form
    // starts nothing meanwhile.
    QByteArray staged;
    busy_ = true;
    try {
        ProgressBox::run(this, kCaption,
                         QStringLiteral("正在用 LibreOffice 把“%1”转换为 Word 格式（.%2），可能需要一两分钟……\n"
                                        "点击“停止”结束转换：文档和副本都不会改动。")
                             .arg(QDir::toNativeSeparators(file), format),
                         [&](const std::atomic<bool>& stop) {
                             staged = copy_.staged(file, &stop);
                             // Stopped as it ended: what the clerk asked for holds.
                             if (stop)
                                 throw word::LibreOffice::Stopped(
                                     QStringLiteral("“%1”没有写回文档：LibreOffice 的转换已停止").arg(QDir::toNativeSeparators(file)));
                         });
    } catch (...) {
        busy_ = false;
        throw;
    }
    busy_ = false;
    return staged;
}

bool CompanionEditForm::keepOtherFiles(const Saved& saved, const QString& taken) {
    QStringList others = saved.beside;
    QStringList elsewhere = saved.elsewhere;
    // What was taken is in the document now.
    others.removeAll(taken);
    elsewhere.removeAll(taken);
    if (others.isEmpty() && elsewhere.isEmpty())
        return true;
    QStringList said;
    bool kept = true;
    for (const QString& file : others) {
        const word::AbandonedEdit edit{file, copy_.origin(), false, QFileInfo(copy_.original()).fileName()};
        if (!keepFile_ || !keepFile_(edit, said)) {
            kept = false;
            if (!keepFile_)
                said << QStringLiteral("“%1”").arg(QDir::toNativeSeparators(file));
        }
    }
    QStringList parts;
    if (!others.isEmpty())
        parts << QStringLiteral("文字处理程序在文档的副本旁还保存了其他文件（以另一种格式或另一个名称保存的），它们没有写回文档。%1\n%2")
                     .arg(kept ? QStringLiteral("程序把它们保留为：") : QStringLiteral("它们不能全部保留，编辑窗口保持打开："),
                          said.join(u'\n'));
    if (!elsewhere.isEmpty())
        parts << QStringLiteral("编辑开始后，文字处理程序把副本另存到了%1中，这些文件没有写回文档，仍在原处：\n%2\n"
                                "要把其中的修改写回文档：点击“编辑文档”，再点击“进入编辑状态”；在文字处理程序中另外打开那个文件，"
                                "全选并复制其内容，粘贴到正在编辑的文档中替换原来的内容，按原来的格式保存后关闭；再点击“保存修改”。")
                     .arg(foldersLookedIn(), listed(elsewhere));
    Dialogs::inform(parts.join(QStringLiteral("\n\n")), kCaption,
                    Dialogs::Ok | (kept ? Dialogs::IconInformation : Dialogs::IconWarning));
    return kept;
}

bool CompanionEditForm::copyMayGo(Leaving how) {
    if (!copy_.exists() || !copy_.isHeldOpen())
        return true;
    // What the word processor saves into the copy after it went, or never saved, would be lost.
    const QString text =
        how == Leaving::Save
            ? QStringLiteral("文档的副本还在文字处理程序中打开着：现在写回，在那里还没有保存的修改、以及以后再保存的修改都不会写回文档。\n"
                             "请先在文字处理程序中保存并关闭文档，再点击“保存修改”。\n\n"
                             "如果文字处理程序已经不在运行（例如它意外退出了），点击“是”写回副本中已经保存的文字；"
                             "点击“否”回到编辑，副本保留。")
        : how == Leaving::Discard
            ? QStringLiteral("文档的副本还在文字处理程序中打开着：放弃修改会删除这个副本，而文字处理程序还在编辑它。\n"
                             "请先在文字处理程序中关闭文档，再点击“放弃修改”。\n\n"
                             "如果文字处理程序已经不在运行（例如它意外退出了），点击“是”放弃修改；点击“否”回到编辑，副本保留。")
            : QStringLiteral("文档的副本还在文字处理程序中打开着：现在关闭编辑窗口，在那里还没有保存的修改、以及以后再保存的修改都会丢失。\n"
                             "请先在文字处理程序中保存并关闭文档，再关闭编辑窗口。\n\n"
                             "如果文字处理程序已经不在运行（例如它意外退出了），点击“是”关闭编辑窗口；点击“否”回到编辑，副本保留。");
    return Dialogs::get().message(text, kCaption, Dialogs::YesNo | Dialogs::IconWarning | Dialogs::DefaultButton2) ==
           Dialogs::IdYes;
}

void CompanionEditForm::saveChanges() {
    if (!copyMayGo(Leaving::Save))
        return;
    if (copy_.exists()) {
        saveAndClose(findSaved());
        return;
    }
    accept();
}

void CompanionEditForm::dropCopy() {
    delete watcher_;
    watcher_ = nullptr;
    copy_.drop();
}

void CompanionEditForm::discardChanges() {
    if (!copyMayGo(Leaving::Discard))
        return;
    // Nothing the word processor saved is dropped by one click, wherever it went.
    const Saved saved = findSaved();
    if (wordProcessorSavedAny(saved)) {
        askToSaveAndLeave(saved);
        return;
    }
    leave(saved);
}

void CompanionEditForm::askToSaveAndLeave(const Saved& saved) {
    switch (Dialogs::askToSaveChanges()) {
    case Dialogs::IdYes: saveAndClose(saved); break;
    case Dialogs::IdNo: leave(saved); break;
    default: break;  // backed out: the form stays with its copy
    }
}

void CompanionEditForm::leave(const Saved& saved) {
    if (!keepOtherFiles(saved))
        return;
    dropCopy();
    QDialog::reject();
}

void CompanionEditForm::reject() {
    if (busy_ || !copyMayGo(Leaving::Close))
        return;  // a close during the start or a search waits for its outcome
    // Only a change has something to save: over a copy nobody changed the close closes, and
    // what the word processor saved beside the copy is kept and named, and what it saved where
    // a "Save As" may have gone is named, all the same.
    const Saved saved = findSaved();
    if (copy_.exists() && copy_.isChanged()) {
        askToSaveAndLeave(saved);
        return;
    }
    leave(saved);
}
