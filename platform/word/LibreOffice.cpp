#include "platform/word/LibreOffice.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace word::LibreOffice {

namespace {

QString findExecutable() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
#ifdef Q_OS_WIN
    for (const QString& dir : {qEnvironmentVariable("ProgramFiles"), qEnvironmentVariable("ProgramFiles(x86)")}) {
        const QString candidate = dir + QStringLiteral("/LibreOffice/program/soffice.exe");
        if (!dir.isEmpty() && QFileInfo::exists(candidate))
            return candidate;
    }
#endif
    return {};
}

// "7.4" from the bootstrap file beside the real program ("ProductKey=LibreOffice 7.4"),
// else from "soffice --version".
QString productVersion(const QString& program) {
    static const QRegularExpression version(QStringLiteral("(\\d+\\.\\d+)"));
    const QDir dir = QFileInfo(QFileInfo(program).canonicalFilePath()).dir();
    for (const char* name : {"bootstraprc", "bootstrap.ini"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("ProductKey=")) {
                const auto m = version.match(QString::fromUtf8(line));
                if (m.hasMatch())
                    return m.captured(1);
            }
    }
    QProcess p;
    p.start(program, {QStringLiteral("--version")});
    if (p.waitForFinished(30000)) {
        const auto m = version.match(QString::fromLocal8Bit(p.readAllStandardOutput()));
        if (m.hasMatch())
            return m.captured(1);
    }
    return {};
}

void seedProfile(const QString& profileDir, const QString& version) {
    QDir().mkpath(profileDir + QStringLiteral("/user"));
    QFile file(profileDir + QStringLiteral("/user/registrymodifications.xcu"));
    if (!file.open(QIODevice::WriteOnly))
        return;  // an unseeded profile only makes the start slower
    file.write(QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                   "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                   "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                   "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
                   "oor:op=\"fuse\"><value>%1</value></prop></item>\n"
                   "</oor:items>\n")
                   .arg(version)
                   .toUtf8());
}

}  // namespace

QString executable() { return findExecutable(); }

bool isInstalled() { return !executable().isEmpty(); }

bool isLegacyWordFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(8) == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

QStringList convert(const QStringList& files, const QString& filter, const QString& outDir, int timeoutMs) {
    const QString program = executable();
    if (program.isEmpty())
        throw AppError(QStringLiteral("本机没有安装 LibreOffice，无法转换文档"));
    static const QString version = productVersion(program);

    QTemporaryDir profile;
    if (!profile.isValid() || !QDir().mkpath(outDir))
        throw AppError(QStringLiteral("无法创建转换文档所需的临时文件夹"));
    if (!version.isEmpty())
        seedProfile(profile.path(), version);

    QStringList args{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                     QStringLiteral("--headless"),  QStringLiteral("--norestore"),
                     QStringLiteral("--convert-to"), filter,
                     QStringLiteral("--outdir"),     QDir(outDir).absolutePath()};
    const QString extension = filter.section(QLatin1Char(':'), 0, 0);
    QStringList outputs;
    for (const QString& f : files) {
        const QFileInfo info(f);
        args.append(info.absoluteFilePath());
        const QString output = QDir(outDir).absoluteFilePath(info.completeBaseName() + QLatin1Char('.') + extension);
        if (outputs.contains(output))  // soffice would overwrite one output with the other
            throw AppError(QStringLiteral("要转换的文档“%1”与另一文档同名").arg(QDir::toNativeSeparators(f)));
        outputs.append(output);
        QFile::remove(outputs.last());  // an old output must not pass for a new one
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted(30000))
        throw AppError(QStringLiteral("无法启动 LibreOffice（%1）").arg(QDir::toNativeSeparators(program)));
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        throw AppError(QStringLiteral("LibreOffice 转换文档超时"));
    }
    for (int i = 0; i < outputs.size(); ++i)
        if (!QFileInfo(outputs[i]).isFile())
            throw AppError(QStringLiteral("LibreOffice 未能转换文档“%1”").arg(QDir::toNativeSeparators(files[i])));
    return outputs;
}

}  // namespace word::LibreOffice
