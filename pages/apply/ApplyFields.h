#pragma once
#include "pages/fields/FieldTable.h"

#include <span>

namespace applypage {

// Every control of the application page, panel by panel in the order of the page.
std::span<const fields::FieldRow> applyFields();

// The choices of the previous-funding boxes, in box order (their captions).
std::span<const char* const> preImburseCaptions();

}  // namespace applypage
