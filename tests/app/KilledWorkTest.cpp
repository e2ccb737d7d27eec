// Unsaved work outlives a kill: the program (a process of its own, driven line by line) is
// killed with SIGKILL at a chosen moment of each road, and the next start names the document
// once and, answered 是, shows exactly what the page showed at the last record, field by field
// and Word file by Word file, modified and to be saved to the document's own file; the start
// after that offers nothing more.
#include "platform/Settings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

const QString kOfferCaption = QStringLiteral("恢复没有保存的修改");

// The program in a process of its own, answering the start's boxes as given.
class Program {
public:
    Program(const QString& workBase, const QStringList& answers) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(SORVANE_BIN_DIR "/program_helper"), QStringList{workBase} + answers);
        first_ = line();
    }
    ~Program() { kill(); }

    // What it answered once started ("started", or "paused" at a box of the start).
    const QString& first() const { return first_; }
    QString send(const QString& command) {
        process_.write(command.toUtf8() + '\n');
        process_.waitForBytesWritten();
        return line();
    }
    void kill() {
        if (process_.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished();
    }

private:
    QString line() {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(30000))
                return QStringLiteral("(no answer)");
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    QProcess process_;
    QString first_;
};

// The offers among what a start said.
QStringList offers(const QString& said) {
    QStringList texts;
    for (const QJsonValue& box : QJsonDocument::fromJson(said.toUtf8()).array())
        if (box.toObject().value(QStringLiteral("caption")).toString() == kOfferCaption)
            texts << box.toObject().value(QStringLiteral("text")).toString();
    return texts;
}

// The fields (or Word files) whose values differ, each with both values; "" when none does.
std::string differences(const QString& shown, const QString& expected) {
    const QJsonObject a = QJsonDocument::fromJson(shown.toUtf8()).object();
    const QJsonObject b = QJsonDocument::fromJson(expected.toUtf8()).object();
    if (a.isEmpty() != b.isEmpty())
        return (shown + QStringLiteral(" | ") + expected).toStdString();
    QStringList differing;
    QStringList keys = a.keys() + b.keys();
    keys.removeDuplicates();
    for (const QString& key : keys)
        if (a.value(key) != b.value(key))
            differing << key + QStringLiteral(": ") + QString::fromUtf8(QJsonDocument(QJsonArray{a.value(key), b.value(key)}).toJson(QJsonDocument::Compact));
    return differing.join(u'\n').toStdString();
}

struct Road {
    const char* name;
    // Commands up to the kill: "snapshot" notes what the page and its Word files show then; the
    // last command leaves the program standing ("paused") where it is killed, unless it is
    // killed after the last command's answer.
    std::vector<const char*> commands;
    bool killedPaused = false;
    const char* document = "";  // the file the document given back saves to, under the test's folder
    const char* named = "";     // what the offer calls it; "" where the last save holds it all
};

class KilledWork : public ::testing::TestWithParam<Road> {
protected:
    void SetUp() override {
        Settings::setUserType(QStringLiteral("personal"));
        ASSERT_TRUE(QDir().mkpath(work()) && QDir().mkpath(documents()));
    }
    QString work() const { return dir.filePath(QStringLiteral("work")); }
    QString documents() const { return dir.filePath(QStringLiteral("我的文档")); }
    QString expand(const char* command) const {
        return QString::fromUtf8(command).replace(QStringLiteral("{docs}"), documents());
    }
    QTemporaryDir dir;
};

TEST_P(KilledWork, TheNextStartGivesBackWhatTheLastRecordHeldAndSaysItOnce) {
    const Road& road = GetParam();
    QString fields, words;
    {
        Program program(work(), {});
        ASSERT_EQ(program.first(), QStringLiteral("started"));
        for (const char* command : road.commands) {
            if (QString::fromUtf8(command) == QLatin1String("snapshot")) {
                fields = program.send(QStringLiteral("fields"));
                words = program.send(QStringLiteral("words"));
                continue;
            }
            const QString answer = program.send(expand(command));
            ASSERT_TRUE(answer == QLatin1String("ok") || answer == QLatin1String("recorded") || answer == QLatin1String("paused"))
                << command << ": " << answer.toStdString();
        }
        program.kill();
    }
    ASSERT_FALSE(fields.isEmpty());

    const QString document = *road.document ? QDir(documents()).filePath(QString::fromUtf8(road.document)) : QString();
    Program again(work(), {QStringLiteral("yes")});
    ASSERT_EQ(again.first(), QStringLiteral("started"));
    if (!*road.named) {
        // Saved after the last record: nothing to offer, and the file holds what the page showed.
        EXPECT_EQ(offers(again.send(QStringLiteral("said"))), QStringList());
        EXPECT_EQ(again.send(QStringLiteral("open ") + document), QStringLiteral("ok"));
        EXPECT_EQ(differences(again.send(QStringLiteral("fields")), fields), "");
        return;
    }
    const QStringList offered = offers(again.send(QStringLiteral("said")));
    ASSERT_EQ(offered.size(), 1) << offered.join(u'\n').toStdString();
    EXPECT_TRUE(offered.first().contains(QString::fromUtf8(road.named))) << offered.first().toStdString();
    EXPECT_EQ(differences(again.send(QStringLiteral("fields")), fields), "");
    EXPECT_EQ(differences(again.send(QStringLiteral("words")), words), "");
    const QJsonObject state = QJsonDocument::fromJson(again.send(QStringLiteral("state")).toUtf8()).object();
    EXPECT_TRUE(state.value(QStringLiteral("modified")).toBool());
    EXPECT_EQ(state.value(QStringLiteral("file")).toString(), document);
    // Given up at the clean end of the program that took it back.
    EXPECT_EQ(again.send(QStringLiteral("quit")), QStringLiteral("bye"));

    Program after(work(), {});
    ASSERT_EQ(after.first(), QStringLiteral("started"));
    EXPECT_EQ(offers(after.send(QStringLiteral("said"))), QStringList());
    // Nothing is left of the records, a write a kill cut short included.
    EXPECT_EQ(QDir(QDir(work()).filePath(QStringLiteral("recovery"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Killed while its start offers a record: the next start offers it again, once.
TEST_F(KilledWork, AStartKilledAtItsOfferOffersItAgainOnce) {
    QString fields;
    {
        Program program(work(), {});
        ASSERT_EQ(program.first(), QStringLiteral("started"));
        for (const char* command : {"action A2", "type EDapplyer 李明", "wait-record"})
            ASSERT_NE(program.send(QString::fromUtf8(command)), QStringLiteral("no record"));
        fields = program.send(QStringLiteral("fields"));
    }
    {
        Program offering(work(), {QStringLiteral("pause")});
        ASSERT_EQ(offering.first(), QStringLiteral("paused"));
    }
    Program again(work(), {QStringLiteral("yes")});
    ASSERT_EQ(again.first(), QStringLiteral("started"));
    EXPECT_EQ(offers(again.send(QStringLiteral("said"))).size(), 1);
    EXPECT_EQ(differences(again.send(QStringLiteral("fields")), fields), "");
}

const Road kRoads[] = {
    {"TypingInFields",
     {"action A2", "type EDtitle 城市水系统韧性评估", "type EDapplyer 李明", "wait-record", "snapshot"},
     false, "", "申请书-李明"},
    {"TypingInAGrid",
     {"action A2", "type EDapplyer 王芳", "cell GridAbroad 1 0 德国", "cell GridAbroad 1 3 合作交流", "wait-record", "snapshot"},
     false, "", "申请书-王芳"},
    {"ARecordDialogJustConfirmed",
     {"action P2", "patent GridMidPatent_Add", "wait-record", "snapshot"},
     false, "", "年度执行情况-"},
    {"AWordFileWrittenBackNeverSaved",
     {"action A2", "fill", "save {docs}/申请书-李明.zip", "open {docs}/申请书-李明.zip", "companion 0 第四五六项写回后的新内容",
      "wait-record", "snapshot"},
     false, "申请书-李明.zip", "申请书-李明"},
    {"InTheMiddleOfWritingTheRecord",
     {"action A2", "type EDapplyer 李明", "wait-record", "snapshot", "pause-write", "type EDtitle 没有写完的记录",
      "wait-record"},
     true, "", "申请书-李明"},
    {"JustAfterASave",
     {"action A2", "fill", "save {docs}/申请书-李明.zip", "open {docs}/申请书-李明.zip", "type EDtitle 保存前的最后修改",
      "wait-record", "snapshot",
      "pause-box", "save {docs}/申请书-李明.zip"},
     true, "申请书-李明.zip", ""},
    {"InTheFileDialogOfASave",
     {"action A2", "type EDapplyer 赵云", "wait-record", "snapshot", "pause-box", "save {docs}/申请书-赵云.zip"},
     true, "", "申请书-赵云"},
};

INSTANTIATE_TEST_SUITE_P(Roads, KilledWork, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace
