#pragma once
// The labels of a template's tables as its source gives them: in a row of several cells, each
// cell that holds no bookmark (a label beside or above values), in the lines the template sets
// it on ("参加单位\n（按贡献大小排序）"), blanks taken out. A sentence or a signature line (its
// blanks are ideographic spaces) is no label, and neither is a box of one cell across the page.
#include "platform/word/templatewriter/TemplateSource.h"

#include <QRegularExpression>
#include <QStringList>

namespace tablelabels {

inline QList<QStringList> labelsOf(const word::TemplateSource& source) {
    static const QRegularExpression notALabel(QStringLiteral("[，。；！？\u3000]"));
    QList<QStringList> labels;
    for (const word::TemplateBlock& block : source.blocks) {
        const auto* table = std::get_if<word::TemplateTable>(&block);
        if (!table)
            continue;
        for (const word::TemplateRow& row : table->rows) {
            if (row.cells.size() < 2)
                continue;
            for (const word::TemplateLine& cell : row.cells) {
                QStringList lines{QString()};
                bool value = false;
                for (const word::TemplateInline& i : cell) {
                    value = value || i.kind == word::TemplateInline::Kind::Bookmark;
                    if (i.kind == word::TemplateInline::Kind::Paragraph && !lines.last().isEmpty())
                        lines << QString();
                    else if (i.kind == word::TemplateInline::Kind::Text)
                        lines.last() += i.text.simplified().remove(QLatin1Char(' '));
                }
                const QString text = lines.join(QString());
                if (!value && text.size() >= 2 && !text.contains(notALabel))
                    labels << lines;
            }
        }
    }
    return labels;
}

}  // namespace tablelabels
