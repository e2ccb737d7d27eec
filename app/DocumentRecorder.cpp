#include "app/DocumentRecorder.h"

#include "app/Workspace.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileFailure.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace

DocumentRecorder::DocumentRecorder(Workspace& workspace, QObject* parent)
    : QObject(parent),
      workspace_(workspace),
      writer_([this](quint64 ticket, const QString& failure, const QString& reason) {
          QMetaObject::invokeMethod(this, [this, ticket, failure, reason] { written(ticket, failure, reason); },
                                    Qt::QueuedConnection);
      }),
      folder_(RecoveryRecords::folderIn(workspace.paths().workBase)) {
    const QString id = GuidSource::next();
    file_ = QDir(folder_).filePath(id + QStringLiteral(".zip"));
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    longest_.setSingleShot(true);
    longest_.setInterval(kLongestWaitMs);
    connect(&pause_, &QTimer::timeout, this, &DocumentRecorder::take);
    connect(&longest_, &QTimer::timeout, this, &DocumentRecorder::take);
    connect(&workspace_, &Workspace::changed, this, &DocumentRecorder::changed);
    connect(&workspace_, &Workspace::edited, this, &DocumentRecorder::edited);
    connect(&workspace_, &Workspace::changesGivenUp, this, &DocumentRecorder::end);
    changed();
}

DocumentRecorder::~DocumentRecorder() {
    // The workspace may be going already: nothing of it is read here.
    writer_.stop();
    removeRecords();
}

bool DocumentRecorder::upToDate() const {
    const DocumentState& state = workspace_.state();
    return !state.docModified || written_ == state.changes;
}

void DocumentRecorder::changed() {
    const DocumentState& state = workspace_.state();
    if (state.docModified) {
        edited();
        return;
    }
    // The document holds what its file holds: no record, and the file as read or written now is
    // what a later change of it by someone else is told against.
    if (origin_.document != state.curFileName || stampedAt_ != state.changes) {
        origin_ = {};
        origin_.document = state.curFileName;
        RecoveryRecords::stampFile(origin_);
        stampedAt_ = state.changes;
    }
    if (taken_ > endedAt_ || !adopted_.empty() || pause_.isActive())
        end();
}

void DocumentRecorder::edited() {
    const DocumentState& state = workspace_.state();
    if (!state.docModified || state.changes == taken_)
        return;
    pause_.start();  // again with each key: the record waits for a pause in the typing
    if (!longest_.isActive())
        longest_.start();  // but not longer than this
}

void DocumentRecorder::take() {
    const DocumentState& state = workspace_.state();
    if (!state.docModified || state.changes == taken_)
        return;
    // Never while a box or a dialog holds the window: a command may be halfway.
    if (QApplication::activeModalWidget()) {
        pause_.start();
        return;
    }
    pause_.stop();
    longest_.stop();
    taken_ = state.changes;
    RecordWriter::Job job;
    job.target = file_;
    job.ticket = state.changes;
    job.written = QDateTime::currentDateTime();
    try {
        job.contents = workspace_.currentContents();
    } catch (const AppError& e) {
        written(job.ticket, e.message(), e.message());
        return;
    }
    if (job.contents.xmlName.isEmpty())
        return;  // nothing a save would write
    RecoveryRecords::Origin& origin = job.origin;
    origin = origin_;
    if (origin.document != state.curFileName) {
        origin.document = state.curFileName;
        RecoveryRecords::stampFile(origin);
    }
    origin.kind = int(state.curDocType);
    origin.isList = workspace_.status().isList();
    origin.name = !state.curFileName.isEmpty() ? QFileInfo(state.curFileName).completeBaseName()
                  : origin.isList              ? u("单位文档")
                                               : QFileInfo(job.contents.xmlName).completeBaseName();
    if (!QDir().mkpath(folder_)) {
        written(job.ticket, {}, FileFailure::writeReasonAt(file_));
        return;
    }
    if (!lock_) {
        // Held while this program lives: a start of another program never offers this record.
        auto lock = std::make_unique<SingleInstance>(QFileInfo(file_).completeBaseName(), folder_);
        const SingleInstance::Taken taken = lock->acquire();
        if (taken.held != SingleInstance::Held::ByThis) {
            written(job.ticket, {}, taken.reason.isEmpty() ? FileFailure::writeReasonAt(lock->lockFile()) : taken.reason);
            return;
        }
        lock_ = std::move(lock);
    }
    writer_.submit(std::move(job));
}

void DocumentRecorder::written(quint64 ticket, const QString& failure, const QString& reason) {
    if (ticket <= endedAt_)
        return;  // the record ended since
    if (failure.isEmpty() && reason.isEmpty()) {
        written_ = std::max(written_, ticket);
        failureTold_ = false;
        // What the records given back held, this one holds now.
        for (Adopted& record : adopted_)
            QFile::remove(record.record.path);
        adopted_.clear();
        emit recorded();
        return;
    }
    if (failureTold_)
        return;
    failureTold_ = true;
    tellFailure(u("无法在文件夹“%1”中记录未保存的修改：%2。\n工作可以照常继续；但在保存之前，如果程序意外结束（例如被强行关闭、"
                  "出错或断电），这些修改将无法恢复。请及时保存文档。")
                    .arg(QDir::toNativeSeparators(folder_), reason));
}

void DocumentRecorder::tellFailure(const QString& text) {
    // Over the window, once no box or dialog holds it.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(500, this, [this, text] { tellFailure(text); });
        return;
    }
    Dialogs::inform(text, u("提示"), Dialogs::IconWarning);
}

void DocumentRecorder::adopt(const RecoveryRecords::Found& record, std::unique_ptr<SingleInstance> lock) {
    // The document's file as that program last read or wrote it.
    origin_ = record.origin;
    stampedAt_ = workspace_.state().changes;
    adopted_.push_back({record, std::move(lock)});
    take();
}

void DocumentRecorder::end() {
    pause_.stop();
    longest_.stop();
    writer_.stop();
    endedAt_ = workspace_.state().changes;
    taken_ = written_ = endedAt_;
    removeRecords();
}

void DocumentRecorder::removeRecords() {
    QFile::remove(file_);
    for (Adopted& record : adopted_)
        QFile::remove(record.record.path);
    adopted_.clear();  // their locks go with them
}
