#include "platform/word/editing/DocumentText.h"

#include "platform/AppError.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/Package.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cstring>

namespace word {

namespace {

using ooxml::localName;

bool named(pugi::xml_node node, const char* local) {
    return node.type() == pugi::node_element && std::strcmp(localName(node.name()), local) == 0;
}

// Elements whose text a reader does not see: tracked deletions, field codes, properties,
// drawings, and the fallback copy of content that also stands in its preferred form.
bool isHidden(pugi::xml_node node) {
    static const char* const kHidden[] = {"del",    "moveFrom", "delText", "instrText", "pPr",      "rPr",
                                          "tblPr",  "tblGrid",  "trPr",    "tcPr",      "sectPr",   "Fallback",
                                          "drawing", "pict",    "object"};
    for (const char* name : kHidden)
        if (named(node, name))
            return true;
    return false;
}

// Calls found for each element named local below node, looking through the elements that
// wrap others (content controls, custom XML, tracked insertions, hyperlinks).
template <typename Found>
void forEachNamed(pugi::xml_node node, const char* local, const Found& found) {
    for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element || isHidden(n))
            continue;
        if (named(n, local))
            found(n);
        else
            forEachNamed(n, local, found);
    }
}

void appendRunText(pugi::xml_node node, QString& text) {
    for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element || isHidden(n))
            continue;
        if (named(n, "t"))
            text += ooxml::qs(n.text().get());
        else if (named(n, "tab") || named(n, "ptab"))
            text += QLatin1Char('\t');
        else if (named(n, "br") || named(n, "cr"))
            text += QLatin1Char('\n');
        else if (named(n, "noBreakHyphen"))
            text += QLatin1Char('-');
        else
            appendRunText(n, text);  // runs inside hyperlinks, fields, insertions, content controls
    }
}

// Paragraphs and table rows, in document order.
void appendBlocks(pugi::xml_node container, QStringList& lines) {
    for (pugi::xml_node n = container.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element || isHidden(n))
            continue;
        if (named(n, "p")) {
            QString text;
            appendRunText(n, text);
            lines << text;
        } else if (named(n, "tbl")) {
            // A row on one line: its cells' paragraphs joined by blanks, the cells by tabs.
            forEachNamed(n, "tr", [&lines](pugi::xml_node row) {
                QStringList cells;
                forEachNamed(row, "tc", [&cells](pugi::xml_node cell) {
                    QStringList inner;
                    appendBlocks(cell, inner);
                    inner.removeAll(QString());
                    cells << inner.join(QLatin1Char(' '));
                });
                lines << cells.join(QLatin1Char('\t'));
            });
        } else {
            appendBlocks(n, lines);  // content controls, custom XML, tracked insertions
        }
    }
}

// The body of the package's main document part; throws AppError naming the file when the
// package has none or it is no WordprocessingML document.
pugi::xml_node mainBody(Package& package, const QString& path) {
    QString main = package.partByType(QString(), ooxml::kRelOfficeDocument);
    if (main.isEmpty())
        main = QStringLiteral("word/document.xml");  // Strict packages name the relationship otherwise
    const QString shown = QDir::toNativeSeparators(path);
    if (!package.contains(main))
        throw AppError(QStringLiteral("“%1”不是有效的 Word 文档").arg(shown));
    const pugi::xml_node root = package.xml(main).document_element();  // throws when the XML is cut short
    if (named(root, "document"))
        for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling())
            if (named(n, "body"))
                return n;
    throw AppError(QStringLiteral("“%1”不是有效的 Word 文档").arg(shown));
}

// A zip ends with its end record; the zip reader finds that record even when the bytes
// after it (a word processor's last write) are missing, so this is checked on its own.
bool endsWithEndRecord(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kRecord = 22;  // without its comment
    const qint64 tail = qMin<qint64>(file.size(), kRecord + 0xFFFF);
    if (!file.seek(file.size() - tail))
        return false;
    const QByteArray bytes = file.read(tail);
    const qsizetype at = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (at < 0 || bytes.size() - at < kRecord)
        return false;
    const int commentLength = static_cast<uchar>(bytes[at + 20]) | static_cast<uchar>(bytes[at + 21]) << 8;
    return at + kRecord + commentLength == bytes.size();
}

QString packageText(const QString& path) {
    Package package = Package::load(path);
    QStringList lines;
    appendBlocks(mainBody(package, path), lines);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString documentText(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        throw AppError(QStringLiteral("找不到 Word 文档“%1”").arg(shown));
    if (!LibreOffice::isLegacyWordFile(path))
        return packageText(path);
    if (!LibreOffice::isInstalled())
        throw AppError(QStringLiteral("这是旧版 Word 文档（.doc），显示它的文字需要 LibreOffice，本机没有安装，无法预览。"
                                      "文档仍可在文字处理程序中编辑。"));
    // The file's own name never reaches the converter's command line.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("preview.doc"));
    if (!dir.isValid() || !QFile::copy(path, copy))
        throw AppError(QStringLiteral("无法读取 Word 文档“%1”").arg(shown));
    constexpr int kPreviewTimeoutMs = 60000;  // the form waits for it
    return packageText(
        LibreOffice::convert({copy}, QStringLiteral("docx"), dir.filePath(QStringLiteral("converted")), kPreviewTimeoutMs)
            .constFirst());
}

bool isCompletePackage(const QString& path) {
    if (!endsWithEndRecord(path))
        return false;
    try {
        Package package = Package::load(path);
        mainBody(package, path);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

}  // namespace word
