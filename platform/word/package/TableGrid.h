#pragma once
#include <QList>
#include <pugixml.hpp>
#include <utility>

// Tables of the main story as a grid: rows (w:tr) of cells (w:tc) that each span one or more
// columns of the table's w:tblGrid.
namespace word::tablegrid {

// An empty bordered table (properties and grid, no rows) with grid columns of the given widths
// (twips, fixed layout), inserted before the node before, or appended to parent when before is null.
pugi::xml_node appendTable(pugi::xml_node parent, pugi::xml_node before, const QList<int>& columnWidths);
// Width of column index when width is shared among columns (the last takes the remainder).
int columnWidth(int width, int columns, int index);
void setCellWidth(pugi::xml_node cell, int width);
void setCellSpan(pugi::xml_node cell, int span);

// A bordered table of rows x columns with fixed column widths summing to width (twips),
// inserted before the node at. Cell paragraphs take the style, line spacing and mark
// formatting of paragraphProps (may be null).
pugi::xml_node create(pugi::xml_node at, int rows, int columns, int width, pugi::xml_node paragraphProps);

int gridSpan(pugi::xml_node cell);
// First grid column covered by cell (counting the row's w:gridBefore).
int gridColumnOf(pugi::xml_node cell);
// The cell of row covering the grid column, a null node when none does.
pugi::xml_node cellAtGridColumn(pugi::xml_node row, int column);

// A cell that goes on from the cell above it (w:vMerge without "restart"): it holds nothing of
// its own.
bool continuesAbove(pugi::xml_node cell);

// Whether every paragraph of a row keeps with the next: the row stays on the page of the row
// below it. Setting it sets every paragraph of the row.
bool keepsWithNext(pugi::xml_node row);
void setKeepWithNext(pugi::xml_node row, bool keep);

// Splits cell into two side by side and returns them. A cell spanning several grid columns
// is divided between them; a cell over one grid column splits that column, and the cells of
// the other rows covering it span one more column, so the grid stays consistent.
std::pair<pugi::xml_node, pugi::xml_node> split(pugi::xml_node cell);

}  // namespace word::tablegrid
