#include "app/ComboWheelFilter.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>

const QStringList& ComboWheelFilter::comboNames() {
    static const QStringList names = {
        QStringLiteral("CBoxproperty"),     QStringLiteral("CBoxTechDomain"),   QStringLiteral("CBoxDomain"),
        QStringLiteral("CBoxPhase"),        QStringLiteral("CBoxTechOrigin"),   QStringLiteral("CBoxMainAdvantage"),
        QStringLiteral("CBoxsex"),          QStringLiteral("CBoxdegree"),       QStringLiteral("CBoxards"),
        QStringLiteral("CBoxfolk"),         QStringLiteral("CBoxEnroll"),       QStringLiteral("CBoxSystem1"),
        QStringLiteral("CBoxunitproperty"), QStringLiteral("CBoxStyle"),        QStringLiteral("CBoxSize"),
        QStringLiteral("CBoxUnitProperty1"), QStringLiteral("CBoxmembersex"),   QStringLiteral("CBoxmemberards"),
        QStringLiteral("CBoxmemberdegree"), QStringLiteral("CBoxState1"),       QStringLiteral("chargeorjoin"),
        QStringLiteral("CBoxState2"),       QStringLiteral("chargeorjoin2"),
    };
    return names;
}

QComboBox* ComboWheelFilter::listedCombo(QObject* object) {
    // An editable combo box's line edit also belongs to it; its open list is a window of its
    // own, where the wheel scrolls the list without choosing anything.
    for (auto* w = qobject_cast<QWidget*>(object); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return comboNames().contains(combo->objectName()) ? combo : nullptr;
    return nullptr;
}

bool ComboWheelFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
        // Qt gives a combo box the focus when the wheel turns over it; a listed one must not
        // take it, or the wheel would stop scrolling the page there. Making a combo box
        // editable after it was polished asks for the wheel focus again: checked on showing.
        if (auto* combo = qobject_cast<QComboBox*>(watched); combo && comboNames().contains(combo->objectName()))
            if (combo->focusPolicy() == Qt::WheelFocus)
                combo->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (event->type() != QEvent::Wheel)
        return false;
    if (listedCombo(QApplication::focusWidget()))
        return true;  // dropped: no value change, no scrolling
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!combo || !comboNames().contains(combo->objectName()))
        return false;
    // Not focused: the combo box ignores the wheel, which goes on to the page around it.
    event->ignore();
    return true;
}
