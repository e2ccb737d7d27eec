// Every menu item is reached by its letters: Alt with the menu's letter, then the letter of
// each item down to the command, every key sent where the keyboard sends it.
#include "AppFixture.h"
#include "MenuKeys.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <vector>

namespace {

using K = Qt::Key;

// A command by its letters in a mode: the menu's letter (with Alt), then the items' letters.
struct Letters {
    const char* mode;
    std::vector<K> keys;
    const char* command;
};

// The menus as they stand in each mode, every item with its letter.
const Letters kLetters[] = {
    {"personal", {K::Key_F, K::Key_N, K::Key_A}, "A2"},  // 文件 新建个人项目文档 项目申请书
    {"personal", {K::Key_F, K::Key_N, K::Key_T}, "T1"},
    {"personal", {K::Key_F, K::Key_N, K::Key_P}, "P2"},
    {"personal", {K::Key_F, K::Key_N, K::Key_C}, "N33"},
    {"personal", {K::Key_F, K::Key_N, K::Key_F}, "N28"},
    {"personal", {K::Key_F, K::Key_O}, "O1"},  // 打开
    {"personal", {K::Key_F, K::Key_S}, "S1"},  // 保存
    {"personal", {K::Key_F, K::Key_A}, "N7"},  // 另存为
    {"personal", {K::Key_F, K::Key_C}, "N15"},  // 关闭
    {"personal", {K::Key_F, K::Key_E}, "C1"},  // 退出
    {"personal", {K::Key_V, K::Key_P}, "P1"},  // 视图 上一页
    {"personal", {K::Key_V, K::Key_L}, "L1"},  // 下一页
    {"personal", {K::Key_V, K::Key_E}, "E1"},  // 清空文档
    {"personal", {K::Key_M, K::Key_T}, "N31"},  // 格式转换 申请书转换为任务书
    {"personal", {K::Key_M, K::Key_A}, "N36"},  // 任务书转换为年度执行情况
    {"personal", {K::Key_O, K::Key_W}, "W1"},  // 导出文档 生成WORD文档 打印
    {"personal", {K::Key_O, K::Key_I}, "I1"},  // 数据合法性检查
    {"personal", {K::Key_O, K::Key_Z}, "Z1"},  // 生成上报文件
    {"personal", {K::Key_O, K::Key_U}, "U1"},  // 打开上报文件
    {"personal", {K::Key_Q, K::Key_C}, "N17"},  // 资料查询 代码查询
    {"personal", {K::Key_H, K::Key_C}, "C2"},  // 帮助 帮助主题
    {"personal", {K::Key_H, K::Key_A}, "N13"},  // 关于
    {"unit", {K::Key_F, K::Key_N, K::Key_A}, "A1"},  // 文件 新建单位项目文档 项目申请书
    {"unit", {K::Key_F, K::Key_N, K::Key_T}, "T2"},
    {"unit", {K::Key_F, K::Key_A}, "N7"},
    {"unit", {K::Key_V, K::Key_S}, "N11"},  // 视图 显示项目列表
    {"unit", {K::Key_V, K::Key_F}, "N19"},  // 首份文档
    {"unit", {K::Key_V, K::Key_R}, "N20"},  // 上一份文档
    {"unit", {K::Key_V, K::Key_N}, "N21"},  // 下一份文档
    {"unit", {K::Key_V, K::Key_D}, "N22"},  // 末份文档
    {"unit", {K::Key_V, K::Key_P}, "P1"},
    {"unit", {K::Key_V, K::Key_L}, "L1"},
    {"unit", {K::Key_M, K::Key_A}, "N27"},  // 项目处理 添加个人文档
    {"unit", {K::Key_M, K::Key_D}, "N25"},  // 删除个人文档
    {"unit", {K::Key_M, K::Key_E}, "N24"},  // 导出个人文档
    {"unit", {K::Key_Q, K::Key_C}, "N17"},
    {"unit", {K::Key_S, K::Key_L}, "N30"},  // 项目统计 项目清单
    {"unit", {K::Key_S, K::Key_T}, "N32"},  // 项目统计表
    {"unit", {K::Key_H, K::Key_A}, "N13"},
    {"", {K::Key_D, K::Key_B}, "N35"},  // no mode: 下载资料 下载经费预算书
};

class KeyboardMenuLetters : public AppFixture {
protected:
    // The menu item the letters choose, "" when they choose none; the command itself does
    // not run (every item is enabled and none reacts), so only the menus answer the keys.
    QString chosenBy(const std::vector<K>& keys) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        for (QAction* a : window->menuBar()->findChildren<QAction*>()) {
            quiet.push_back(std::make_unique<QSignalBlocker>(a));
            a->setEnabled(true);
        }
        for (QMenu* m : window->menuBar()->findChildren<QMenu*>())
            m->menuAction()->setEnabled(true);
        QString chosen;
        const QMetaObject::Connection spy =
            QObject::connect(window->menuBar(), &QMenuBar::triggered, [&](QAction* a) { chosen = a->objectName(); });
        bool first = true;
        for (const K key : keys) {
            menukeys::press(key, first ? Qt::AltModifier : Qt::NoModifier);
            first = false;
        }
        QObject::disconnect(spy);
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        return chosen;
    }
};

TEST_F(KeyboardMenuLetters, EveryMenuItemIsChosenByItsLetters) {
    QString mode = QStringLiteral("-");
    for (const Letters& l : kLetters) {
        if (mode != QString::fromLatin1(l.mode)) {
            mode = QString::fromLatin1(l.mode);
            start(mode);
        }
        EXPECT_EQ(chosenBy(l.keys).toStdString(), l.command) << (mode.isEmpty() ? "no mode" : l.mode);
    }
}

// A menu's letter is its own in its menu, so one press of it chooses the item. (Without a
// mode both New menus stand in 文件, each with its N, and their items are disabled.)
TEST_F(KeyboardMenuLetters, NoTwoItemsOfAMenuShareALetter) {
    for (const char* mode : {"personal", "unit"}) {
        start(QString::fromLatin1(mode));
        QList<QWidget*> menus{window->menuBar()};
        for (QMenu* m : window->menuBar()->findChildren<QMenu*>())
            menus << m;
        for (QWidget* menu : menus) {
            QStringList letters;
            for (QAction* a : menu->actions()) {
                if (!a->isVisible() || a->isSeparator())
                    continue;
                const QString letter = QKeySequence::mnemonic(a->text()).toString();
                EXPECT_FALSE(letter.isEmpty()) << mode << ": " << a->text().toStdString() << " has no letter";
                EXPECT_FALSE(!letter.isEmpty() && letters.contains(letter))
                    << mode << ": " << a->text().toStdString() << " shares " << letter.toStdString();
                letters << letter;
            }
        }
    }
}

}  // namespace
