#pragma once

#include "platform/Native.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The list of files to erase, always in ascending order of entry text.
// An entry is a full path, exactly as the chooser gave it; duplicates are kept.
// Each entry also carries a stamp of when it was added, so an erase run can
// tell the entries it started with from those added while it was going.
class FileList {
public:
    using Stamp = std::uint64_t;

    // The list view that shows the entries, told of every change around it so
    // it can keep its rows, selection and current row on their entries.
    class Observer {
    public:
        virtual void rowsAboutToBeInserted(int first, int last) = 0;
        virtual void rowsInserted() = 0;
        virtual void rowsAboutToMove() = 0;
        // placeOf[row] is where the entry that stood at `row` stands now.
        virtual void rowsMoved(const std::vector<int>& placeOf) = 0;
        virtual void rowsAboutToBeRemoved(int first, int last) = 0;
        virtual void rowsRemoved() = 0;
        virtual void aboutToClear() = 0;
        virtual void cleared() = 0;

    protected:
        ~Observer() = default;
    };

    FileList() = default;
    FileList(const FileList&) = delete;
    FileList& operator=(const FileList&) = delete;

    void setObserver(Observer* observer);

    int count() const;
    std::string_view text(int row) const;

    // The stamp the next added entry will carry: every entry present now has a smaller one.
    Stamp nextStamp() const;

    // The text of the entry at `position`, provided it was added before the
    // stamp `before`; throws std::out_of_range, saying why in the user's words,
    // when the position holds no such entry.
    std::string entryAddedBefore(int position, Stamp before) const;

    // One pass of the chooser: every path lands at its sorted place, after any
    // entry that compares equal, as if each were inserted in turn.
    void add(std::vector<std::string> paths);
    // The same pass sorted and merged between turns of the event loop:
    // `goOn` is asked every few comparisons, and once it says no the list
    // stays as it was and add returns false. The list changes in one step at
    // the end, so it is never shown unsorted or half merged; a row removed
    // meanwhile has the pass merged again into what is left.
    bool add(std::vector<std::string> paths, const std::function<bool()>& goOn);
    void remove(std::vector<int> rows);
    void clear();

private:
    // An entry is a pointer to its text and a stamp: a copy of the list in
    // another order costs no text, so a pass's merge builds one between
    // turns of the event loop and the list takes it in one swap.
    struct Entry {
        const char* text;  // NUL-terminated
        Stamp stamp;
    };
    // Entries that own their texts, which go with them; entries taken out
    // beforehand, by a swap or a clear, leave their texts to the taker.
    struct OwningEntries {
        std::vector<Entry> entries;

        OwningEntries() = default;
        OwningEntries(const OwningEntries&) = delete;
        OwningEntries& operator=(const OwningEntries&) = delete;
        ~OwningEntries();
    };
    // A pass merged into the list, in the two steps the views are told
    // of: the pass's rows appended, then every row moved to its place. The
    // texts are the list's and the pass's, not its own.
    struct Merged {
        // The list's entries as they stand, the pass's after them.
        std::vector<Entry> appended;
        // The same in order: the pass's among the list's, each after every
        // entry that compares equal.
        std::vector<Entry> entries;
        // placeOf[row] is where the entry at row `row` of `appended` lands.
        std::vector<int> placeOf;
    };
    enum class Merge { Done, Stopped, ListChanged };
    // Merges the sorted `incoming` among the entries into `merged`, reading
    // the list as it stands. Stops where `goOn` says so or the list changes.
    Merge merge(const std::vector<Entry>& incoming, Merged& merged, const std::function<bool()>& goOn) const;

    // Tells the observer that the rows are about to take the places `order`
    // gives (the entry at row order[i] goes to row i), and returns where
    // each row will stand: empty when no observer is told.
    std::vector<int> rowsAboutToMove(const std::vector<int>& order) const;
    // Moves the entry at row order[i] to row i for every i.
    void reorder(std::vector<int> order);

    OwningEntries list_;
    Stamp nextStamp_ = 0;
    // Counts the changes to the entries, so a merge under way can tell that
    // the rows it read have moved.
    std::uint64_t changes_ = 0;
    Observer* observer_ = nullptr;
};
