#pragma once
// A clerk's walk through a document by the keyboard alone: from the control that holds the
// focus, Tab after Tab, doing at each control what the walk's table says for it (the keys of
// its next visit), until a given control is reached. Every key goes to the widget that holds
// the focus at that moment; the walk never sets the focus nor clicks.
#include "platform/TextCodec.h"
#include "platform/XmlDocument.h"
#include "platform/ZipArchive.h"
#include "support/Keyboard.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace tour {

// Keys as a short script: text is typed as keyboard::type types it ("\t" Tab, "\n" Enter),
// a key in braces is pressed: {F2}, {Esc}, {Down}, {Alt+Down}, {Shift+Tab}, {Ctrl+V} ...,
// and {paste:text} pastes the text through the clipboard.
inline void keys(const QString& script) {
    static const QHash<QString, Qt::Key> named = {
        {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("Enter"), Qt::Key_Return},
        {QStringLiteral("Esc"), Qt::Key_Escape},    {QStringLiteral("Space"), Qt::Key_Space},
        {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Home"), Qt::Key_Home},     {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("PgUp"), Qt::Key_PageUp},   {QStringLiteral("PgDn"), Qt::Key_PageDown},
        {QStringLiteral("Del"), Qt::Key_Delete},    {QStringLiteral("BS"), Qt::Key_Backspace},
        {QStringLiteral("F2"), Qt::Key_F2},         {QStringLiteral("F4"), Qt::Key_F4},
    };
    static const QRegularExpression braces(QStringLiteral("\\{([^}]*)\\}"));
    qsizetype at = 0;
    for (auto it = braces.globalMatch(script); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        keyboard::type(script.mid(at, m.capturedStart() - at));
        at = m.capturedEnd();
        const QString key = m.captured(1);
        if (key.startsWith(QLatin1String("paste:"))) {
            keyboard::paste(key.mid(6));
            continue;
        }
        Qt::KeyboardModifiers modifiers;
        QStringList parts = key.split(u'+');
        const QString last = parts.takeLast();
        for (const QString& m : parts)
            modifiers |= m == QLatin1String("Alt") ? Qt::AltModifier
                         : m == QLatin1String("Ctrl") ? Qt::ControlModifier
                                                      : Qt::ShiftModifier;
        if (named.contains(last))
            keyboard::press(named.value(last), modifiers);
        else if (last.size() == 1)
            keyboard::press(Qt::Key(last.at(0).toUpper().unicode()), modifiers);
        else
            ADD_FAILURE() << "no such key in a walk's script: " << key.toStdString();
    }
    keyboard::type(script.mid(at));
}

// What the clerk does at a control: the keys of each visit, first visit first; a visit
// beyond them only presses Tab. The keys should leave the control (end with Tab, or with
// the key that closes a dialog) unless the next visit is meant for the same control.
struct Visit {
    const char* control;
    QString keys;
};

// The control a widget belongs to: itself or the nearest parent with a name of the program's
// own (Qt names the parts of its widgets "qt_...").
inline QString controlOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return {};
}

class Walk {
public:
    explicit Walk(const std::vector<Visit>& visits) {
        for (const Visit& v : visits)
            planned_[QString::fromLatin1(v.control)].append(v.keys);
    }

    // Walks until the focus reaches the control until (which is then left as it is); fails
    // when it is not reached within the given number of steps.
    void until(const char* control, int steps = 3000) {
        const QString end = QString::fromLatin1(control);
        for (int i = 0; i < steps; ++i) {
            const QString here = controlOf(QApplication::focusWidget());
            if (here.isEmpty()) {
                ADD_FAILURE() << "the focus is nowhere after " << order_.join(u' ').toStdString();
                return;
            }
            if (order_.isEmpty() || order_.last() != here)
                order_ << here;
            if (here == end)
                return;
            QStringList& next = planned_[here];
            keys(next.isEmpty() ? QStringLiteral("\t") : next.takeFirst());
        }
        ADD_FAILURE() << control << " never reached; the focus went " << order_.join(u' ').toStdString();
    }

    // Every control the focus was in, in the order it came there.
    const QStringList& order() const { return order_; }
    bool reached(const QString& control) const { return order_.contains(control); }
    // The visits planned but never made: a control the walk passed by, or never reached.
    QStringList undone() const {
        QStringList left;
        for (auto it = planned_.begin(); it != planned_.end(); ++it)
            if (!it.value().isEmpty())
                left << it.key();
        left.sort();
        return left;
    }

private:
    QHash<QString, QStringList> planned_;
    QStringList order_;
};

// Every leaf element of the document saved in zip as "path=text", in path order; the path
// goes from the root: "title", "informationlist[2]/pagenumber" (an element its parent holds
// more than once is numbered from 1). A line break reads "\n".
inline QStringList savedTexts(const QString& zip) {
    QMap<QString, QString> texts;
    XmlDocument doc;
    for (const ZipArchive::MemberData& f : ZipArchive::readAll(zip))
        if (f.name.endsWith(QLatin1String(".xml")))
            doc.loadFromBytes(f.data);
    const std::function<void(pugi::xml_node, const QString&)> walk = [&](pugi::xml_node node, const QString& path) {
        QHash<QString, int> seen;
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            const QString name = QString::fromUtf8(c.name());
            const int n = ++seen[name];
            int count = 0;
            for (pugi::xml_node same = node.child(c.name()); same; same = same.next_sibling(c.name()))
                ++count;
            const QString here = path + name + (count > 1 ? QStringLiteral("[%1]").arg(n) : QString());
            if (c.find_child([](pugi::xml_node k) { return k.type() == pugi::node_element; }))
                walk(c, here + u'/');
            else
                texts[here] = QString::fromUtf8(c.text().get());
        }
    };
    if (const XmlNode root = doc.root())
        walk(root.node, QString());
    QStringList lines;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        lines << it.key() + u'=' + it.value();
    return lines;
}

}  // namespace tour
