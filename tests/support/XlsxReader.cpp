/*
 * Unpacks the whole workbook into memory, then follows its references from part to part to fill
 * one SheetCells per sheet. read() first builds two lookups, the shared strings by index and the
 * part names by relationship id, because the cells and the sheet list hold only such references.
 * It then walks the sheets in workbook order, parsing each one's part and copying out its values
 * and print settings. A missing part or element reads as empty, since pugixml answers a lookup on
 * a null node with another null node.
 */
#include "support/XlsxReader.h"

#include "platform/ZipArchive.h"

#include <QHash>
#include <cstring>
#include <pugixml.hpp>

namespace xlsx {

namespace {

// A name not in parts gives empty data and so a document without nodes, over which the callers'
// loops simply do not run. load_buffer copies the bytes, so the document outlives data.
pugi::xml_document parse(const QHash<QString, QByteArray>& parts, const QString& name) {
    pugi::xml_document doc;
    const QByteArray data = parts.value(name);
    doc.load_buffer(data.constData(), size_t(data.size()));
    return doc;
}

QString text(const pugi::xml_node& node) { return QString::fromUtf8(node.child_value()); }

// The text of a string item: its own text, or its rich runs joined.
QString itemText(const pugi::xml_node& si) {
    // A plain item has its text directly below it; a formatted one splits it over runs, so runs
    // "No. " and "5" join to "No. 5".
    if (si.child("t"))
        return text(si.child("t"));
    QString joined;
    for (pugi::xml_node r : si.children("r"))
        joined += text(r.child("t"));
    return joined;
}

}  // namespace

QList<SheetCells> read(const QString& path) {
    QHash<QString, QByteArray> parts;
    for (const ZipArchive::MemberData& m : ZipArchive::readAll(path))
        parts.insert(m.name, m.data);

    // A cell names its string by position here, so each item must add one entry, even an empty
    // one, or later indexes would shift.
    QStringList shared;
    const pugi::xml_document sst = parse(parts, QStringLiteral("xl/sharedStrings.xml"));
    for (pugi::xml_node si : sst.child("sst").children("si"))
        shared << itemText(si);

    // Targets are taken as relative to the workbook's folder: worksheets/sheet1.xml becomes
    // xl/worksheets/sheet1.xml, the key under which parts holds it.
    QHash<QString, QString> targets;  // relationship id -> part
    const pugi::xml_document rels = parse(parts, QStringLiteral("xl/_rels/workbook.xml.rels"));
    for (pugi::xml_node rel : rels.child("Relationships").children("Relationship"))
        targets.insert(QString::fromUtf8(rel.attribute("Id").value()),
                       QStringLiteral("xl/") + QString::fromUtf8(rel.attribute("Target").value()));

    QList<SheetCells> sheets;
    const pugi::xml_document book = parse(parts, QStringLiteral("xl/workbook.xml"));
    const int activeTab = book.child("workbook").child("bookViews").child("workbookView").attribute("activeTab").as_int(0);
    for (pugi::xml_node s : book.child("workbook").child("sheets").children("sheet")) {
        SheetCells cells;
        cells.name = QString::fromUtf8(s.attribute("name").value());
        // The sheet is appended only at the end of the loop, so sheets.size() is its own index
        // from 0. For the second sheet it is 1, matching an activeTab or localSheetId of 1.
        cells.active = sheets.size() == activeTab;
        // A defined name without a localSheetId belongs to the whole workbook; it reads as -1 and
        // matches no sheet.
        for (pugi::xml_node name : book.child("workbook").child("definedNames").children("definedName"))
            if (std::strcmp(name.attribute("name").value(), "_xlnm.Print_Titles") == 0 &&
                name.attribute("localSheetId").as_int(-1) == sheets.size())
                cells.printTitles = text(name);
        // An id without a target leads to an empty document; the sheet is still listed, with its
        // name, so the indexes of those after it hold.
        const pugi::xml_document ws = parse(parts, targets.value(QString::fromUtf8(s.attribute("r:id").value())));
        const pugi::xml_node root = ws.child("worksheet");
        // One col element may cover a span: min 2 and max 4 store its width for columns 2, 3 and
        // 4.
        for (pugi::xml_node col : root.child("cols").children("col"))
            for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
                cells.widths.insert(c, col.attribute("width").as_double());
        for (pugi::xml_node row : root.child("sheetData").children("row")) {
            if (row.attribute("ht"))
                cells.heights.insert(row.attribute("r").as_int(), row.attribute("ht").as_double());
            for (pugi::xml_node c : row.children("c")) {
                const QString address = QString::fromUtf8(c.attribute("r").value());
                const QString type = QString::fromUtf8(c.attribute("t").value());
                // The stored value is an index, not the text: a 3 stands for the fourth shared
                // string. An index past the list gives an empty string.
                if (type == QLatin1String("s"))
                    cells.values.insert(address, shared.value(text(c.child("v")).toInt()));
                else if (type == QLatin1String("inlineStr"))
                    cells.values.insert(address, itemText(c.child("is")));
                else if (c.child("v")) {
                    // A cell with neither a string type nor a value, such as one that carries only
                    // a style, gets no entry.
                    cells.values.insert(address, text(c.child("v")));
                    cells.numbers.insert(address);
                }
            }
        }
        cells.footer = text(root.child("headerFooter").child("oddFooter"));
        cells.fitToPage = root.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool();
        const pugi::xml_node setup = root.child("pageSetup");
        // The fallbacks equal the defaults in SheetCells, so a sheet without these attributes
        // reads as one page by one at 100 percent, while a stored 0 stays 0.
        cells.fitToWidth = setup.attribute("fitToWidth").as_int(1);
        cells.fitToHeight = setup.attribute("fitToHeight").as_int(1);
        cells.printScale = setup.attribute("scale").as_int(100);
        for (pugi::xml_node m : root.child("mergeCells").children("mergeCell"))
            cells.merged << QString::fromUtf8(m.attribute("ref").value());
        sheets << cells;
    }
    return sheets;
}

}  // namespace xlsx
