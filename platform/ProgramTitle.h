#pragma once
#include <QString>

// The program's title: the start form's, the caption of a window with nothing open, and of
// the messages that name no subject of their own.
inline QString programTitle() { return QStringLiteral("Velmora市Sorvane计划信息录入系统"); }
