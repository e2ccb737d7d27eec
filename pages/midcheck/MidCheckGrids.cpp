#include "pages/midcheck/MidCheckGrids.h"

#include "pages/records/RecordColumns.h"

#include <cstring>

namespace midcheckpage {

namespace {

using records::RecordGridSpec;

// The key column decides which rows are stored: the name, or for meeting papers and other
// funding the sequence number.
const RecordGridSpec kGrids[] = {
    {"GridMidPatent", "patent", records::patentColumns(), 1},
    {"GridMidPaper", "paper", records::paperColumns(), 1},
    {"GridMidMeeting", "meeting", records::meetingColumns(), 0},
    {"GridMidLiterature", "literature", records::literatureColumns(), 1},
    {"GridMidOtherImburse", "otherimburse", records::fundingColumns(), 0},
};

}  // namespace

std::span<const RecordGridSpec> midCheckGrids() { return kGrids; }

const RecordGridSpec* gridSpec(const char* control) {
    for (const RecordGridSpec& spec : kGrids)
        if (std::strcmp(spec.control, control) == 0)
            return &spec;
    return nullptr;
}

const RecordGridSpec* gridOfTag(const char* tag) {
    for (const RecordGridSpec& spec : kGrids)
        if (std::strcmp(spec.tag, tag) == 0)
            return &spec;
    return nullptr;
}

}  // namespace midcheckpage
