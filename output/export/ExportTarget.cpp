#include "output/export/ExportTarget.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFileInfo>

namespace wordexport {

namespace {

// A folder's path with links resolved as far as the folder exists, so that another spelling
// of the same folder (a link, "..", a different case on Windows) compares equal.
QString resolved(const QString& path) {
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            break;
        rest = QFileInfo(existing).fileName() + (rest.isEmpty() ? QString() : QLatin1Char('/') + rest);
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    const QString base = canonical.isEmpty() ? existing : canonical;
    return rest.isEmpty() ? base : QDir(base).filePath(rest);
}

bool isInside(const QString& path, const QString& folder) {
    const QString f = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(f, fileNameCase()) || path.compare(folder, fileNameCase()) == 0;
}

}  // namespace

void refuseTemplateFolderTarget(const QString& target, const Paths& paths) {
    const QString where = resolved(target);
    for (const QString& folder : {paths.templateDir(), paths.workTemplateDir()}) {
        if (isInside(where, resolved(folder)))
            throw AppError(QStringLiteral("不能保存到程序的模板文件夹“%1”中，请选择其他位置！")
                               .arg(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))));
    }
}

}  // namespace wordexport
