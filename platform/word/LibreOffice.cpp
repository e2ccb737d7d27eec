#include "platform/word/LibreOffice.h"

#include "platform/AppError.h"
#include "platform/Subprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>

namespace word::LibreOffice {

namespace {

// The program a test puts in the place of soffice, "" for the real one.
QString& executableForTests() {
    static QString program;
    return program;
}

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
    Subprocess p;
    p.start(program, {QStringLiteral("--version")});
    if (p.waitForFinished(30000)) {
        const auto m = version.match(QString::fromLocal8Bit(p.readAllStandardOutput()));
        if (m.hasMatch())
            return m.captured(1);
    }
    return {};
}

QString settingItem(const Setting& setting) {
    return QStringLiteral("<item oor:path=\"%1\"><prop oor:name=\"%2\" oor:op=\"fuse\"><value>%3</value></prop></item>\n")
        .arg(setting.path.toHtmlEscaped(), setting.property.toHtmlEscaped(), setting.value.toHtmlEscaped());
}

void seedProfile(const QString& profileDir, const QString& version, const QList<Setting>& settings) {
    QString items;
    if (!version.isEmpty())
        items += settingItem({QStringLiteral("/org.openoffice.Setup/Product"), QStringLiteral("ooSetupLastVersion"), version});
    for (const Setting& setting : settings)
        items += settingItem(setting);
    if (items.isEmpty())
        return;
    QDir().mkpath(profileDir + QStringLiteral("/user"));
    QFile file(profileDir + QStringLiteral("/user/registrymodifications.xcu"));
    if (!file.open(QIODevice::WriteOnly))
        return;  // an unseeded profile only makes the start slower
    const QByteArray text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                                           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                                           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n%1</oor:items>\n")
                                .arg(items)
                                .toUtf8();
    if (file.write(text) != text.size() || !file.flush()) {
        file.close();  // its own failing flush would keep QFile::remove() from removing it
        QFile::remove(file.fileName());  // half a settings file is worse than none
    }
}

}  // namespace

QString executable() {
    const QString& replaced = executableForTests();
    return replaced.isEmpty() ? findExecutable() : replaced;
}

bool isInstalled() { return !executable().isEmpty(); }

namespace {

QString folderHoldingSofficeBin(const QString& file) {
    const QFileInfo resolved(QFileInfo(file).canonicalFilePath());
    if (resolved.fileName().isEmpty())
        return {};
    const QDir folder = resolved.dir();
    return QFileInfo(folder.filePath(QStringLiteral("soffice.bin"))).isFile() ? folder.path() : QString();
}

}  // namespace

QString programFolderOf(const QString& program) {
    const QString path = QFileInfo(program).isAbsolute() ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return {};
    if (const QString folder = folderHoldingSofficeBin(path); !folder.isEmpty())
        return folder;
    // A launcher script: a few lines that run LibreOffice's own soffice.
    QFile script(path);
    constexpr qint64 kScriptBytes = 4096;
    if (script.size() > kScriptBytes || !script.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = script.read(kScriptBytes);
    if (!text.startsWith("#!"))
        return {};
    static const QRegularExpression named(QStringLiteral("([^\\s\"'=]+/program/soffice)(?![\\w.])"));
    for (auto m = named.globalMatch(QString::fromLocal8Bit(text)); m.hasNext();)
        if (const QString folder = folderHoldingSofficeBin(m.next().captured(1)); !folder.isEmpty())
            return folder;
    return {};
}

bool showsWindows(const QString& programFolder) {
    const QStringList backends = QDir(programFolder).entryList({QStringLiteral("*vclplug_*")}, QDir::Files);
    return std::any_of(backends.begin(), backends.end(), [](const QString& name) {
        return !name.contains(QLatin1String("vclplug_svp")) && !name.contains(QLatin1String("vclplug_headless"));
    });
}

bool isLegacyWordFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(8) == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

namespace {

// An output file of a conversion and the file it is made from.
struct Output {
    QString path;
    QString source;
};

// How one run of soffice ended.
struct RunResult {
    bool crashed = false;
    int exitCode = 0;
    QString printed;  // standard output and error, merged
};

// What soffice said and how it ended, for the message of a failed conversion.
QString describe(const RunResult& result) {
    QString printed = result.printed.trimmed();
    constexpr qsizetype kShown = 2000;  // the end tells most
    if (printed.size() > kShown)
        printed = QStringLiteral("…") + printed.right(kShown);
    const QString status = result.crashed ? QStringLiteral("soffice 异常终止")
                                          : QStringLiteral("soffice 退出码 %1").arg(result.exitCode);
    return printed.isEmpty() ? status + QStringLiteral("，没有输出") : status + QStringLiteral("，输出：\n") + printed;
}

// How often a conversion that may be stopped looks whether it is.
constexpr int kStopLookMs = 50;

// One start of soffice converting files with filter into outDir under the given profile.
RunResult runOnce(const QString& program, const QString& profile, const QStringList& files, const QString& filter,
                  const QString& outDir, int timeoutMs, const QStringList& environment, const std::atomic<bool>* stop) {
    QStringList args{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                     QStringLiteral("--headless"),  QStringLiteral("--norestore"),
                     QStringLiteral("--convert-to"), filter,
                     QStringLiteral("--outdir"),     QDir(outDir).absolutePath()};
    for (const QString& f : files)
        args.append(QFileInfo(f).absoluteFilePath());

    Subprocess process;
    process.startsOwnGroup();  // soffice runs the converter as a child: an end ends both
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty()) {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const QString& v : environment)
            variables.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(variables);
    }
    process.start(program, args);
    if (!process.waitForStarted(30000))
        throw AppError(QStringLiteral("无法启动 LibreOffice（%1）").arg(QDir::toNativeSeparators(program)));
    QElapsedTimer running;
    running.start();
    while (!process.waitForFinished(stop ? kStopLookMs : timeoutMs) && process.state() != QProcess::NotRunning) {
        if (stop && stop->load()) {
            process.endGroup();
            throw Stopped(QStringLiteral("LibreOffice 的转换已停止"));
        }
        if (running.hasExpired(timeoutMs)) {
            process.endGroup();
            throw AppError(QStringLiteral("LibreOffice 转换文档超时"));
        }
    }
    return {process.exitStatus() == QProcess::CrashExit, process.exitCode(),
            QString::fromLocal8Bit(process.readAllStandardOutput())};
}

// Converts files with filter into outDir; each of outputs must exist afterwards. soffice may end
// without writing an output now and then, the first start on a fresh profile above all (it sets
// the profile up and may stop there): the files still missing get a second run on the profile the
// first one has set up, and only a second miss fails, with what soffice said.
void run(const QStringList& files, const QString& filter, const QString& outDir, const QList<Output>& outputs,
         int timeoutMs, const QList<Setting>& settings = {}, const QStringList& environment = {},
         const std::atomic<bool>* stop = nullptr) {
    const QString program = executable();
    if (program.isEmpty())
        throw AppError(QStringLiteral("本机没有安装 LibreOffice，无法转换文档"));
    // Conversions may run side by side: the versions read so far are shared.
    static QMutex reading;
    static QHash<QString, QString> versions;
    QString version;
    {
        const QMutexLocker locked(&reading);
        if (!versions.contains(program))
            versions.insert(program, productVersion(program));
        version = versions.value(program);
    }

    QTemporaryDir profile;
    if (!profile.isValid() || !QDir().mkpath(outDir))
        throw AppError(QStringLiteral("无法创建转换文档所需的临时文件夹"));
    seedProfile(profile.path(), version, settings);
    for (const Output& output : outputs)
        QFile::remove(output.path);  // an old output must not pass for a new one

    QStringList pending = files;
    for (int attempt = 1;; ++attempt) {
        RunResult result;
        try {
            result = runOnce(program, profile.path(), pending, filter, outDir, timeoutMs, environment, stop);
        } catch (const Stopped&) {
            for (const Output& output : outputs)
                QFile::remove(output.path);  // a stopped run leaves no output, whole or in part
            throw;
        }
        QStringList missing;
        for (const Output& output : outputs)
            if (!QFileInfo(output.path).isFile() && !missing.contains(output.source))
                missing << output.source;
        if (missing.isEmpty())
            return;
        if (attempt == 2)
            throw AppError(QStringLiteral("LibreOffice 未能转换文档“%1”（试了两次；%2）")
                               .arg(QDir::toNativeSeparators(missing.constFirst()), describe(result)));
        pending = missing;
    }
}

}  // namespace

void setExecutableForTests(const QString& program) { executableForTests() = program; }

Setting smartArtAsShapes() {
    return {QStringLiteral("/org.openoffice.Office.Common/Filter/Microsoft/Import"), QStringLiteral("SmartArtToShapes"),
            QStringLiteral("true")};
}

QStringList convert(const QStringList& files, const QString& filter, const QString& outDir, int timeoutMs,
                    const QList<Setting>& settings, const QStringList& environment, const std::atomic<bool>* stop) {
    const QString extension = filter.section(QLatin1Char(':'), 0, 0);
    QStringList paths;
    QList<Output> outputs;
    for (const QString& f : files) {
        const QString path = QDir(outDir).absoluteFilePath(QFileInfo(f).completeBaseName() + QLatin1Char('.') + extension);
        if (paths.contains(path))  // soffice would overwrite one output with the other
            throw AppError(QStringLiteral("要转换的文档“%1”与另一文档同名").arg(QDir::toNativeSeparators(f)));
        paths << path;
        outputs << Output{path, f};
    }
    run(files, filter, outDir, outputs, timeoutMs, settings, environment, stop);
    return paths;
}

QStringList convertSheetsToCsv(const QString& workbook, const QStringList& sheetNames, const QString& outDir,
                               int timeoutMs) {
    // Field separator ",", quote '"', UTF-8, from line 1, cells as shown; sheet -1: every sheet.
    const QString filter = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1");
    QStringList paths;
    QList<Output> outputs;
    for (const QString& sheet : sheetNames) {
        paths << QDir(outDir).absoluteFilePath(QFileInfo(workbook).completeBaseName() + QLatin1Char('-') + sheet +
                                               QStringLiteral(".csv"));
        outputs << Output{paths.last(), workbook};
    }
    run({workbook}, filter, outDir, outputs, timeoutMs);
    return paths;
}

}  // namespace word::LibreOffice
