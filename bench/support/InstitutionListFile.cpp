/*
 * Makes a list of any length out of one stored application: each copy gets its own title,
 * applicant and companion file name, and the XML and the companions are then packed together. The
 * texts depend on the index alone, so the same count gives the same list.
 */
#include "support/InstitutionListFile.h"

#include "tests/app/CompleteApplication.h"
#include "platform/XmlDocument.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>

namespace benchlist {

namespace {

const char* const kSurnames[] = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴"};
const char* const kGivenNames[] = {"明", "芳", "伟", "静", "磊", "洋", "艳", "勇", "军", "敏", "杰", "娟"};
const char* const kTopics[] = {"城市供水管网水质异常的早期预警方法研究", "城市内涝的精细化模拟与调度",
                               "海岸带湿地碳汇的遥感估算",         "老旧建筑抗震性能的快速评估",
                               "港口集装箱调度的智能优化",         "城市热岛效应的多尺度观测"};

// The surname changes with each index and the given name every ten: 13 gives 刘, 芳 and so 刘芳13. The
// number keeps applicants distinct once the 120 pairs repeat.
QString applicant(int i) {
    return QString::fromUtf8(kSurnames[i % std::size(kSurnames)]) +
           QString::fromUtf8(kGivenNames[(i / std::size(kSurnames)) % std::size(kGivenNames)]) + QString::number(i);
}

void setText(pugi::xml_node item, const char* element, const QString& text) {
    item.child(element).text().set(text.toUtf8().constData());
}

}  // namespace

void writeList(const QString& zipPath, const QString& folder, int count, const QString& companion) {
    // One complete application as the save stores it; the others are its copies.
    XmlDocument one;
    one.loadFromBytes(completeapplication::storedItem(QString(), QString(), QString()).toUtf8());
    XmlDocument list;
    pugi::xml_node root = list.ensureRoot(QStringLiteral("applySheetList")).node;
    QStringList files{QDir(folder).filePath(QStringLiteral("temp.xml"))};
    for (int i = 0; i < count; ++i) {
        const QString name = applicant(i);
        const QString companionName =
            QStringLiteral("申请书-%1-6F1C2A40-0000-4000-8000-%2.docx").arg(name).arg(i, 12, 10, QLatin1Char('0'));
        pugi::xml_node item = root.append_copy(one.root().node);
        setText(item, "title", QString::fromUtf8(kTopics[i % std::size(kTopics)]) + QStringLiteral("（%1）").arg(i + 1));
        setText(item, "applyer", name);
        setText(item, "GUIDstr", companionName);
        files << QDir(folder).filePath(companionName);
        // QFile::copy does not overwrite, so a companion left from an earlier call has to go
        // first.
        QFile::remove(files.last());
        QFile::copy(companion, files.last());
    }
    // Saved once all items are in and before the packing, which is given only paths.
    list.save(files.first());
    ZipArchive::pack(zipPath, files);
}

}  // namespace benchlist
