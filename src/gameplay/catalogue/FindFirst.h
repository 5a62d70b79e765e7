#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace sky {

/// The first record whose `member` equals `key`, or null.
template <class Records, class Key, class Member>
auto* FindFirst(Records& records, const Key& key, Member member) {
  const auto found = std::ranges::find(records, key, member);
  return found == records.end() ? nullptr : &*found;
}

/// For a lookup that must succeed: throws "`owner` has no `kind` `id`" when it did not.
template <class Record>
Record& MustExist(Record* record, std::string_view owner, std::string_view kind, int id) {
  if (!record) throw std::out_of_range(fmt::format("{} has no {} {}", owner, kind, id));
  return *record;
}

}  // namespace sky
