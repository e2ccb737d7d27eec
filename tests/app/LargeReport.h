#pragma once
// A completion report as large as a long project's full record: records dealt in turn over
// every record list of the report, every field of each filled with long text, saved as the
// program saves a report (the GBK XML and its two companion reports packed into one zip).
#include "model/finish/FinishReporting.h"
#include "platform/XmlDocument.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <span>

namespace largereport {

inline const QString kLeader = QStringLiteral("赵大明");

// The record lists of the report with each one's fields.
struct List {
    const char* tag;
    std::span<const model::ElementInfo> fields;
};
inline const List kLists[] = {
    {"person", finish::Person::schema()},         {"fruit", finish::Fruit::schema()},
    {"awardfruit", finish::Awardfruit::schema()}, {"patent", finish::Patent::schema()},
    {"paper", finish::Paper::schema()},           {"literature", finish::Literature::schema()},
    {"meeting", finish::Meeting::schema()},       {"Unpublish", finish::Unpublish::schema()},
    {"equipment", finish::Equipment::schema()},   {"researchpeople", finish::Researchpeople::schema()},
    {"AfterImburse", finish::AfterImburse::schema()},
};

// How many of count records list i holds: they are dealt in turn, the first lists first.
inline int recordsIn(int list, int count) {
    const int lists = static_cast<int>(std::size(kLists));
    return count / lists + (list < count % lists ? 1 : 0);
}

// The number of list i's first record among all count, counted from 0 in list order.
inline int firstRecordOf(int list, int count) {
    int n = 0;
    for (int earlier = 0; earlier < list; ++earlier)
        n += recordsIn(earlier, count);
    return n;
}

// The text of record n's field: long, mostly Chinese, different in every record.
inline QString fieldText(int n, const char* field) {
    return QStringLiteral("城市供水管网水质异常早期预警第%1项成果的%2说明，含监测数据融合、模型校核与示范应用")
        .arg(n + 1)
        .arg(QString::fromLatin1(field));
}

// Writes the report with count records into zipPath, its files made in folder first;
// techReport and workReport (Word files) go in as its companion reports. Returns the size of
// its XML in bytes.
inline qint64 write(const QString& zipPath, const QString& folder, int count, const QString& techReport,
                    const QString& workReport) {
    QDir().mkpath(folder);
    XmlDocument xml;
    xml.reset();
    const finish::FinishReporting report = finish::getFinishReporting(xml);
    // Every element in schema order, as the program stores a report; each list's records
    // stand together in its place.
    pugi::xml_node root = report.xml().node;
    for (const model::ElementInfo& element : finish::FinishReporting::schema()) {
        const auto list = std::find_if(std::begin(kLists), std::end(kLists),
                                       [&](const List& l) { return qstrcmp(l.tag, element.name) == 0; });
        if (list == std::end(kLists)) {
            root.append_child(element.name);
            continue;
        }
        const int index = static_cast<int>(list - std::begin(kLists));
        for (int n = firstRecordOf(index, count); n < firstRecordOf(index, count) + recordsIn(index, count); ++n) {
            pugi::xml_node item = root.append_child(element.name);
            for (const model::ElementInfo& field : list->fields)
                item.append_child(field.name).text().set(fieldText(n, field.name).toUtf8().constData());
        }
    }
    report.setTitle(QStringLiteral("城市供水管网水质异常的早期预警方法研究"));
    report.setApplyer(kLeader);
    report.setSort(QStringLiteral("应用基础研究计划青年项目"));
    report.setDate(QStringLiteral("2018-06-30"));
    const QString tech = QStringLiteral("技术报告-赵大明-0B6A3E10-0000-4000-8000-000000000001.docx");
    const QString work = QStringLiteral("工作报告-赵大明-0B6A3E10-0000-4000-8000-000000000002.docx");
    report.jgstr().setJguidstr(tech);
    report.jgstr().setGguidstr(work);
    const QString xmlPath = QDir(folder).filePath(QStringLiteral("结题报告-赵大明.xml"));
    xml.save(xmlPath);
    const QString techPath = QDir(folder).filePath(tech), workPath = QDir(folder).filePath(work);
    for (const auto& [from, to] : {std::pair{techReport, techPath}, std::pair{workReport, workPath}}) {
        QFile::remove(to);
        QFile::copy(from, to);
    }
    ZipArchive::pack(zipPath, {xmlPath, techPath, workPath});
    return QFileInfo(xmlPath).size();
}

}  // namespace largereport
