#pragma once

#include <functional>
#include <string>

#include "net/nrbf/nrbf.h"

namespace tl {

using MemberVisitor = std::function<void(const std::string& path, const nrbf::Member::Value& value)>;

// Every member of a record and of the records below it, under paths such as "thingDatas[3].hp".
void ForEachMember(const nrbf::RecordRef& record, const MemberVisitor& visit, const std::string& prefix = "");

// A line for each member, with its type and value. A list of records gives its length.
std::string DumpRecord(const nrbf::RecordRef& record);

template <typename Record>
std::string Dump(Record record) {
    return DumpRecord(nrbf::RecordRef::To(record));
}

}  // namespace tl
