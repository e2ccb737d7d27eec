#include "pages/DocumentPage.h"

#include "platform/Dialogs.h"

bool DocumentPage::checkBuilt() const {
    if (isBuilt())
        return true;
    Dialogs::inform(caption() + QStringLiteral("页面尚未完成，暂不能保存、上报或导出此类文档。"), QStringLiteral("提示"),
                    Dialogs::IconWarning);
    return false;
}
