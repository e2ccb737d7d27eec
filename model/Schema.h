#pragma once
// Declaring a schema: each element type lists its children once, in schema order, as
//
//   #define ABROAD_ELEMENTS(X) [backslash-continued lines:]
//       X(TEXT, abroadcountry, Abroadcountry)
//       X(LIST, mainTeamer, MainTeamer)
//       X(TEXTLIST, keywords, _)
//       X(CHILD, budget, Budget)
//
// and the class body says MODEL_ELEMENTS(ABROAD_ELEMENTS). That yields, per child:
//   TEXT      QString name() const; void setName(const QString&) const;
//   LIST      model::RecordList<Type> name() const;   (items with the tag "name")
//   TEXTLIST  model::TextList name() const;
//   CHILD     Type name() const;                      (single child element)
// plus the static table schema() of element names and kinds, in order.
// An element whose name cannot be a member function (a C++ keyword such as "do", or a
// member of Element such as "child") is declared X(TEXT_RESERVED, do, Do): its getter
// takes a trailing underscore (do_()), its setter and its schema entry are as for TEXT.
#include "model/Element.h"
#include "model/ListView.h"

#include <span>

namespace model {

enum class ElementKind { Text, List, TextList, Child };

struct ElementInfo {
    const char* name;
    ElementKind kind;
};

}  // namespace model

#define MODEL_ACCESSOR_TEXT(name, Name)                                           \
    QString name() const { return textOf(#name); }                               \
    void set##Name(const QString& value) const { setTextOf(#name, value); }
#define MODEL_ACCESSOR_TEXT_RESERVED(name, Name)                                  \
    QString name##_() const { return textOf(#name); }                            \
    void set##Name(const QString& value) const { setTextOf(#name, value); }
#define MODEL_ACCESSOR_LIST(name, Type) \
    ::model::RecordList<Type> name() const { return ::model::RecordList<Type>(xml(), #name); }
#define MODEL_ACCESSOR_TEXTLIST(name, Unused) \
    ::model::TextList name() const { return ::model::TextList(xml(), #name); }
#define MODEL_ACCESSOR_CHILD(name, Type) \
    Type name() const { return Type(child(#name)); }

#define MODEL_ACCESSOR(kind, name, Arg) MODEL_ACCESSOR_##kind(name, Arg)

#define MODEL_KIND_TEXT ::model::ElementKind::Text
#define MODEL_KIND_TEXT_RESERVED ::model::ElementKind::Text
#define MODEL_KIND_LIST ::model::ElementKind::List
#define MODEL_KIND_TEXTLIST ::model::ElementKind::TextList
#define MODEL_KIND_CHILD ::model::ElementKind::Child
#define MODEL_INFO(kind, name, Arg) ::model::ElementInfo{#name, MODEL_KIND_##kind},

#define MODEL_ELEMENTS(ELEMENTS)                                          \
    using ::model::Element::Element;                                      \
    ELEMENTS(MODEL_ACCESSOR)                                              \
    static std::span<const ::model::ElementInfo> schema() {              \
        static const ::model::ElementInfo table[] = {ELEMENTS(MODEL_INFO)}; \
        return table;                                                     \
    }
