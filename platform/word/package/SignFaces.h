#pragma once
#include <functional>
#include <pugixml.hpp>

// Signs that print at one width whatever face stands in for SimSun. A blank, quotation marks,
// dashes, primes, bullets and mathematical signs beside Chinese text are set in the Chinese
// face, whose widths for them differ from face to face (a blank half an em in one, a quarter
// in another; quotation marks a whole em or a third), so the same text would break its lines
// and pages differently from one machine to the next. Set in Times New Roman, whose stand-ins
// share its widths, they take the same room everywhere.
namespace word::signfaces {

// A sign Times New Roman has whose width the Chinese faces do not agree on (letters and
// digits, set in Times New Roman already, and Chinese characters, an em in every face, are not).
bool takesLatinFace(char32_t c);

// Splits a run so that its signs taking the Latin face stand in runs of their own set in Times
// New Roman, with the run's other properties, and its superscript and subscript characters in
// runs of their digits, letters and signs raised or lowered; added is called with each run made
// after it.
void setSignsInLatinFace(pugi::xml_node run, const std::function<void(pugi::xml_node)>& added = {});

}  // namespace word::signfaces
