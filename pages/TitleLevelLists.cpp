/*
 * Reads the title list first and the level list second, so a failure over the titles comes up
 * before the level list is looked at. One flag shared by all calls keeps the note about an absent
 * level list to a single showing.
 */
#include "pages/TitleLevelLists.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace titlelevels {

namespace {

bool told = false;

}  // namespace

std::optional<model::TitleLists> forCounts(const QString& templateDir) {
    model::TitleLists lists;
    lists.titles = model::readListFile(templateDir, model::kTitleListFile);
    if (!QFileInfo(QDir(templateDir).filePath(QString::fromLatin1(model::kLevelListFile))).isFile()) {
        if (!told) {
            // Set before the note is shown, so a call that comes while it is still open does not
            // show another.
            told = true;
            Dialogs::inform(model::missingListFile(templateDir, model::kLevelListFile) +
                                QStringLiteral("\n按职称级别统计的人数没有更新，仍是原来的数字。其他内容照常统计和保存。"),
                            QStringLiteral("提示"), Dialogs::Ok | Dialogs::IconInformation);
        }
        return std::nullopt;
    }
    lists.levels = model::readListFile(templateDir, model::kLevelListFile);
    return lists;
}

void forgetNoteForTests() { told = false; }

}  // namespace titlelevels
