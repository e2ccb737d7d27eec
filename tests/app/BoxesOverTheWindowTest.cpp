// Every box of the program and its file dialogs stand centred over the window they belong to,
// also when the window system places that window only after the box came (as it does with a
// window the program has just shown: until then the window stands at the screen's corner as far
// as the program knows). The real boxes, each closed once it has been looked at.
#include "AppFixture.h"
#include "RealMessageBoxes.h"
#include "app/Program.h"
#include "app/files/StartNotices.h"
#include "support/Keyboard.h"
#include "support/TempFolderOverride.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace {

// Where a box stood over its window, by their frames.
struct Place {
    QRect box;
    QRect window;
    bool windowOnScreen = true;  // the window itself was on the screen under the box
};

// True when the box's centre lies on the window's (a pixel either way for the halves).
bool centred(const Place& place) {
    const QPoint off = place.box.center() - place.window.center();
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

std::string said(const Place& place) {
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return (QStringLiteral("box ") + rect(place.box) + QStringLiteral(" over window ") + rect(place.window)).toStdString();
}

// Once the next modal box is shown: where it stands; then the window moved to `placed`, as the
// window system places it, and where the box stands once that has come through; then the box
// closed.
std::shared_ptr<QList<Place>> watchNextBox(QWidget* window, QPoint placed) {
    auto places = std::make_shared<QList<Place>>();
    whenModalShown([places, window, placed](QWidget* box) {
        places->append({box->frameGeometry(), window->frameGeometry(),
                        window->windowHandle() && window->windowHandle()->isVisible()});
        window->move(placed);
        // Given the time the window system takes; a box that stays where it was shows in the place.
        [[maybe_unused]] const bool followed = QTest::qWaitFor(
            [&] { return window->pos() == placed && centred({box->frameGeometry(), window->frameGeometry()}); }, 2000);
        places->append({box->frameGeometry(), window->frameGeometry()});
        static_cast<QDialog*>(box)->reject();
    });
    return places;
}

class BoxesOverTheWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Dialogs::install(std::make_unique<RealMessageBoxes>());
    }
    void TearDown() override {
        ScriptedDialogs::install();  // no real box after the test
        AppFixture::TearDown();
    }
    // The program started in paths (its start form answered already): the first box it shows
    // stands centred over the main window as it comes and once the window system placed it.
    void expectTheStartsBoxOverItsWindow(const Paths& paths) {
        window = Program::startMainWindow(paths);
        ASSERT_NE(window, nullptr);
        const QRect screen = window->screen()->availableGeometry();
        window->move(screen.topLeft());
        const auto places = watchNextBox(window.get(), screen.topLeft() + QPoint(40, 0));
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return places->size() == 2; }, 5000));
        EXPECT_TRUE(centred(places->at(0))) << "as it came: " << said(places->at(0));
        EXPECT_TRUE(centred(places->at(1))) << "once the window was placed: " << said(places->at(1));
        // A box shown while the window is still on its way (in its show) stands alone on the
        // desktop, which shows the window only after it.
        EXPECT_TRUE(places->at(0).windowOnScreen) << "the box came before its window was on the screen";
        keyboard::settle();
    }
};

TEST_F(BoxesOverTheWindow, EveryBoxKindAndTheFileDialogsStandCentredOverTheWindow) {
    start(QStringLiteral("personal"));
    // Large enough that the file dialogs centred over it lie whole on the test's screen, at the
    // screen's corner and placed, a little away from it.
    const QRect screen = window->screen()->availableGeometry();
    window->resize(screen.width() - 100, screen.height() - 100);
    window->move(screen.topLeft());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == screen.topLeft(); }));
    const QPoint placed = screen.topLeft() + QPoint(50, 50);
    const QString longText = QStringLiteral("一段很长的说明，").repeated(12);
    const struct {
        const char* name;
        std::function<void()> show;
    } cases[] = {
        {"information", [] { Dialogs::inform(QStringLiteral("提示的话"), QStringLiteral("提示"), Dialogs::IconInformation); }},
        {"question", [] { Dialogs::askYesNo(QStringLiteral("是否继续？")); }},
        {"warning, default No", [] {
             Dialogs::get().message(QStringLiteral("确认删除？"), QStringLiteral("删除"),
                                    Dialogs::YesNo | Dialogs::IconWarning | Dialogs::DefaultButton2);
         }},
        {"error", [] { Dialogs::get().message(QStringLiteral("出错了"), QStringLiteral("错误"), Dialogs::Ok | Dialogs::IconError); }},
        {"yes, no, cancel", [] {
             Dialogs::get().message(QStringLiteral("是否保存？"), QStringLiteral("提示"), Dialogs::YesNoCancel | Dialogs::IconQuestion);
         }},
        {"ok, cancel, a long text", [&] { Dialogs::get().message(longText, QStringLiteral("提示"), Dialogs::OkCancel); }},
        {"save dialog", [] { Dialogs::get().saveFileName(QStringLiteral("保存"), QStringLiteral("申请书.zip"), QStringLiteral("压缩文件 (*.zip)")); }},
        {"open dialog", [] { Dialogs::get().openFileName(QStringLiteral("打开"), QStringLiteral("压缩文件 (*.zip)")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->move(screen.topLeft());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == screen.topLeft(); }));
        const auto places = watchNextBox(window.get(), placed);
        c.show();
        ASSERT_EQ(places->size(), 2);
        EXPECT_TRUE(centred(places->at(0))) << "as it came: " << said(places->at(0));
        EXPECT_TRUE(centred(places->at(1))) << "once the window was placed: " << said(places->at(1));
        EXPECT_NE(places->at(1).window.topLeft(), places->at(0).window.topLeft());
    }
}

// A box of many lines (a word processor's output quoted in full) fits the screen with its button
// in reach: it shows its first lines, the cause, and the whole text on request.
TEST_F(BoxesOverTheWindow, ABoxOfManyLinesFitsTheScreenWithItsCauseFirst) {
    start(QStringLiteral("personal"));
    QStringList output;
    for (int i = 1; i <= 80; ++i)
        output << QStringLiteral("第 %1 行：文字处理程序的输出").arg(i);
    const QString cause = QStringLiteral("文字处理程序“lowriter”启动后立即结束了（退出码 134）。");
    struct Seen {
        QRect box;
        QRect button;
        QRect room;
        QString text;
        QString details;
    };
    auto seen = std::make_shared<Seen>();
    whenModalShown([seen](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        seen->box = box->frameGeometry();
        QAbstractButton* ok = box->buttons().value(0);
        seen->button = ok ? QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()) : QRect();
        seen->room = box->screen()->availableGeometry();
        seen->text = box->text();
        seen->details = box->detailedText();
        box->reject();
    });
    Dialogs::inform(cause + QStringLiteral("\n它的输出：\n") + output.join(u'\n'), QStringLiteral("编辑文档"),
                    Dialogs::Ok | Dialogs::IconWarning);
    EXPECT_TRUE(seen->room.contains(seen->box)) << seen->box.height() << " px over a screen of " << seen->room.height();
    EXPECT_TRUE(seen->room.contains(seen->button));
    EXPECT_TRUE(seen->text.remove(QChar(0x200B)).startsWith(cause)) << seen->text.toStdString();
    EXPECT_TRUE(seen->details.contains(output.last())) << seen->details.toStdString();
}

// The start's box (what an earlier start did not get to tell) comes over the main window, and
// stays over it once the window system has placed the window.
TEST_F(BoxesOverTheWindow, TheStartsBoxStandsOverTheMainWindowOnceItIsPlaced) {
    const OwnTempFolder temp{work.path()};  // the start sweeps the temporary folder
    const Paths paths{QStringLiteral(SORVANE_BIN_DIR), work.path()};
    StartNotices(paths).add({QString(), QStringLiteral("上次启动时保留的文件在这里。"), QString(), QString()});
    Settings::setUserType(QStringLiteral("personal"));
    whenModalShown([](QWidget* form) {
        if (QTest::qWaitForWindowActive(form))
            keyboard::press(Qt::Key_Return);  // 确认
    });
    expectTheStartsBoxOverItsWindow(paths);
}

// The box of a start without a user type comes over the main window too, once it is shown.
TEST_F(BoxesOverTheWindow, TheBoxOfAStartWithoutAUserTypeStandsOverTheMainWindow) {
    forgetUserType();
    whenModalShown([](QWidget* form) { QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("suiButton1")), Qt::LeftButton); });
    expectTheStartsBoxOverItsWindow(Paths{QStringLiteral(SORVANE_BIN_DIR), work.path()});
}

}  // namespace
