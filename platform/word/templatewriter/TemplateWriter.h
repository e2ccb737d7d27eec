#pragma once
#include "platform/word/templatewriter/TemplateSource.h"

#include <QByteArray>
#include <QString>

namespace word {

// Writes the .docx of a template source: A4 pages, Chinese body text in 宋体 (SimSun) and
// headings in 黑体 (SimHei), Latin text in Times New Roman, zh-CN as the East Asian language,
// bordered tables of the full text width, every {name} a collapsed bookmark.
// The file is written atomically; its folder is created when missing.
void writeTemplate(const TemplateSource& source, const QString& docxPath);

// The main document part alone, for checks of the layout.
QByteArray templateDocumentXml(const TemplateSource& source);

}  // namespace word
