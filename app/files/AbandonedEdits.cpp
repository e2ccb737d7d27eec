#include "app/files/AbandonedEdits.h"

#include "app/files/FileNames.h"
#include "app/files/StartNotices.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/FileFailure.h"
#include "platform/word/editing/EditingCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace AbandonedEdits {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

std::function<void(Step, const QString&)>& stepWatch() {
    static std::function<void(Step, const QString&)> watch;
    return watch;
}

void reached(Step step, const QString& target) {
    if (stepWatch())
        stepWatch()(step, target);
}

// How a keep tells what it does with a file: where it is about to go before it moves, what
// holds after.
class Telling {
public:
    virtual ~Telling() = default;
    // The file is about to be moved to target; line is what is said of it there. Throws
    // AppError when that cannot be recorded: the file does not move then.
    virtual void beforeMove(const QString& target, const QString& line) = 0;
    // The move told last went through, or did not happen.
    virtual void moved() = 0;
    virtual void notMoved() = 0;
    // The file stays where it is; line is what is said of it ("" for nothing).
    virtual void stays(const QString& file, const QString& line) = 0;
};

// Tells by lines of a box shown at once.
class TellingByLines : public Telling {
public:
    explicit TellingByLines(QStringList& lines) : lines_(lines) {}
    void beforeMove(const QString&, const QString& line) override { line_ = line; }
    void moved() override { lines_ << line_; }
    void notMoved() override {}
    void stays(const QString&, const QString& line) override {
        if (!line.isEmpty())
            lines_ << line;
    }

private:
    QStringList& lines_;
    QString line_;
};

// The start's box, around its lines.
const StartNotice kFrame{
    {},
    {},
    u("上次在文字处理程序中编辑文档时，本程序没有正常结束（编辑窗口没有用“保存修改”或“放弃修改”关闭，"
      "例如程序被强行关闭、出错或断电）；文字处理程序现在也不再打开这些文件（它是自己关闭的还是也被结束了，"
      "本程序无从知道）。在文字处理程序中保存的修改没有写回文档，程序把它们保留为：\n"),
    u("\n\n请打开核对。要把其中的内容写回文档：\n"
      "1. 用“打开”打开文档（单位用户再在项目树中选中该项目）；\n"
      "2. 在该页面点击“编辑文档”，再点击“进入编辑状态”；\n"
      "3. 在文字处理程序中另外打开上面保留的文件，全选并复制其内容，粘贴到正在编辑的文档中替换原来的内容，"
      "按原来的格式保存后关闭；\n"
      "4. 点击“保存修改”，再保存文档。"),
};

// Tells by notices the start records before each move, for a box shown once the window is there.
class TellingByNotices : public Telling {
public:
    TellingByNotices(StartNotices& notices, QString from) : notices_(notices), from_(std::move(from)) {}
    void beforeMove(const QString& target, const QString& line) override {
        notMoved();  // a name taken meanwhile: the next is tried
        move_ = notices_.beforeMove(notice(target, line), from_);
    }
    void moved() override {
        notices_.moved(move_);
        move_ = 0;
    }
    void notMoved() override {
        if (move_)
            notices_.notMoved(move_);
        move_ = 0;
    }
    void stays(const QString& file, const QString& line) override {
        if (!line.isEmpty())
            notices_.add(notice(file, line));
    }

private:
    static StartNotice notice(const QString& file, const QString& line) { return {file, line, kFrame.opening, kFrame.closing}; }

    StartNotices& notices_;
    const QString from_;
    int move_ = 0;
};

// True for a file the word processor saved beside the edit's copy, in another format or under
// another name.
bool besideTheCopy(const word::AbandonedEdit& edit) {
    return !edit.copyName.isEmpty() && QFileInfo(edit.copy).fileName() != edit.copyName;
}

// The kept file's name before its mark: the document's name (in an institution's list, the
// applicant's) and what was edited, as far as the edit's folder tells them; a file saved under
// another name than the copy's keeps that name too.
QString stemOf(const word::AbandonedEdit& edit) {
    const QString base = QFileInfo(edit.copy).completeBaseName();
    QString what = edit.origin.what.isEmpty() ? base : edit.origin.what;
    if (besideTheCopy(edit) && !edit.origin.what.isEmpty() && base != QFileInfo(edit.copyName).completeBaseName())
        what += u("—") + base;
    const QString document =
        edit.origin.owner.isEmpty() ? QFileInfo(edit.origin.document).completeBaseName() : edit.origin.owner;
    return document.isEmpty() ? what : document + u("—") + what;
}

// What the kept file is, for the box.
QString whatOf(const word::AbandonedEdit& edit) {
    const QString what = edit.origin.what.isEmpty() ? u("文档") : edit.origin.what;
    const QString of = edit.origin.document.isEmpty() ? u("还没有保存的文档的%1").arg(what)
                       : edit.origin.project.isEmpty()
                           ? u("文档“%1”的%2").arg(shown(edit.origin.document), what)
                           : u("单位文档“%1”中项目“%2”的%3").arg(shown(edit.origin.document), edit.origin.project, what);
    return besideTheCopy(edit) ? of + u("，在文字处理程序中以另一格式或名称保存为“%1”").arg(QFileInfo(edit.copy).fileName())
                               : of;
}

// A folder the file may be kept in, and how the box names it.
struct Place {
    QString folder;
    QString name;
};

// Moves the copy into place under a free name of its own, telling of it first; the path kept,
// or "" with why it was not. Throws AppError, nothing moved, when the telling cannot record it.
FileNames::Moved keepIn(const word::AbandonedEdit& edit, const Place& place, Telling& telling,
                        const std::function<QString(const QString& kept)>& lineOf) {
    if (!QFileInfo(place.folder).isDir())
        return {{}, FileFailure::writeReasonAt(QDir(place.folder).filePath(stemOf(edit)))};
    const QString suffix = QFileInfo(edit.copy).suffix();
    const FileNames::Moved moved = FileNames::moveUnderFreeName(
        edit.copy, place.folder, stemOf(edit),
        [](int n) { return n == 1 ? u("（编辑后未写回的副本）") : u("（编辑后未写回的副本%1）").arg(n); },
        suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix,
        [&](const QString& target) {
            telling.beforeMove(target, lineOf(target));
            reached(Step::BeforeMove, target);
        });
    if (moved.path.isEmpty()) {
        telling.notMoved();
        return moved;
    }
    reached(Step::Moved, moved.path);
    telling.moved();
    return moved;
}

bool keepTelling(const word::AbandonedEdit& edit, Telling& telling) {
    const QFileInfo document(edit.origin.document);
    const bool documentThere = !edit.origin.document.isEmpty() && document.isFile();
    // Each place once: the file dialogs may start in the document's folder.
    QList<Place> places;
    if (documentThere)
        places.append({document.absolutePath(), u("文档所在的文件夹")});
    const QString start = Dialogs::startFolder();
    if (!documentThere || QDir::cleanPath(QFileInfo(start).absoluteFilePath()) != QDir::cleanPath(document.absolutePath()))
        places.append({start, u("文件对话框起始的文件夹“%1”").arg(shown(start))});
    // Why it is not beside its document, then why not in each place tried.
    QStringList why;
    if (!edit.origin.document.isEmpty() && !documentThere)
        why << u("文档已经不在原处");
    bool tried = false;
    for (const Place& place : places) {
        const auto lineOf = [&](const QString& kept) {
            const QString said = why.isEmpty() ? QString() : u("；") + why.join(u("；")) + u("，所以放在这里");
            return u("“%1”（%2%3）").arg(shown(kept), whatOf(edit), said);
        };
        FileNames::Moved moved;
        bool recorded = true;
        try {
            moved = keepIn(edit, place, telling, lineOf);
        } catch (const AppError& e) {
            // Nothing moves that the start could not record it tells, for a start killed after
            // the move would leave the file told by nobody; no other place fares better.
            moved.reason = u("移动前程序要先记下它的新位置（以免移动后程序被中断时没有人告诉您它在哪里），但") + e.message();
            recorded = false;
        }
        if (!moved.path.isEmpty())
            return true;
        why << (tried ? u("也没能放到%1中：%2") : u("没能放到%1中：%2")).arg(place.name, moved.reason);
        tried = true;
        if (!recorded)
            break;
    }
    telling.stays(edit.copy, edit.toldBefore ? QString()
                                             : u("“%1”（%2；%3；所以它仍留在原处：请把它复制到别处）")
                                                   .arg(shown(edit.copy), whatOf(edit), why.join(u("；"))));
    return false;
}

}  // namespace

bool keep(const word::AbandonedEdit& edit, QStringList& lines) {
    TellingByLines telling(lines);
    return keepTelling(edit, telling);
}

void keepAtStart(StartNotices& notices) {
    word::EditingCopy::sweepAbandoned([&](const word::AbandonedEdit& edit) {
        // A start killed between the file's new name and its source's removal: the notice stands.
        if (notices.completeInterruptedMove(edit.copy))
            return true;
        TellingByNotices telling(notices, edit.copy);
        return keepTelling(edit, telling);
    });
}

void setStepWatchForTests(std::function<void(Step step, const QString& target)> watch) { stepWatch() = std::move(watch); }

}  // namespace AbandonedEdits
