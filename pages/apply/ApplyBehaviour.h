#pragma once
#include <QObject>

class ApplyPage;
class QCheckBox;

namespace fields {
class KeyFilters;
}

// What the application page's fields do while the user works: twin fields, the project kind
// and its enterprise fields, the key and change filters, the listed combo boxes, the
// previous-funding boxes and the picker of the applicant's other titles.
class ApplyBehaviour : public QObject {
    Q_OBJECT
public:
    explicit ApplyBehaviour(ApplyPage& page);

    // After a clear: the other-titles list is put away with nothing ticked.
    void afterClear();
    // After a load: an enterprise's unit offers the enterprise lists afresh.
    void afterLoad();

private:
    QWidget* control(const char* name) const;
    void linkFields();
    void followKind();
    void followKindCopy();
    void enableEnterprise();
    void excludeNoFunding(QCheckBox* clicked);
    void showOtherItems();
    void writeOtherItems();
    void refillEnterpriseLists();

    ApplyPage& page_;
    fields::KeyFilters* keys_ = nullptr;
    bool syncingOtherItems_ = false;
};
