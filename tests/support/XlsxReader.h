#pragma once
// Reads an .xlsx package back as tests need it: per sheet, in tab order, its name, each cell's
// value by its address ("B4"), which cells hold numbers, the merged ranges, the widths and
// heights, and how its pages print.
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace xlsx {

struct SheetCells {
    QString name;
    QMap<QString, QString> values;  // "B4" -> the text, or the number as written in the file
    QSet<QString> numbers;          // addresses of cells that hold a number
    QStringList merged;             // "A1:F2", in file order
    QMap<int, double> widths;       // column (from 1) -> width in characters
    QMap<int, double> heights;      // row (from 1) -> height in points, where one is stored
    bool active = false;            // the sheet a reader opens on
    QString printTitles;            // the rows printed atop every page ("'清单'!$5:$5"), "" for none
    QString footer;                 // the printed pages' footer, as stored ("&C第 &P 页")
    // How its pages print: shrunk to fit so many pages wide and tall (0: as many as it takes),
    // or at a scale in percent.
    bool fitToPage = false;
    int fitToWidth = 1;
    int fitToHeight = 1;
    int printScale = 100;

    QString at(const QString& address) const { return values.value(address); }
};

QList<SheetCells> read(const QString& path);

}  // namespace xlsx
