#pragma once
#include "pages/fields/FieldForm.h"

#include <functional>
#include <span>

class QWidget;

// Twin fields show one value in two places: a change of one copies its whole text into the
// other, however the change came about (typing, loading, clearing). Two-way twins copy back,
// which ends at once because the texts are then equal.
namespace fields {

enum class TwinWay { Both, OneWay };

struct TwinPair {
    const char* control;
    const char* twin;
    TwinWay way = TwinWay::Both;
};

void linkTwins(const FieldForm& form, std::span<const TwinPair> pairs);

// Runs react on every change of an edit's text (a masked edit's in the documents' form).
void whenTextChanges(QWidget* edit, std::function<void()> react);

}  // namespace fields
