#pragma once
// RecordList<T>: a list of shared records. A record is owned by the lists that hold it and shared by
// reference with every screen that fetched it, so it stays valid for its holders when a load or restore puts
// a new list in place of the old one.
#include <memory>
#include <vector>

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

// Whole lists between runtime records and their stored twins, order and length kept: each twin through
// Record::Create(twin), each record through Record::Create(record) (a missing record becomes a default twin).
template <class Record, class Twin>
RecordList<Record> RecordsFromTwins(const std::vector<Twin>& stored) {
    RecordList<Record> list;
    list.reserve(stored.size());
    for (const Twin& twin : stored) list.push_back(Record::Create(twin));
    return list;
}
template <class Record, class Twin>
std::vector<Twin> TwinsFromRecords(const RecordList<Record>& records) {
    std::vector<Twin> list;
    list.reserve(records.size());
    for (const auto& record : records) list.push_back(record ? Record::Create(*record) : Twin{});
    return list;
}
