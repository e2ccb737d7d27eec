#include "platform/Dialogs.h"

#include <QDebug>

namespace {

// Used before the real service is installed: never blocks, declines every question.
class SilentDialogs : public Dialogs {
public:
    int message(const QString& text, const QString& caption, int flags) override {
        qWarning().noquote() << caption << ":" << text;
        return (flags & 0x0F) == Ok ? IdOk : ((flags & 0x0F) == YesNo ? IdNo : IdCancel);
    }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&) override { return {}; }
};

std::unique_ptr<Dialogs>& instance() {
    static std::unique_ptr<Dialogs> dialogs = std::make_unique<SilentDialogs>();
    return dialogs;
}

}  // namespace

Dialogs& Dialogs::get() { return *instance(); }

void Dialogs::install(std::unique_ptr<Dialogs> dialogs) { instance() = std::move(dialogs); }
