#pragma once
// ConfigFields: how a record names each of its fields once. A record's header
// defines its field table, in file order, as a macro CONFIG_FIELDS_<Record>(X) of
// X(Type, Name) entries, one line each (Level: X(int32_t, ID), ...,
// X(std::vector<RaceInfo>, RaceList), ...),
// and expands it into its members (CONFIG_FIELD_MEMBER), its VisitFields
// (CONFIG_FIELD_VISIT) and its reading constructor (CONFIG_FIELD_READ, see
// ConfigFieldRead.h); ConfigSchema.cpp expands it into the record's schema. The
// members are declared in the table's order, so the constructor reads them in it.

// const Type Name;
#define CONFIG_FIELD_MEMBER(Type, Name) const Type Name;
// v("Name", Name); inside VisitFields(V&& v).
#define CONFIG_FIELD_VISIT(Type, Name) v(#Name, Name);
// , Name(read) after the base's initialiser, in a constructor taking ConfigBuffer& buf.
#define CONFIG_FIELD_READ(Type, Name) , Name(::GameConfig::ConfigFieldRead<Type>::From(buf))
