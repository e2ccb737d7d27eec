#pragma once
#include <QString>

class QObject;

namespace fields {

// Tells text in a box once the key that set it off has been handled (never from inside the
// key's own handling), while context lives. One box at a time: keys typed before it came, or
// while it is up, add none, where a quick typist would stack one box a key.
void tellAfterKey(QObject* context, const QString& text);

}  // namespace fields
