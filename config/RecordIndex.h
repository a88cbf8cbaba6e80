#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace zeph {

// Where a table's records stand by one key field, built when the table text is read, so a
// lookup of an id the table has does not walk the records. The first record of a key is the one
// found, as a walk from the front finds it. An id the index does not hold, and a list replaced
// in code since it was built, are answered by the walk; the records of a read table are not
// edited in place (tables are handed out const).
template <class T, class Key>
class RecordIndex {
public:
    // An index over this key field of the records.
    explicit RecordIndex(Key T::*field) : _field(field) {}
    // A copied table owns other records: its copy of the index is empty until it is built again.
    RecordIndex(const RecordIndex& other) : _field(other._field) {}
    RecordIndex& operator=(const RecordIndex& other) {
        _field = other._field;
        _data = nullptr;
        _size = 0;
        _positions.clear();
        return *this;
    }
    // A moved table keeps its records, and so the index over them.
    RecordIndex(RecordIndex&&) noexcept = default;
    RecordIndex& operator=(RecordIndex&&) noexcept = default;

    // Indexes the records of `list` as they are now.
    void Build(const std::vector<T>& list) {
        _positions.clear();
        _positions.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            _positions.try_emplace(list[i].*_field, i);
        }
        _data = list.data();
        _size = list.size();
    }

    // The first record of `list` whose key field equals `key`, or nullptr.
    const T* Find(const std::vector<T>& list, const Key& key) const {
        if (list.data() == _data && list.size() == _size) {
            const auto it = _positions.find(key);
            if (it != _positions.end() && list[it->second].*_field == key) {
                return &list[it->second];
            }
        }
        // Not indexed, or a list replaced in code since: the walk answers.
        for (const T& record : list) {
            if (record.*_field == key) {
                return &record;
            }
        }
        return nullptr;
    }

private:
    Key T::*_field;                                   // the key field
    const T* _data = nullptr;                         // the records indexed (first one)
    std::size_t _size = 0;                            // and how many
    std::unordered_map<Key, std::size_t> _positions;  // key -> position of its first record
};

}  // namespace zeph
