// The private folder of a companion file's edit whose program was killed stays in the
// temporary folder; a later start removes it once no word processor holds the copy open (no
// live lock on it), and never a folder of an edit that still runs.
#include "AppFixture.h"
#include "app/Program.h"
#include "platform/word/EditingCopy.h"
#include "support/SmallDocx.h"
#include "support/TempFolderOverride.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process of the test that ends when the test is through with it.
struct Child {
    explicit Child(pid_t id = -1) : pid(id) {}
    Child(Child&& other) noexcept : pid(other.pid) { other.pid = -1; }
    Child& operator=(Child&&) = delete;
    pid_t pid;
    void kill() {
        if (pid <= 0)
            return;
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~Child() { kill(); }
};

// Runs work in a child process, which tells the line it returns and waits to be killed.
Child runInChild(const std::function<QByteArray()>& work, QByteArray* told) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return Child();
    Child child(fork());
    if (child.pid == 0) {
        const QByteArray line = work() + '\n';
        [[maybe_unused]] const auto written = ::write(pipeFds[1], line.constData(), size_t(line.size()));
        for (;;)
            pause();
    }
    close(pipeFds[1]);
    QByteArray line;
    char c = 0;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(pipeFds[0]);
    *told = line;
    return child;
}

class AbandonedEdits : public AppFixture {
protected:
    // The edits' folders lie in a temporary folder of the test's own: a start of another test
    // program would sweep the machine's.
    const QString ownTemp = [this] {
        QDir(work.path()).mkdir(QStringLiteral("tmp"));
        return work.filePath(QStringLiteral("tmp"));
    }();
    const TempFolderOverride temp{ownTemp};

    // The copy of an edit of original whose program is killed while the copy is open.
    QString copyOfKilledEdit(const QString& original) {
        QByteArray copy;
        Child editor = runInChild(
            [&] {
                auto* editing = new word::EditingCopy(original);  // lives until the process is killed
                editing->make();
                return QFile::encodeName(editing->path());
            },
            &copy);
        editor.kill();
        return QFile::decodeName(copy);
    }
    // A word processor that holds file open, with the lock LibreOffice takes on a document.
    static Child holdOpen(const QString& file) {
        QByteArray ready;
        Child holder = runInChild(
            [&] {
                const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR);
                struct flock lock {};
                lock.l_type = F_WRLCK;
                lock.l_whence = SEEK_SET;
                return QByteArray(fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? "locked" : "failed");
            },
            &ready);
        EXPECT_EQ(ready, QByteArray("locked"));
        return holder;
    }
    void startProgram() {
        whenModalShown([](QWidget* form) {
            QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("suiButton1")), Qt::LeftButton);
        });
        const std::unique_ptr<MainWindow> started = Program::startMainWindow(Paths{QStringLiteral(SORVANE_BIN_DIR), work.path()});
        ASSERT_NE(started, nullptr);
    }
    static bool folderOf(const QString& copy) { return QFileInfo(QFileInfo(copy).absolutePath()).isDir(); }
};

TEST_F(AbandonedEdits, ALaterStartRemovesTheFolderOnceNoWordProcessorHoldsItsCopy) {
    const QString original = work.filePath(QStringLiteral("temp.docx"));
    smalldocx::writeText(original, QStringLiteral("第四五六项"));
    const QString killed = copyOfKilledEdit(original);
    const QString stillOpen = copyOfKilledEdit(original);
    ASSERT_TRUE(QFile::exists(killed) && QFile::exists(stillOpen));
    Child wordProcessor = holdOpen(stillOpen);
    word::EditingCopy running(original);  // an edit of this program that goes on
    running.make();

    startProgram();
    EXPECT_FALSE(folderOf(killed));
    EXPECT_TRUE(QFile::exists(stillOpen));
    EXPECT_TRUE(QFile::exists(running.path()));

    wordProcessor.kill();
    startProgram();
    EXPECT_FALSE(folderOf(stillOpen));
    EXPECT_TRUE(QFile::exists(running.path()));
    running.drop();
}

}  // namespace
