#include "app/OutputCommands.h"

#include "app/CompanionEditing.h"
#include "app/WaitCursor.h"
#include "app/Workspace.h"
#include "app/files/DocumentFiles.h"
#include "app/files/FileNames.h"
#include "app/files/ReportCopies.h"
#include "app/files/WorkFolders.h"
#include "output/export/WordExport.h"
#include "pages/DocumentPage.h"
#include "pages/PageControls.h"
#include "platform/Dialogs.h"
#include "platform/FileFailure.h"
#include "platform/FileMove.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The name the Word file dialog proposes: the applicant, "-" and the kind's word.
struct WordFileProposal {
    DocKind kind;
    const char* applicant;
    const char* word;
};

const WordFileProposal kProposals[] = {
    {DocKind::Apply, "EDapplyer", "申请书"},
    {DocKind::Task, "EDapplyer0", "任务书"},
    {DocKind::MidCheck, "EDMidApplyer", "年度执行情况"},
    {DocKind::CheckApply, "EDfinaapplyer", "结题申请表"},
    {DocKind::FinishReporting, "EDfinapplyer1", "结题报告"},
};

QString proposedWordName(DocKind kind, const QWidget& page) {
    for (const WordFileProposal& p : kProposals)
        if (p.kind == kind)
            return FileNames::sanitized(
                DocumentFiles::controlText(&page, QString::fromLatin1(p.applicant)) + QLatin1Char('-') +
                QString::fromUtf8(p.word));
    return {};
}

}  // namespace

void OutputCommands::checkData() {
    DocumentPage* page = workspace_.page(workspace_.state().curDocType);
    if (!page)
        return;
    // A pass is reported only when the kind's rules ran.
    if (!page->hasValidityRules()) {
        Dialogs::inform(page->caption() + QStringLiteral("的数据合法性检查尚未完成。"), QStringLiteral("检查"),
                        Dialogs::IconWarning);
        return;
    }
    if (page->passesChecks())
        Dialogs::get().message(QStringLiteral("数据合法性检查通过。"), QStringLiteral("检查"), Dialogs::Ok);
}

QString OutputCommands::companionFile() const {
    const DocumentState& state = workspace_.state();
    if (!FileNames::isBareFileName(state.attachFileName))
        return {};
    // An applicant's document: its working copy, which the open takes from beside the XML
    // (wherever that stands in the document file) and the save packs.
    if (state.isPersonal())
        return WorkFolders::workingCopy(workspace_.paths(), WorkFolders::Companion::ApplyAttachment, state.attachFileName);
    // The project an institution's list shows: its file in the list's work folder.
    if (state.workXmlPath.isEmpty())
        return {};
    return QFileInfo(state.workXmlPath).dir().filePath(state.attachFileName);
}

void OutputCommands::exportWord() {
    DocumentState& state = workspace_.state();
    if (DocumentPage* page = workspace_.page(state.curDocType); page && !page->checkBuilt())
        return;
    if (state.curFileName.isEmpty() || state.docModified) {
        Dialogs::get().message(QStringLiteral("该文档尚未保存，请先保存！"), QStringLiteral("提示"),
                               Dialogs::Ok | Dialogs::IconWarning);
        return;
    }
    DocumentPage* page = workspace_.page(state.curDocType);
    if (!page || !page->passesChecks())
        return;
    const PageControls values(*page);
    const DocKind kind = state.curDocType;
    // The template is settled before the user is asked for a name.
    const wordexport::ExportKind& what =
        wordexport::exportFor(kind, kind == DocKind::Apply ? values.text(QStringLiteral("EDkind")) : QString());
    const QString templateDir = workspace_.paths().templateDir();
    wordexport::templatePath(what, templateDir);
    // Records the form has no place for are named before anything is asked or written; the
    // safe answer stops the export.
    if (const QStringList unplaced = wordexport::recordsWithoutPlace(what, values); !unplaced.isEmpty() &&
        Dialogs::get().message(QStringLiteral("以下记录在表格中没有位置，不能打印在其中：\n") + unplaced.join(QLatin1Char('\n')) +
                                   QStringLiteral("\n\n不在其中打印这些记录，继续导出吗？选“否”不导出。"),
                               QStringLiteral("提示"), Dialogs::YesNo | Dialogs::IconQuestion | Dialogs::DefaultButton2) !=
            Dialogs::IdYes)
        return;

    QString target = Dialogs::get().saveFileName(QStringLiteral("保存DOC文档"), proposedWordName(kind, *page),
                                                 QStringLiteral("Word 文档 (*.docx)"));
    if (target.trimmed().isEmpty())
        return;
    if (!target.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        target += QStringLiteral(".docx");
    if (WorkFolders::refuseTarget(workspace_.paths(), target))
        return;
    if (QFileInfo::exists(target) &&
        Dialogs::get().message(QStringLiteral("该文档已经存在，是否覆盖？"), QStringLiteral("提示"),
                               Dialogs::YesNo | Dialogs::IconQuestion) != Dialogs::IdYes)
        return;
    // The completion report's technical and work reports go beside it, asked before they
    // replace anything.
    QList<ReportCopies::Copy> copies;
    if (kind == DocKind::FinishReporting) {
        copies = ReportCopies::besideWordFile(workspace_.paths(), state, values.text(QStringLiteral("EDfinapplyer1")), target);
        const QStringList existing = ReportCopies::existingTargets(copies, target);
        if (!existing.isEmpty() &&
            !Dialogs::askYesNo(QStringLiteral("以下文件已经存在，是否覆盖？\n") + existing.join(QLatin1Char('\n'))))
            return;
    }
    state.wordFileName = target;
    // The file there stays until the new one is complete: the export writes over it at its end.
    QStringList failedCopies;
    {
        const WaitCursor wait;
        wordexport::exportDocument(what, templateDir, values, {companionFile(), state.isUnit()}, target);
        for (const ReportCopies::Copy& copy : copies)
            if (const QString failure = ReportCopies::copyChecked(copy, target); !failure.isEmpty())
                failedCopies << failure;
    }
    if (!failedCopies.isEmpty()) {
        Dialogs::get().message(QStringLiteral("文档已经成功导出，但是：\n") + failedCopies.join(QLatin1Char('\n')),
                               QStringLiteral("提示"), Dialogs::Ok | Dialogs::IconWarning);
        return;
    }
    Dialogs::get().message(QStringLiteral("文档已经成功导出！"), QStringLiteral("提示"),
                           Dialogs::Ok | Dialogs::IconInformation);
}

void OutputCommands::downloadBudgetBook() {
    QString target = Dialogs::get().saveFileName(QStringLiteral("下载资料"), QStringLiteral("Velmora市科技计划项目资金预算书"),
                                                 QStringLiteral("wordfile (*.docx)"));
    if (target.isEmpty())
        return;
    if (!target.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        target += QStringLiteral(".docx");
    if (WorkFolders::refuseTarget(workspace_.paths(), target))
        return;
    const QString blank = workspace_.paths().templateFile(QStringLiteral("plan.docx"));
    // Never over a file: one that is there stays untouched.
    const FileMove::Result copied = FileMove::copyNew(blank, target);
    if (copied.done()) {
        // The user's own copy, to fill in, whatever the permissions of the installed blank.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        Dialogs::inform(QStringLiteral("下载完毕！"));
    } else if (QFileInfo::exists(target))
        Dialogs::inform(QStringLiteral("您所选择的保存路径下存在同名文件，下载失败！"));
    else if (!QFileInfo(blank).isFile())
        Dialogs::inform(FileFailure::notFound(QStringLiteral("经费预算书"), blank) + QStringLiteral("，下载失败！"));
    else
        Dialogs::inform(QStringLiteral("无法写入“%1”：%2，下载失败！").arg(QDir::toNativeSeparators(target), copied.reason));
}

QString OutputCommands::budgetBookFile() const {
    const DocumentState& state = workspace_.state();
    if (!state.isUnit())
        return wordexport::budgetBookFile(workspace_.paths(), false, {});
    // The institution's budget book belongs to the project shown, named by its plan file.
    if (workspace_.selected() < 0) {
        Dialogs::inform(QStringLiteral("请先在项目列表中选择一个项目！"), QStringLiteral("提示"),
                        Dialogs::Ok | Dialogs::IconWarning);
        return {};
    }
    if (!FileNames::isBareFileName(state.planStr)) {
        Dialogs::inform(QStringLiteral("该项目没有预算书文件，无法生成预算书。"), QStringLiteral("提示"),
                        Dialogs::Ok | Dialogs::IconWarning);
        return {};
    }
    return wordexport::budgetBookFile(workspace_.paths(), true, state.planStr);
}

void OutputCommands::exportBudgetBook() {
    const QString target = budgetBookFile();
    if (target.isEmpty())
        return;
    // A budget book there may hold the applicant's additions.
    if (QFileInfo::exists(target) &&
        !Dialogs::askYesNo(QStringLiteral("预算书“%1”已经存在，是否覆盖？").arg(QFileInfo(target).fileName())))
        return;
    const wordexport::ExportKind& book = wordexport::budgetBook();
    const QString templateDir = workspace_.paths().templateDir();
    wordexport::templatePath(book, templateDir);
    QDir().mkpath(QFileInfo(target).absolutePath());
    {
        const WaitCursor wait;
        const PageControls values(*workspace_.page(DocKind::Apply));
        wordexport::exportDocument(book, templateDir, values, {companionFile(), workspace_.state().isUnit()}, target);
    }
    if (workspace_.state().isUnit()) {
        // The project's plan file in the list: it goes into the list's file at its next save.
        workspace_.setModified(true);
        Dialogs::get().message(QStringLiteral("预算表已经成功导出到“%1”，请补充完整！保存单位文档时它将一并保存。")
                                   .arg(QDir::toNativeSeparators(target)),
                               QStringLiteral("提示"), Dialogs::Ok | Dialogs::IconInformation);
    } else {
        Dialogs::get().message(QStringLiteral("预算表已经成功导出，请补充完整！"), QStringLiteral("提示"),
                               Dialogs::Ok | Dialogs::IconInformation);
    }
    // An institution's project packs its book with the list (marked modified above); an
    // applicant's book is a working file of its own, which no save packs.
    CompanionEditing::editWorkingFile(parent_, target, CompanionEditing::originOf(workspace_, QStringLiteral("经费预算书")));
}
