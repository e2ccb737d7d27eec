// A label beside or above values in a form's table prints on one line, or on the lines its
// template gives it: a column is made wide enough for twelve characters of a label, so a longer
// one says where it breaks ("参加单位\n（按贡献大小排序）").
#include "WordTestSupport.h"
#include "support/QtPrinters.h"
#include "support/TableLabels.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace wordtest;

namespace {

constexpr int kLongestLabelLine = 12;  // characters

TEST(TemplateLabelLines, EveryLabelOfATableKeepsToTheLinesItsTemplateGivesIt) {
    const QStringList sources = QDir(templateSourceDir()).entryList({QStringLiteral("*.tpl")}, QDir::Files);
    ASSERT_FALSE(sources.isEmpty());
    for (const QString& source : sources) {
        SCOPED_TRACE(source.toStdString());
        QStringList tooLong;
        for (const QStringList& label : tablelabels::labelsOf(word::TemplateSource::load(QDir(templateSourceDir()).filePath(source))))
            for (const QString& line : label)
                if (line.size() > kLongestLabelLine)
                    tooLong << line;
        EXPECT_EQ(tooLong, QStringList()) << "labels of more than " << kLongestLabelLine << " characters on a line";
    }
}

}  // namespace
