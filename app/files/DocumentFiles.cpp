#include "app/files/DocumentFiles.h"

#include "app/ListItems.h"
#include "app/ListKind.h"
#include "app/files/DocumentTexts.h"
#include "app/files/FileNames.h"
#include "app/files/RestorableFiles.h"
#include "app/files/SaveLeftovers.h"
#include "app/files/WorkFolders.h"
#include "model/Binding.h"
#include "model/ProgrammeCheck.h"
#include "model/ValueRules.h"
#include "model/finish/Review.h"
#include "pages/DocumentPage.h"
#include "pages/PageControls.h"
#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileFailure.h"
#include "platform/FileMove.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSet>

namespace {

using WorkFolders::Companion;

const QString kSave = QStringLiteral("保存");
const QString kOpenFailed = QStringLiteral("打开文档失败");

struct KindNames {
    DocKind kind;
    const char* rootTag;
    const char* personalPrefix;  // base name of a first save: prefix + applicant
    const char* applicantField;
    const char* unitPrefix;      // unit mode: prefix + unit + "-" + year
    const char* unitField;
    const char* unitYearField;
};

const KindNames kKinds[] = {
    {DocKind::Apply, "applySheet", "申请书-", "EDapplyer", "申请书-", "EDunit", "FMEapplydate"},
    {DocKind::Task, "tasksheet", "任务书-", "EDapplyer0", "任务书-", "EDunit0", "MEbegindate0"},
    {DocKind::MidCheck, "MidCheck", "年度执行情况-", "EDMidApplyer", nullptr, nullptr, nullptr},
    {DocKind::CheckApply, "CheckApply", "结题申请表-", "EDfinaapplyer", nullptr, nullptr, nullptr},
    {DocKind::FinishReporting, "FinishReporting", "结题报告-", "EDfinapplyer1", nullptr, nullptr, nullptr},
};

const KindNames* namesOf(DocKind kind) {
    for (const KindNames& k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

model::Element& rootRef(DocumentState& state, DocKind kind, bool isList) {
    switch (kind) {
    case DocKind::Apply: return isList ? state.curApplySheetList : state.curApplySheet;
    case DocKind::Task: return isList ? state.curTaskSheetList : state.curTaskSheet;
    case DocKind::MidCheck: return state.curMidCheck;
    case DocKind::CheckApply: return state.curCheckApply;
    default: return state.curFinishReporting;
    }
}

QString u(const char* text) { return QString::fromUtf8(text); }

// Why the open of the same kind would refuse the document about to be written, "" when it
// would not: such a document is never written. A list is judged by its first project, which
// its read-only page cannot change: the message names it and says to delete it.
QString unreopenable(DocKind kind, bool isList, const XmlDocument& doc) {
    const QString refusal = model::programmeRefusal(kind, isList, model::Element(doc.root()));
    if (refusal.isEmpty() || !isList)
        return refusal;
    const model::Element first = ListItems::itemsOf(doc.root(), listKind(kind)->itemTag).value(0);
    return u("单位文档的第一个项目“%1”的项目类别是“%2”，不是青年项目，这样保存的单位文档将无法再打开。"
             "请先用“项目处理”菜单中的“删除个人文档”删除该项目，再保存！")
        .arg(ListItems::textIn(first, "title"), ListItems::textIn(first, "kind"));
}

// The state variable that names a companion file.
QString& nameOf(DocumentState& state, Companion slot) {
    return slot == Companion::ApplyAttachment ? state.attachFileName
           : slot == Companion::TechReport    ? state.techReportFile
                                              : state.workReportFile;
}

// The companion files of a document kind with the state variables that name them.
QList<QPair<Companion, QString*>> companionsOf(DocKind kind, DocumentState& state) {
    QList<QPair<Companion, QString*>> named;
    for (Companion slot : WorkFolders::companionsOf(kind))
        named.append({slot, &nameOf(state, slot)});
    return named;
}

// The companion files a personal document names, by kind: where its XML holds the name, and
// what the messages call the file.
struct CompanionKind {
    DocKind kind;
    Companion slot;
    const char* element;
    const char* inner;  // the element inside it that holds the name, or nullptr
    const char* label;
};

const CompanionKind kCompanionKinds[] = {
    {DocKind::Apply, Companion::ApplyAttachment, "GUIDstr", nullptr, "包含第四五六项内容的word文档"},
    {DocKind::FinishReporting, Companion::TechReport, "jgstr", "jguidstr", "技术报告"},
    {DocKind::FinishReporting, Companion::WorkReport, "jgstr", "gguidstr", "工作报告"},
};

QString labelOf(Companion slot) {
    for (const CompanionKind& c : kCompanionKinds)
        if (c.slot == slot)
            return u(c.label);
    return {};
}


// The page's document stored into doc: what the page shows, to be shown again.
model::Element snapshotOf(DocumentPage& page, XmlDocument& doc) {
    doc.reset();
    const KindNames* names = namesOf(page.kind());
    if (!names)
        return {};
    model::requireRoot(doc, names->rootTag);
    const model::Element root(doc.root());
    page.storeDocument(root);
    return root;
}

}  // namespace

DocumentFiles::DocumentFiles(const Paths& paths, DocumentState& state, XmlDocument& xmlDoc, DocumentHost& host)
    : paths_(paths), state_(state), xmlDoc_(xmlDoc), host_(host) {}

QByteArray DocumentFiles::storedBytes(DocumentPage& page) {
    XmlDocument doc;
    snapshotOf(page, doc);
    return doc.toBytes();
}

QString DocumentFiles::controlText(const QWidget* page, const QString& objectName) {
    return page ? PageControls::shownText(page->findChild<QWidget*>(objectName)) : QString();
}

QString DocumentFiles::baseName(DocKind kind) const {
    const KindNames* names = namesOf(kind);
    if (!names)
        return {};
    const QWidget* page = host_.page(kind);
    if (state_.isUnit()) {
        if (!names->unitPrefix)
            return {};
        return FileNames::sanitized(u(names->unitPrefix) + controlText(page, u(names->unitField)) + QLatin1Char('-') +
                                    controlText(page, u(names->unitYearField)).left(4));
    }
    return FileNames::sanitized(u(names->personalPrefix) + controlText(page, u(names->applicantField)));
}

QString DocumentFiles::askZipFileName(const QString& proposed) const {
    QString chosen = Dialogs::get().saveFileName(kSave, proposed, FileNames::zipFilter());
    if (chosen.trimmed().isEmpty())
        return {};
    if (!chosen.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        chosen += QStringLiteral(".zip");
    return chosen;
}

model::Element DocumentFiles::buildDocument(DocKind kind) {
    xmlDoc_.reset();
    const KindNames* names = namesOf(kind);
    if (!names)
        return {};
    model::requireRoot(xmlDoc_, names->rootTag);
    model::Element root(xmlDoc_.root());
    if (DocumentPage* page = host_.page(kind))
        page->storeDocument(root);
    rootRef(state_, kind, false) = root;
    return root;
}

void DocumentFiles::tellSaveFailed(const QString& cause) {
    const QString failed = u("保存失败！");
    Dialogs::inform(cause.isEmpty() ? failed : cause + u("\n\n") + failed, kSave);
}

DocumentFiles::SaveResult DocumentFiles::failedWith(const QString& cause) {
    tellSaveFailed(cause);
    return SaveResult::Failed;
}

DocumentFiles::SaveResult DocumentFiles::saveDocumentFile(bool asNew) {
    if (DocumentPage* page = host_.page(state_.curDocType); page && !page->checkBuilt())
        return SaveResult::Stopped;
    if (state_.isUnit())
        return saveUnit(asNew);
    if (state_.isPersonal())
        return savePersonal(asNew);
    return failedWith({});  // no user mode: nothing can be written
}

void DocumentFiles::OnceSaved::complete() const {
    for (const auto& [path, bytes] : workingCopies) {
        // The edit form finds it again, whole or not at all; should it not be written, the
        // document file holds it.
        try {
            if (QDir().mkpath(QFileInfo(path).absolutePath()))
                AtomicFile::write(path, [&](const QString& temp) { FileMove::writeWhole(temp, bytes); });
        } catch (const AppError&) {
        }
    }
    for (const QString& note : notes)
        Dialogs::inform(note, kSave, Dialogs::IconWarning);
}

DocumentFiles::SaveResult DocumentFiles::savePersonal(bool asNew) {
    const DocKind kind = state_.curDocType;
    DocumentPage* page = host_.page(kind);
    if (!page || !namesOf(kind))
        return failedWith({});
    try {
        page->prepareForSave();
        if (!page->passesChecks())
            return SaveResult::Stopped;
    } catch (const AppError& e) {
        // A value the counters cannot count, or a list file they lack, stops the save before
        // the checks that would read it too, as a check does: told in its own box, which says
        // that nothing was saved.
        Dialogs::inform(e.message() + u("\n\n文档没有保存。"), kSave);
        return SaveResult::Stopped;
    }

    // Everything below changes the state only when the file was written.
    DocumentState before = state_;
    QLabel* version = kind == DocKind::Apply ? page->findChild<QLabel*>(QStringLiteral("LVersion1")) : nullptr;
    const QString versionBefore = version ? version->text() : QString();
    auto restore = [&] {
        state_ = before;
        if (version)
            version->setText(versionBefore);
    };
    auto fail = [&](const QString& cause) {
        restore();
        return failedWith(cause);
    };
    try {
        if (version && state_.docModified)
            version->setText(model::nextVersion(versionBefore));

        QString target = asNew ? QString() : state_.curFileName;
        if (target.trimmed().isEmpty()) {
            const QString base = baseName(kind);
            target = askZipFileName(base);
            if (target.isEmpty()) {
                restore();
                return SaveResult::Cancelled;
            }
            state_.workXmlFile = workFile(base + QStringLiteral(".xml"));
            if (kind == DocKind::Apply)
                state_.attachFileName = FileNames::companionName(base, state_.attachFileName);
            if (kind == DocKind::FinishReporting) {
                const QString applicant = FileNames::sanitized(controlText(page, QStringLiteral("EDfinapplyer1")));
                state_.techReportFile = FileNames::companionName(u("技术报告-") + applicant, state_.techReportFile);
                state_.workReportFile = FileNames::companionName(u("工作报告-") + applicant, state_.workReportFile);
            }
        }

        // Also a file opened there by an earlier version: its folder is emptied by the program.
        if (const QString refusal = WorkFolders::targetRefusal(paths_, target); !refusal.isEmpty())
            return fail(refusal);
        buildDocument(kind);
        if (const QString refusal = unreopenable(kind, false, xmlDoc_); !refusal.isEmpty())
            return fail(refusal);

        // The working copies of the companion files go beside the XML file under their names.
        QDir().mkpath(paths_.tempFilesDir());
        RestorableFiles written;  // the work folder as it was, unless the document file is written
        OnceSaved onceSaved;
        QStringList files{state_.workXmlFile};
        for (const auto& [slot, name] : companionsOf(kind, state_)) {
            placeWorkingCopy(slot, *name, nameOf(before, slot), written, onceSaved);
            files << workFile(*name);
        }

        written.remember(state_.workXmlFile);
        xmlDoc_.save(state_.workXmlFile);
        SaveLeftovers::sweep(QFileInfo(target).absolutePath());  // a whole one stays, under a name of its own
        // Written beside the old file, renamed over it when complete; a whole leftover the sweep
        // could not rename stays as it said.
        ZipArchive::pack(target, files, &SaveLeftovers::isWholeDocument);
        written.keep();
        state_.curFileName = target;
        renamedAtOpen_.clear();  // the file now holds each report under its own name
        onceSaved.complete();
        return SaveResult::Saved;
    } catch (const AppError& e) {
        return fail(e.message());
    }
}

DocumentFiles::Contents DocumentFiles::currentContents() {
    Contents contents;
    const DocKind kind = state_.curDocType;
    const KindNames* names = namesOf(kind);
    if (!names)
        return contents;
    const QDir work = QFileInfo(state_.workXmlPath).dir();
    const auto add = [&](const QString& name, const QString& path) {
        if (FileNames::isBareFileName(name) && QFileInfo(path).isFile())
            contents.files.append({name, path});
    };
    if (state_.isUnit()) {
        // The institution changes no page: what it holds is the document as read, or its list.
        contents.xmlBytes = xmlDoc_.toBytes();
        if (xmlDoc_.rootName().endsWith(QLatin1String("List"))) {
            contents.xmlName = QFileInfo(state_.workXmlPath).fileName();
            QSet<QString> named;
            for (const model::Element& item : ListItems::itemsOf(xmlDoc_.root(), listKind(kind)->itemTag))
                for (const QString& name : ListItems::filesNamedBy(item))
                    if (!named.contains(name)) {
                        named.insert(name);
                        add(name, work.filePath(name));
                    }
            return contents;
        }
        contents.xmlName = QFileInfo(state_.workXmlFile.isEmpty() ? state_.workXmlPath : state_.workXmlFile).fileName();
    } else {
        DocumentPage* page = host_.page(kind);
        if (!page)
            return contents;
        // A document never saved names its Word files after their working copies for as long as
        // the page is stored; its first save gives them names of their own.
        const bool saved = !state_.curFileName.isEmpty();
        QList<QPair<QString*, QString>> given;
        for (const auto& [slot, name] : companionsOf(kind, state_))
            if (name->isEmpty()) {
                given.append({name, *name});
                *name = QFileInfo(WorkFolders::workingCopy(paths_, slot)).fileName();
            }
        contents.xml.reset();
        model::requireRoot(contents.xml, names->rootTag);
        try {
            page->storeDocument(model::Element(contents.xml.root()));
        } catch (...) {
            for (const auto& [name, was] : given)
                *name = was;
            throw;
        }
        contents.xmlName = saved && !state_.workXmlFile.isEmpty() ? QFileInfo(state_.workXmlFile).fileName()
                                                                  : baseName(kind) + QStringLiteral(".xml");
        for (const auto& [slot, name] : companionsOf(kind, state_)) {
            const QString copy = WorkFolders::workingCopy(paths_, slot, *name);
            add(*name, QFileInfo(copy).isFile() ? copy : workFile(*name));
        }
        for (const auto& [name, was] : given)
            *name = was;
        return contents;
    }
    // A personal document viewed by an institution: its reports as the edit form left them.
    for (const auto& [slot, name] : companionsOf(kind, state_)) {
        const QString copy = WorkFolders::workingCopy(paths_, slot, *name);
        add(*name, QFileInfo(copy).isFile() ? copy : work.filePath(*name));
    }
    return contents;
}

QString DocumentFiles::workFile(const QString& name) const { return QDir(paths_.tempFilesDir()).filePath(name); }

void DocumentFiles::placeWorkingCopy(Companion slot, const QString& name, const QString& ownName,
                                     RestorableFiles& written, OnceSaved& onceSaved) const {
    if (!FileNames::isBareFileName(name))
        throw AppError(u("%1的文件名“%2”不是一个文件名，无法保存。").arg(labelOf(slot), name));
    const QString placed = workFile(name);
    written.remember(placed);
    const QString copy = WorkFolders::workingCopy(paths_, slot, name);
    if (!QFileInfo(copy).isFile()) {
        placeInsteadOfMissing(slot, ownName, copy, placed, onceSaved);
        return;
    }
    if (!WorkFolders::copyOver(copy, placed))
        throw AppError(FileFailure::cannotWrite(placed, FileFailure::writeReasonAt(placed)));
}

QByteArray DocumentFiles::savedInOwnFile(const QString& name) const {
    // A report renamed at the open stands in the document file under the name it shared.
    const QString inFile = renamedAtOpen_.value(name, name);
    if (state_.curFileName.isEmpty() || !FileNames::isBareFileName(inFile))
        return {};
    try {
        // Wherever it stands in the document file: beside the XML, in a folder of its own.
        for (const ZipArchive::MemberData& entry : ZipArchive::readAll(state_.curFileName))
            if (QFileInfo(entry.name).fileName() == inFile)
                return entry.data.isNull() ? QByteArray("") : entry.data;
    } catch (const AppError&) {
        // A document file that cannot be read holds nothing to take.
    }
    return {};
}

void DocumentFiles::writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        throw AppError(FileFailure::cannotWrite(path, FileFailure::writeReasonAt(path)));
}

void DocumentFiles::placeInsteadOfMissing(Companion slot, const QString& ownName, const QString& copy,
                                          const QString& placed, OnceSaved& onceSaved) const {
    const QString label = labelOf(slot);
    QString used;
    QByteArray bytes = savedInOwnFile(ownName);
    if (!bytes.isNull())
        used = u("文档“%1”中上次保存的%2").arg(QFileInfo(state_.curFileName).fileName(), label);
    // A document never saved (or whose file lacks it) starts again from the blank, as a new one does.
    const QString blank = WorkFolders::blankFile(paths_, slot);
    if (used.isEmpty() && QFileInfo(blank).suffix() == QFileInfo(placed).suffix()) {
        QFile file(blank);
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
            used = u("空白的%1“%2”").arg(label, QDir::toNativeSeparators(blank));
        }
    }
    const QString missing = u("%1的工作文件“%2”已不存在").arg(label, QDir::toNativeSeparators(copy));
    if (used.isEmpty())
        throw AppError(missing + u("，也没有可以代替它的word文档，无法保存。"));
    writeFile(placed, bytes);
    // Put back and told once the document file holds it.
    onceSaved.workingCopies.append({copy, bytes});
    onceSaved.notes << missing + u("，这次保存使用了") + used + u("。");
}

void DocumentFiles::addFileOf(const QDir& folder, const QString& name, QStringList* files) {
    const QString path = folder.filePath(name);
    if (FileNames::isBareFileName(name) && QFileInfo(path).isFile() && !files->contains(path))
        *files << path;
}

DocumentFiles::SaveResult DocumentFiles::saveUnit(bool asNew) {
    const DocKind kind = state_.curDocType;
    if (!namesOf(kind))
        return failedWith({});
    // The institution's pages are a viewer: the checks of the project shown do not stop the
    // list's save (the check command still reports them).
    QString target = asNew ? QString() : state_.curFileName;
    if (target.trimmed().isEmpty()) {
        target = askZipFileName(baseName(kind));
        if (target.isEmpty())
            return SaveResult::Cancelled;
    }
    if (const QString refusal = WorkFolders::targetRefusal(paths_, target); !refusal.isEmpty())
        return failedWith(refusal);
    try {
        RestorableFiles written;  // the work folder as it was, unless the document file is written
        OnceSaved onceSaved;
        const bool isList = xmlDoc_.rootName().endsWith(QLatin1String("List"));
        QStringList files;
        if (isList) {
            // The page only shows a project: each is written as the applicant's file held it.
            if (const QString refusal = unreopenable(kind, true, xmlDoc_); !refusal.isEmpty())
                return failedWith(refusal);
            written.remember(state_.workXmlPath);
            xmlDoc_.save(state_.workXmlPath);
            files << state_.workXmlPath;
            if (kind == DocKind::Apply)
                files << listWordFiles(written, onceSaved);
        } else {
            // A personal document viewed by an institution is written back as it was read.
            const QString xml = state_.workXmlFile.isEmpty() ? state_.workXmlPath : state_.workXmlFile;
            written.remember(xml);
            xmlDoc_.save(xml);
            files << xml;
            // Its reports as the edit form left them: the form edits their working copies. One
            // that is in neither place is taken as a working copy gone missing is.
            for (const auto& [slot, name] : companionsOf(kind, state_)) {
                if (QFileInfo(WorkFolders::workingCopy(paths_, slot, *name)).isFile() || !QFileInfo(workFile(*name)).isFile())
                    placeWorkingCopy(slot, *name, *name, written, onceSaved);
                addFileOf(QDir(paths_.tempFilesDir()), *name, &files);
            }
        }
        SaveLeftovers::sweep(QFileInfo(target).absolutePath());
        ZipArchive::pack(target, files, &SaveLeftovers::isWholeDocument);
        written.keep();
        state_.curFileName = target;
        renamedAtOpen_.clear();
        onceSaved.complete();
        return SaveResult::Saved;
    } catch (const AppError& e) {
        return failedWith(e.message());
    }
}

QStringList DocumentFiles::listWordFiles(RestorableFiles& written, OnceSaved& onceSaved) const {
    // Exactly the Word files the list's applications name: companions and plan files. One gone
    // from the work folder is taken from the list's own file again, never left out; a project
    // whose Word file is in neither stops the save, since the list would go without it.
    const QDir work = QFileInfo(state_.workXmlPath).dir();
    const QString own = QFileInfo(state_.curFileName).fileName();
    QStringList files, taken, lacking;
    for (const model::Element& item : ListItems::itemsOf(xmlDoc_.root(), "applySheet")) {
        const QString companion = ListItems::textIn(item, "GUIDstr");
        const QString project = DocumentTexts::projectName(DocKind::Apply, item);
        if (!companion.isEmpty() && !FileNames::isBareFileName(companion))
            lacking << u("项目%1的三页word文件名“%2”不是一个文件名").arg(project, companion);
        for (const QString& name : ListItems::filesNamedBy(item)) {
            if (!FileNames::isBareFileName(name))
                continue;
            const QString path = work.filePath(name);
            if (!QFileInfo::exists(path)) {
                if (const QByteArray saved = savedInOwnFile(name); !saved.isNull()) {
                    written.remember(path);
                    writeFile(path, saved);
                    taken << u("“%1”").arg(QDir::toNativeSeparators(path));
                } else if (name == companion) {
                    lacking << (own.isEmpty() ? u("项目%1的三页word文件“%2”在工作文件夹中没有找到").arg(project, name)
                                              : u("项目%1的三页word文件“%2”在工作文件夹和文档“%3”中都没有找到")
                                                    .arg(project, name, own));
                }
            }
            addFileOf(work, name, &files);
        }
    }
    if (!lacking.isEmpty())
        throw AppError(lacking.join(u("；\n")) + u("。\n请先用“项目处理”菜单中的“删除个人文档”删除这样的项目，再保存。"));
    if (!taken.isEmpty())
        onceSaved.notes << u("工作文件夹中的以下word文件已不存在，这次保存使用了文档“%1”中上次保存的文件：\n").arg(own) +
                               taken.join(QLatin1Char('\n'));
    return files;
}

bool DocumentFiles::youthProgramme(const Opened& what, XmlDocument& doc, const QString& zipPath) const {
    const QString refusal = DocumentTexts::notOfTheProgramme(zipPath, what.kind, what.isList, model::Element(doc.root()));
    if (refusal.isEmpty())
        return true;
    Dialogs::inform(refusal, u("提示"), Dialogs::IconInformation);
    return false;
}

void DocumentFiles::tellRefusedRoot(const QString& zipPath, XmlDocument& doc) {
    const QString root = doc.rootName();
    const QString file = DocumentTexts::fileName(zipPath);
    const QString called = DocumentTexts::called(root);
    if (state_.isUnit()) {
        // The institution opens its lists; an applicant's document goes into one by the add,
        // unless it is damaged, which the add would refuse as well.
        if (DocumentArchive::recognise(root, u("Personal"))) {
            const QString damage = DocumentArchive::damage(
                doc, zipPath, [this](DocKind kind, const model::Element& shown) { host_.tryLoad(kind, shown); });
            if (!damage.isEmpty()) {
                Dialogs::inform(damage, kOpenFailed);
                return;
            }
            Dialogs::inform(u("文件“%1”是申请人的个人文档（%2），单位版不能直接打开。请新建或打开单位文档，再用“项目处理”菜单中的"
                              "“添加个人文档”把它添加到单位文档中。")
                                .arg(file, called),
                            u("提示"), Dialogs::IconInformation);
            return;
        }
    }
    const QString why = !called.isEmpty()
                            ? u("文件“%1”是单位汇总用的%2，申请人用的本程序不能打开它；单位文档请在程序启动时选择“单位汇总用”后再打开。")
                                  .arg(file, called)
                            : DocumentTexts::notADocument(zipPath, root) + u("。");
    Dialogs::inform(why + u("打开文档失败。"), u("错误"));
}

QList<DocumentFiles::CompanionFile> DocumentFiles::companionFilesIn(DocKind kind, XmlDocument& doc, const QString& folder,
                                                                    const QString& zipPath) {
    const model::Element root(doc.root());
    QList<CompanionFile> files;
    QStringList missing;
    for (const CompanionKind& c : kCompanionKinds) {
        if (c.kind != kind)
            continue;
        const QString name = ListItems::textIn(root, c.element, c.inner);
        const QString label = u(c.label);
        if (name.isEmpty())
            missing << u("%1没有找到：文件“%2”中的文档没有写明它的文件名，无法打开该文档。")
                           .arg(label, QDir::toNativeSeparators(zipPath));
        else if (!FileNames::isBareFileName(name))
            // Never looked for: such a name would reach outside the folder the file was unpacked in.
            missing << u("文件“%1”中的文档把%2的文件名写成了“%3”，这不是一个文件名（文件名中不能有文件夹、盘符或“..”），"
                         "本程序不使用这样的文件名，无法打开该文档。")
                           .arg(QDir::toNativeSeparators(zipPath), label, name);
        else if (!QFileInfo(QDir(folder).filePath(name)).isFile())
            missing << u("文件“%1”中的").arg(QDir::toNativeSeparators(zipPath)) + label + u("'") + name +
                           u("'没有找到！\r请将word文档和xml文档放在同一目录下！");
        else
            files.append({c.slot, name, label, {}});
    }
    for (const QString& text : std::as_const(missing))
        Dialogs::inform(text, kOpenFailed);
    if (!missing.isEmpty())
        throw Refused();
    // Both reports under one name would be saved as one file, the second over the first: the
    // second starts from that file under a name of its own, in the XML too, which the
    // institution's save writes as it was read.
    if (files.size() == 2 && files[0].name.compare(files[1].name, fileNameCase()) == 0) {
        const QString applicant = FileNames::sanitized(ListItems::textIn(root, "applyer"));
        files[1].renamed = FileNames::companionName(u("工作报告-") + applicant, files[1].name);
        finish::Jgstr(root.child("jgstr")).setGguidstr(files[1].renamed);
    }
    return files;
}

void DocumentFiles::placeWorkingCopies(const QList<CompanionFile>& files, const QString& folder,
                                       RestorableFiles& copies) const {
    for (const CompanionFile& file : files) {
        const QString target = WorkFolders::workingCopy(paths_, file.slot, file.renamed.isEmpty() ? file.name : file.renamed);
        // A working copy of the other format would be taken for this one.
        for (const char* ext : {".docx", ".doc"})
            copies.remember(WorkFolders::workingCopy(paths_, file.slot, u(ext)));
        if (!WorkFolders::copyOver(QDir(folder).filePath(file.name), target))
            throw AppError(u("无法写入%1的工作文件“%2”：%3，无法打开该文档。")
                               .arg(file.label, QDir::toNativeSeparators(target), FileFailure::writeReasonAt(target)));
    }
}

DocumentFiles::Opened DocumentFiles::openDocumentFile(const QString& chosen) {
    Opened opened;
    if (WorkFolders::refuseSource(paths_, chosen))
        return opened;
    const QString zipPath = SaveLeftovers::documentToRead(chosen);
    if (zipPath.isEmpty())
        return opened;
    return openArchive(zipPath);
}

DocumentFiles::Opened DocumentFiles::openRecord(const QString& record) { return openArchive(record, true); }

DocumentFiles::Opened DocumentFiles::openArchive(const QString& zipPath, bool asRecord) {
    Opened opened;
    DocumentArchive::Staged staged;
    try {
        staged = DocumentArchive::stage(zipPath, paths_);
    } catch (const AppError& e) {
        Dialogs::inform(e.message(), kOpenFailed);
        return opened;
    }
    const auto recognised = DocumentArchive::recognise(staged.document->rootName(), state_.userType);
    if (!recognised) {
        tellRefusedRoot(zipPath, *staged.document);
        return opened;
    }
    opened.kind = recognised->kind;
    opened.isList = recognised->isList;
    DocumentPage* page = host_.page(opened.kind);
    // A record is the clerk's own work as it stood, what no save could write yet included.
    if (!page || (!asRecord && !youthProgramme(opened, *staged.document, zipPath)))
        return opened;

    // Nothing of the document shown changes until the document has loaded on a page of its
    // own and its companion files are found: a refusal leaves the page, the work folder, the
    // working copies and the state exactly as they were.
    const model::Element first = DocumentArchive::firstShown(*staged.document).root;
    const QString stagedFolder = QFileInfo(staged.xmlPath()).absolutePath();
    QList<CompanionFile> companions;
    try {
        if (!first.isNull())
            host_.tryLoad(opened.kind, first);
        // A list's items bring their companion files into view one at a time, when shown.
        if (!opened.isList)
            companions = companionFilesIn(opened.kind, *staged.document, stagedFolder, zipPath);
    } catch (const Refused&) {
        return opened;
    } catch (const AppError& e) {
        Dialogs::inform(DocumentArchive::damaged(zipPath, e.message()), kOpenFailed);
        return opened;
    }

    // The page is the last to change, once the files are in place, and the files go back should
    // its load fail: a failure before it leaves the page exactly as it shows, what it would not
    // save included. Its load passed on a page of its own above; should it fail here all the
    // same, the page shows again what it would have saved.
    XmlDocument pageBefore;
    const model::Element shownBefore = snapshotOf(*page, pageBefore);
    bool pageChanged = false;
    const DocumentState stateBefore = state_;
    const XmlDocument xmlBefore = xmlDoc_;
    RestorableFiles copies;  // the working copies as they were, unless the open completes
    try {
        placeWorkingCopies(companions, stagedFolder, copies);
        // The state and the document are the opened file's before its page loads, so that
        // nothing of the document shown before is ever written into it.
        enterOpened(opened, zipPath, QDir(paths_.tempFilesDir()).filePath(staged.xmlEntryName));
        xmlDoc_ = *staged.document;
        rootRef(state_, opened.kind, opened.isList) = model::Element(xmlDoc_.root());
        DocumentArchive::commit(staged, paths_, [&] {
            pageChanged = true;
            page->clearPage();
            // The institution's page only shows: its load must not add to what is saved again.
            if (!first.isNull())
                page->showDocument(state_.isUnit() ? first.detachedCopy() : first);
        });
    } catch (const AppError& e) {
        if (pageChanged) {
            page->clearPage();
            try {
                page->showDocument(shownBefore);
            } catch (const AppError&) {
                page->clearPage();  // it loaded before: a page that cannot show it again shows nothing
            }
        }
        state_ = stateBefore;
        xmlDoc_ = xmlBefore;
        Dialogs::inform(e.message(), kOpenFailed);
        return opened;
    }
    copies.keep();
    renamedAtOpen_.clear();
    for (const CompanionFile& file : std::as_const(companions))
        if (!file.renamed.isEmpty())
            renamedAtOpen_.insert(file.renamed, file.name);
    opened.result = OpenResult::Opened;
    // Said only of an application that opens; the clerk's own work given back is no earlier year's.
    if (opened.kind == DocKind::Apply && !opened.isList && !asRecord) {
        const int planned = ListItems::textIn(first, "begindate").left(4).toInt() - 1;
        if (planned != Clock::today().year())
            Dialogs::inform(u("您打开的是往年项目申请书，如果您要再次申请，请新建后重新填写，否则请忽略该提示！"), u("提示"),
                            Dialogs::IconInformation);
    }
    return opened;
}

void DocumentFiles::enterOpened(const Opened& opened, const QString& zipPath, const QString& xmlPath) {
    state_.curFileName = zipPath;
    state_.workXmlFile = xmlPath;
    // The document's files stand beside its XML, in a folder of the work folder when the
    // document file keeps them in one: a list finds and writes its files there.
    state_.workXmlPath = QFileInfo(xmlPath).dir().filePath(QStringLiteral("temp.xml"));
    state_.curDocType = opened.kind;
    if (opened.kind == DocKind::MidCheck)
        state_.midCheckMode = 1;
    if (opened.kind == DocKind::FinishReporting)
        state_.midCheckMode = 0;
    state_.markModified(false);
}
