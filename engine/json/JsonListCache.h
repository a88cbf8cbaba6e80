#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What JsonWriter wrote last time for the long lists of a record, so that a writer of a record
// that is written again and again (a save after every change) copies the text of the entries that
// have not changed instead of writing it anew. Each list of records (one that is not itself inside
// a list of records) has a slot by its place among them in the record, holding a copy of the
// entries last written and the text of each. The writer compares the entries from the first one
// (with the entry type's operator==) and copies the text only of those equal to the copies, so the
// text is always exactly that of a fresh write; a list that only grows at its end (a log) is then
// written only from its new entries. One cache serves one kind of record.
class JsonListCache {
public:
    // Lists shorter than this are written in full: comparing and copying would not pay.
    static constexpr std::size_t kLeastEntries = 64;

private:
    friend class JsonWriter;

    // What was last written for one list.
    struct Slot {
        virtual ~Slot() = default;
        std::string text;               // the entries' text, separated by commas, without brackets
        std::vector<std::size_t> ends;  // where each entry's text ends in `text`
    };
    // A slot with a copy of the entries of a list of T.
    template <class T>
    struct ListSlot : Slot {
        std::vector<T> entries;  // the entries `text` was written from
    };

    // The slot of the list at `place` for entries of type T, emptied if it held another type.
    template <class T>
    ListSlot<T>& SlotFor(std::size_t place) {
        if (_slots.size() <= place) {
            _slots.resize(place + 1);
        }
        auto* slot = dynamic_cast<ListSlot<T>*>(_slots[place].get());
        if (slot == nullptr) {
            auto fresh = std::make_unique<ListSlot<T>>();
            slot = fresh.get();
            _slots[place] = std::move(fresh);
        }
        return *slot;
    }

    std::vector<std::unique_ptr<Slot>> _slots;  // by the list's place in the record
};

}  // namespace engine
