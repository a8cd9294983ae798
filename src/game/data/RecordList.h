#pragma once
// RecordList<T>: a list of shared records. A record is owned by the lists that hold it and shared by
// reference with every screen that fetched it, so it stays valid for its holders when a load or restore puts
// a new list in place of the old one.
#include <memory>
#include <vector>

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;
