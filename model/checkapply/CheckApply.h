#pragma once
// The acceptance and closure application: sixteen texts and the list of documents
// handed in with it.
#include "model/Schema.h"
#include "model/report/WrittenOrder.h"
#include "platform/XmlDocument.h"

namespace checkapply {

class Informationlist : public model::Element {
public:
#define CHECKAPPLY_INFORMATIONLIST_ELEMENTS(X) \
    X(TEXT, sequencenumber, Sequencenumber)     \
    X(TEXT, informationname, Informationname)   \
    X(TEXT, pagenumber, Pagenumber)
    MODEL_ELEMENTS(CHECKAPPLY_INFORMATIONLIST_ELEMENTS)
};

class CheckApply : public model::Element {
public:
    static constexpr const char* tag = "CheckApply";
#define CHECKAPPLY_ELEMENTS(X)                      \
    X(TEXT, finatitle, Finatitle)                   \
    X(TEXT, finaunitID, FinaunitID)                 \
    X(TEXT, finaunit, Finaunit)                     \
    X(TEXT, finaapplyer, Finaapplyer)               \
    X(TEXT, finacounit, Finacounit)                 \
    X(TEXT, finatelephone, Finatelephone)           \
    X(TEXT, finacheckform, Finacheckform)           \
    X(TEXT, finabegindate, Finabegindate)           \
    X(TEXT, finaenddate, Finaenddate)               \
    X(TEXT, finadate, Finadate)                     \
    X(TEXT, finacrossproject, Finacrossproject)     \
    X(TEXT, finasubject1, Finasubject1)             \
    X(TEXT, finasubject1_code1, Finasubject1_code1) \
    X(TEXT, finasubject2, Finasubject2)             \
    X(TEXT, finasubject2_code2, Finasubject2_code2) \
    X(TEXT, finaprojectinfo, Finaprojectinfo)       \
    X(LIST, informationlist, Informationlist)
    MODEL_ELEMENTS(CHECKAPPLY_ELEMENTS)
};

// Binds the document's root (created in an empty document).
CheckApply getCheckApply(XmlDocument& document);

// Order of the root's children in a saved file: `finaprojectinfo` comes before
// `finacrossproject`, unlike the schema.
report::WrittenOrder writtenOrder();

}  // namespace checkapply
