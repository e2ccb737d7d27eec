#pragma once
// Records of the completion report that hang directly under its root.
#include "model/Schema.h"
#include "model/report/Records.h"

namespace finish {

using Patent = report::Patent;
using Paper = report::Paper;
using Literature = report::Literature;
using Meeting = report::Meeting;
using AfterImburse = report::Funding;

// A person trained by the project.
class Person : public model::Element {
public:
#define FINISH_PERSON_ELEMENTS(X) \
    X(TEXT, name, Name)            \
    X(TEXT, old, Old)              \
    X(TEXT, time, Time)            \
    X(TEXT, school, School)        \
    X(TEXT, degree, Degree)
    MODEL_ELEMENTS(FINISH_PERSON_ELEMENTS)
};

// An appraised result.
class Fruit : public model::Element {
public:
#define FINISH_FRUIT_ELEMENTS(X) \
    X(TEXT, name, Name)           \
    X(TEXT, checkunit, Checkunit) \
    X(TEXT, date, Date)
    MODEL_ELEMENTS(FINISH_FRUIT_ELEMENTS)
};

// An awarded result; its first child `fruit` names the result.
class Awardfruit : public model::Element {
public:
#define FINISH_AWARDFRUIT_ELEMENTS(X) \
    X(TEXT, fruit, Fruit)              \
    X(TEXT, name, Name)                \
    X(TEXT, grade, Grade)              \
    X(TEXT, date, Date)
    MODEL_ELEMENTS(FINISH_AWARDFRUIT_ELEMENTS)
};

// A paper or conference article written but not yet published.
class Unpublish : public model::Element {
public:
#define FINISH_UNPUBLISH_ELEMENTS(X)       \
    X(TEXT, sequencenumber, Sequencenumber) \
    X(TEXT, title, Title)                   \
    X(TEXT, firstauthor, Firstauthor)       \
    X(TEXT, firstunit, Firstunit)           \
    X(TEXT, number, Number)                 \
    X(TEXT, date, Date)
    MODEL_ELEMENTS(FINISH_UNPUBLISH_ELEMENTS)
};

// A large instrument or piece of equipment bought (not the application's `equipment`).
class Equipment : public model::Element {
public:
#define FINISH_EQUIPMENT_ELEMENTS(X)       \
    X(TEXT, sequencenumber, Sequencenumber) \
    X(TEXT, name, Name)                     \
    X(TEXT, type, Type)                     \
    X(TEXT, nation, Nation)                 \
    X(TEXT, factory, Factory)               \
    X(TEXT, date, Date)                     \
    X(TEXT, price, Price)                   \
    X(TEXT, quantity, Quantity)             \
    X(TEXT, place, Place)
    MODEL_ELEMENTS(FINISH_EQUIPMENT_ELEMENTS)
};

// The project leader (`role` "applyer") or a main completer ("member").
class Researchpeople : public model::Element {
public:
#define FINISH_RESEARCHPEOPLE_ELEMENTS(X) \
    X(TEXT, role, Role)                    \
    X(TEXT, name, Name)                    \
    X(TEXT, ID, ID)                        \
    X(TEXT, ards, Ards)                    \
    X(TEXT, duty, Duty)                    \
    X(TEXT, unit, Unit)                    \
    X(TEXT, work, Work)
    MODEL_ELEMENTS(FINISH_RESEARCHPEOPLE_ELEMENTS)
};

// One expert of the acceptance panel: leaders and members have the same children.
class PanelExpert : public model::Element {
public:
#define FINISH_PANELEXPERT_ELEMENTS(X) \
    X(TEXT, name, Name)                 \
    X(TEXT, old, Old)                   \
    X(TEXT, ards, Ards)                 \
    X(TEXT, duty, Duty)                 \
    X(TEXT, unit, Unit)                 \
    X(TEXT, field, Field)
    MODEL_ELEMENTS(FINISH_PANELEXPERT_ELEMENTS)
};
using Leader = PanelExpert;
using Member = PanelExpert;

}  // namespace finish
