#include "platform/Sheet.h"

#include "platform/AppError.h"
#include "platform/AtomicFile.h"
#include "platform/FileFailure.h"
#include "platform/FileSizeLimit.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <xlsxwriter.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace sheet {

namespace {

constexpr uint8_t kPaperA4 = 9;
constexpr lxw_color_t kShade = 0xE7E6E6;

// "B4" for row 4, column 2.
QString cellName(int row, int column) {
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

// The number a text stands for when it is written in the number's own plain form, so the
// reader shows exactly the text again.
std::optional<double> plainNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || QString::number(value, 'g', 15) != text)
        return std::nullopt;
    return value;
}

// The lines a wrapped text takes in a column of a width. A column's width counts the digits of
// the workbook's plain font, Times New Roman at 11 points (its stand-ins share its widths), which
// a spreadsheet program takes as 7 dots of 3/4 point, with 5 dots of margin, 2 of them each
// side of the text; the cells' face sets a wide (Chinese) character an em wide and any other at
// most 0.6 em.
constexpr double kDefaultColumnWidth = 8.43;
constexpr char kPlainFont[] = "Times New Roman";
constexpr double kDigitDots = 7;
constexpr double kDotPoints = 0.75;
constexpr double kTextMarginDots = 4;
constexpr double kNarrowShare = 0.6;
constexpr double kLinePitch = 1.5;  // of the size: room for the tallest face's line
constexpr double kRowRoom = 5;      // points above and below a row's lines together

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

int linesNeeded(const QString& text, double columnWidth, double size) {
    const double room = std::max((columnWidth * kDigitDots + 5 - kTextMarginDots) * kDotPoints, 1.0);  // points
    int lines = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        double points = 0;
        for (char32_t c : paragraph.toUcs4())
            points += isWide(c) ? size : size * kNarrowShare;
        lines += std::max(1, int(std::ceil(points / room - 1e-9)));
    }
    return lines;
}

// The printed page: A4 with the spreadsheet programs' narrow side margins, a quarter inch, so
// that a wide table keeps its size.
constexpr double kA4ShortSide = 595.28;  // points
constexpr double kA4LongSide = 841.89;
constexpr double kSideMargin = 0.25;  // inches
// A column as wide as a reader prints it at most: each digit of its width at the plain font's
// true width, half an em of 11 points (a spreadsheet program may round it down to 7 dots), and
// the 5 dots of padding with a little to spare. Wider than the estimate of its lines: each errs
// on its safe side.
constexpr double kWidestDigit = 5.5;  // points
constexpr double kColumnPadding = 4;

// How a sheet of a width (points at full size) whose smallest text has a size prints: fitted
// to the page's width when that keeps the text at its least size (nothing returned), else at
// the scale that does, running over pages. Scales are whole percent, as spreadsheet programs
// take them; one fitting the page is rounded down.
std::optional<int> printScale(double width, double smallest, bool landscape) {
    const double pageWidth = (landscape ? kA4LongSide : kA4ShortSide) - 2 * kSideMargin * 72;
    const double fitting = width > pageWidth ? std::floor(100 * pageWidth / width) : 100;
    if (smallest * fitting / 100 >= kLeastPrintedSize)
        return std::nullopt;
    return int(std::min(100.0, std::ceil(100 * kLeastPrintedSize / smallest - 1e-9)));
}

// The system's error of a new file in folder, made and removed at once; 0 when it could be made.
int errorOfANewFileIn(const QString& folder) {
#ifdef Q_OS_UNIX
    const QByteArray probe = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".sorvane-probe-%1.tmp").arg(::getpid())));
    const int fd = ::open(probe.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(probe.constData());
#else
    Q_UNUSED(folder);  // the folder is looked at instead
#endif
    return 0;
}

// Why the library's temporary files could not be written in folder. The library tries other
// folders after it (the working folder last), so the error it leaves may be another folder's:
// the folder is asked again at once, and the library's error counts only where it is silent.
QString temporaryFailure(const QString& folder, int errorNumber) {
    const int now = errorOfANewFileIn(folder);
    const int cause = now ? now : errorNumber;
    const QString file = QDir(folder).filePath(QStringLiteral("tmp"));
    return QStringLiteral("无法在临时文件夹“%1”中写入电子表格的临时文件：%2")
        .arg(QDir::toNativeSeparators(folder),
             cause ? FileFailure::writeReason(cause, file) : FileFailure::writeReasonAt(file));
}

// The library's error as the user's reason; errorNumber is the system's error of the call
// that failed (0 when there was none), tempFolder where the library writes its temporaries.
QString reason(lxw_error error, const QString& target, const QString& cell = {}, int errorNumber = 0,
               const QString& tempFolder = {}) {
    switch (error) {
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return temporaryFailure(tempFolder, errorNumber);
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        // The file could not be made or written: why, as every save of the program says it.
        return FileFailure::cannotWrite(target, errorNumber ? FileFailure::writeReason(errorNumber, target)
                                                            : FileFailure::writeReasonAt(target));
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("单元格 %1 的文字超过电子表格的上限（32767 个字符）").arg(cell);
    default:
        return QStringLiteral("电子表格写入出错（%1）").arg(QString::fromUtf8(lxw_strerror(error)));
    }
}

// The workbook's cell formats, one per style, made when first used.
class Formats {
public:
    Formats(lxw_workbook* book, const QByteArray& font) : book_(book), font_(font) {}

    lxw_format* of(const Style& style) {
        if (auto found = formats_.find(style); found != formats_.end())
            return found->second;
        lxw_format* format = workbook_add_format(book_);
        format_set_font_name(format, font_.constData());
        format_set_font_size(format, style.size);
        if (style.bold)
            format_set_bold(format);
        format_set_align(format, style.align == Align::Left     ? LXW_ALIGN_LEFT
                                 : style.align == Align::Center ? LXW_ALIGN_CENTER
                                                                : LXW_ALIGN_RIGHT);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        if (style.border)
            format_set_border(format, LXW_BORDER_THIN);
        if (style.shaded) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, kShade);
        }
        if (style.wrap)
            format_set_text_wrap(format);
        formats_.emplace(style, format);
        return format;
    }

private:
    lxw_workbook* book_;
    QByteArray font_;
    std::map<Style, lxw_format*> formats_;
};

// The library does not look at what its writes of its temporaries return: one cut short (a
// limit on file sizes, a full temporary folder) leaves a part of the workbook cut short inside a
// whole archive, and no error. Every part is read back as the XML it must be; throws AppError,
// naming the temporary folder and why, when one is not.
void checkWhole(const QString& workbook, const QString& tempFolder) {
    QList<ZipArchive::MemberData> parts;
    try {
        parts = ZipArchive::readAll(workbook);
    } catch (const AppError&) {
        throw AppError(temporaryFailure(tempFolder, 0));
    }
    const std::optional<qint64> limit = FileSizeLimit::current();
    for (const ZipArchive::MemberData& part : parts) {
        if (!part.name.endsWith(QLatin1String(".xml")) && !part.name.endsWith(QLatin1String(".rels")))
            continue;
        pugi::xml_document xml;
        if (xml.load_buffer(part.data.constData(), size_t(part.data.size())))
            continue;
        // A part as long as the limit is one the limit cut.
        throw AppError(temporaryFailure(tempFolder, limit && part.data.size() >= *limit ? EFBIG : 0));
    }
}

// Frees a workbook that is given up before workbook_close (which frees it itself).
struct BookDeleter {
    void operator()(lxw_workbook* book) const { lxw_workbook_free(book); }
};

}  // namespace

Workbook::SheetData& Workbook::sheetAt(int sheet) {
    if (sheet < 1 || sheet > sheets_.size())
        throw AppError(QStringLiteral("电子表格没有第 %1 页").arg(sheet));
    return sheets_[sheet - 1];
}

const Workbook::SheetData& Workbook::sheetAt(int sheet) const { return const_cast<Workbook*>(this)->sheetAt(sheet); }

int Workbook::addSheet(const Form& form) {
    sheets_.append(SheetData{form, {}, {}});
    const int number = int(sheets_.size());
    for (const FormText& text : form.texts)
        place(number, text);
    return number;
}

void Workbook::place(int sheet, const FormText& text) {
    SheetData& data = sheetAt(sheet);
    const Range& r = text.range;
    if (!r.isSingleCell())
        data.merged.append(r);
    for (int row = r.row; row <= r.lastRow; ++row)
        for (int column = r.column; column <= r.lastColumn; ++column)
            data.cells[{row, column}] = Cell{row == r.row && column == r.column ? text.text : QString(), text.style};
}

void Workbook::write(int sheet, int row, int column, const QString& text, bool asNumber) {
    Cell& cell = sheetAt(sheet).cells[{row, column}];
    cell.text = text;
    cell.asNumber = asNumber;
}

void Workbook::write(int sheet, int row, int column, const QString& text, const Style& style, bool asNumber) {
    sheetAt(sheet).cells[{row, column}] = Cell{text, style, asNumber};
}

bool Workbook::SheetData::isMerged(int row, int column) const {
    return std::any_of(merged.begin(), merged.end(), [&](const Range& m) { return m.contains(row, column); });
}

std::map<int, double> Workbook::SheetData::rowHeights() const {
    std::map<int, double> heights;
    for (const auto& [at, cell] : cells) {
        const int row = at.first;  // plain names: lambdas below take them (clang 14 cannot take bindings)
        const int column = at.second;
        // A merged block shows its first cell's text across its columns; one over several rows
        // is the form's to size.
        const auto block = std::find_if(merged.begin(), merged.end(), [&](const Range& m) { return m.contains(row, column); });
        if (block != merged.end() && (block->row != block->lastRow || block->column != column))
            continue;
        const int lastColumn = block != merged.end() ? block->lastColumn : column;
        double width = 0;
        for (int c = column; c <= lastColumn; ++c)
            width += form.columnWidths.value(c - 1, kDefaultColumnWidth);
        const int lines = cell.style.wrap ? linesNeeded(cell.text, width, cell.style.size) : 1;
        heights[row] = std::max(heights[row], lines * cell.style.size * kLinePitch + kRowRoom);
    }
    for (const auto& [row, points] : form.rowHeights)
        heights[row] = points;
    return heights;
}

double Workbook::SheetData::printedWidth() const {
    int lastColumn = 0;
    for (const auto& entry : cells)
        lastColumn = std::max(lastColumn, entry.first.second);
    double width = 0;
    for (int c = 1; c <= lastColumn; ++c)
        width += form.columnWidths.value(c - 1, kDefaultColumnWidth) * kWidestDigit + kColumnPadding;
    return width;
}

double Workbook::SheetData::smallestTextSize() const {
    std::optional<double> smallest;
    for (const auto& entry : cells)
        if (!entry.second.text.isEmpty())
            smallest = std::min(smallest.value_or(entry.second.style.size), entry.second.style.size);
    return smallest.value_or(Style{}.size);
}

void Workbook::save(const QString& path) const {
    AtomicFile::write(path, [&](const QString& tempPath) {
        try {
            writeInto(tempPath);
        } catch (const AppError& e) {
            // The temporary file is not the user's: name the file the user chose.
            QString message = e.message();
            const QString temp = QFileInfo(tempPath).absoluteFilePath();
            const QString chosen = QFileInfo(path).absoluteFilePath();
            message.replace(QDir::toNativeSeparators(temp), QDir::toNativeSeparators(chosen)).replace(temp, chosen);
            throw AppError(message);
        }
    });
}

void Workbook::writeInto(const QString& tempPath) const {
    const QString target = QFileInfo(tempPath).absoluteFilePath();
    // The library's temporaries go to the program's temporary folder first, which a failure there names.
    const QString tempFolder = QDir::tempPath();
    QByteArray tempFolderName = QFile::encodeName(tempFolder);
    lxw_workbook_options options{};
    options.tmpdir = tempFolderName.data();
    std::unique_ptr<lxw_workbook, BookDeleter> book(workbook_new_opt(QFile::encodeName(target).constData(), &options));
    if (!book)
        throw AppError(reason(LXW_ERROR_MEMORY_MALLOC_FAILED, target));
    // The plain format (the workbook's first) names the font whose digits measure the columns:
    // Times New Roman, which every machine has or stands in for with its widths, so that a
    // column holds as much text wherever it prints (the library's Calibri falls back to faces
    // of other widths).
    format_set_font_name(STAILQ_FIRST(book->formats), kPlainFont);
    Formats formats(book.get(), font_.toUtf8());
    auto check = [&](lxw_error error, int row = 0, int column = 0) {
        if (error != LXW_NO_ERROR)
            throw AppError(reason(error, target, cellName(row, column)));
    };

    for (int s = 0; s < sheets_.size(); ++s) {
        const SheetData& data = sheets_[s];
        lxw_worksheet* ws = workbook_add_worksheet(book.get(), data.form.name.toUtf8().constData());
        if (!ws)
            throw AppError(QStringLiteral("电子表格的页名“%1”不可用").arg(data.form.name));
        for (int c = 0; c < data.form.columnWidths.size(); ++c)
            check(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), data.form.columnWidths[c], nullptr));
        for (const auto& [row, points] : data.rowHeights())
            check(worksheet_set_row(ws, lxw_row_t(row - 1), points, nullptr));
        worksheet_set_paper(ws, kPaperA4);
        if (data.form.landscape)
            worksheet_set_landscape(ws);
        worksheet_set_margins(ws, kSideMargin, kSideMargin, -1, -1);
        if (const std::optional<int> scale = printScale(data.printedWidth(), data.smallestTextSize(), data.form.landscape))
            worksheet_set_print_scale(ws, uint16_t(*scale));
        else
            worksheet_fit_to_pages(ws, 1, 0);  // as many pages down as it takes
        worksheet_center_horizontally(ws);
        if (const int first = data.form.headingRow; first > 0)
            check(worksheet_repeat_rows(ws, lxw_row_t(first - 1), lxw_row_t(std::max(first, data.form.lastHeadingRow) - 1)));
        if (const int column = data.form.headingColumn; column > 0)
            check(worksheet_repeat_columns(ws, lxw_col_t(column - 1), lxw_col_t(column - 1)));
        if (data.form.pageNumbers)
            check(worksheet_set_footer(ws, "&C第 &P 页，共 &N 页"));
        if (s + 1 == active_) {
            worksheet_activate(ws);
            worksheet_set_first_sheet(ws);  // the first tab shown when the sheets before are hidden
        } else if (data.hidden) {
            worksheet_hide(ws);
        }

        auto writeCell = [&](int row, int column, const Cell& cell) {
            lxw_format* format = formats.of(cell.style);
            const lxw_row_t r = lxw_row_t(row - 1);
            const lxw_col_t c = lxw_col_t(column - 1);
            if (const auto number = cell.asNumber ? plainNumber(cell.text) : std::nullopt)
                check(worksheet_write_number(ws, r, c, *number, format), row, column);
            else if (cell.text.isEmpty())
                check(worksheet_write_blank(ws, r, c, format), row, column);
            else
                check(worksheet_write_string(ws, r, c, cell.text.toUtf8().constData(), format), row, column);
        };
        for (const Range& m : data.merged) {
            const Cell& first = data.cells.at({m.row, m.column});
            check(worksheet_merge_range(ws, lxw_row_t(m.row - 1), lxw_col_t(m.column - 1), lxw_row_t(m.lastRow - 1),
                                        lxw_col_t(m.lastColumn - 1), "", formats.of(first.style)),
                  m.row, m.column);
            writeCell(m.row, m.column, first);
        }
        for (const auto& [at, cell] : data.cells) {
            if (!data.isMerged(at.first, at.second))
                writeCell(at.first, at.second, cell);
        }
    }
    // workbook_close frees the workbook whatever it returns; the system's error of a write
    // that failed is read at once.
    errno = 0;
    if (const lxw_error error = workbook_close(book.release()); error != LXW_NO_ERROR) {
        const int failure = errno;
        throw AppError(reason(error, target, {}, failure, tempFolder));
    }
    checkWhole(target, tempFolder);
}

}  // namespace sheet
