#pragma once
#include <QString>

class FormPage;
struct DocumentState;
namespace fields {
class CodePicker;
}

namespace applypage {

// A unit's bank data, from its value in the bank file: the account number followed by its
// blank, the bank's name up to the first ":", the account holder after it.
struct BankData {
    QString account;
    QString bank;
    QString holder;
};
BankData splitBankValue(const QString& value);

// The code picker of the application page: the guide item (by the project kind), the two
// subjects and the supervising unit with its bank data, over the nine fields that hold them.
// The lists are read from the state's Template folder.
fields::CodePicker* addCodePickers(FormPage& page, const DocumentState& state);

}  // namespace applypage
