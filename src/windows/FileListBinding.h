#pragma once

#include "FileDetails.h"
#include "FileList.h"
#include "PathFitter.h"
#include "Win32ListView.h"

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <vector>

// The form's FileList shown in the list view: the view asks for the text of
// the rows it draws, and their details are read from the file system then,
// so that adding costs nothing and a drawn row is as fresh as its drawing.
// Every change to the list reaches the view so that the selection, the focus
// mark and the Shift-click anchor stay on their entries while rows come, move
// and go.
class FileListBinding final : private FileList::Observer {
public:
    FileListBinding(Win32ListView& view, FileList& entries);
    FileListBinding(const FileListBinding&) = delete;
    FileListBinding& operator=(const FileListBinding&) = delete;
    ~FileListBinding();

    // Answers the list view's notification `header`, filling in what it asks
    // for; 0 for those it leaves alone.
    LRESULT answer(NMHDR& header) const;

private:
    void giveText(NMLVDISPINFOW& request) const;
    std::wstring cellText(int row, int column) const;
    const FileDetails& details(int row, int column) const;
    int find(const NMLVFINDITEMW& request) const;

    void rowsAboutToBeInserted(int first, int last) override;
    void rowsInserted() override;
    void rowsAboutToMove() override;
    void rowsMoved(const std::vector<int>& placeOf) override;
    void rowsAboutToBeRemoved(int first, int last) override;
    void rowsRemoved() override;
    void aboutToClear() override;
    void cleared() override;

    Win32ListView& view_;
    FileList& entries_;
    // The view asks for a row's cells one at a time: one reading of a row's
    // file serves each of its cells once, within one drawing.
    struct ReadRow {
        int row;
        FileDetails details;
        unsigned cellsGiven;
    };
    mutable std::optional<ReadRow> read_;
    // The dates of one drawing's rows, turned into local time by what the
    // time zone was as it began.
    mutable LocalTimes localTimes_;
    // While the view draws, names are cut to fit their cells, all by one
    // fitter kept from drawing to drawing while the cells keep their width.
    mutable bool drawing_ = false;
    mutable std::optional<PathFitter> fitter_;
    // While the fitter measures a cell, what the view asks about its row is
    // answered whole.
    mutable bool fitting_ = false;
    struct Unfit {
        bool& fitting;
        ~Unfit() { fitting = false; }
    };
    // The marks as they stood before the rows moved.
    std::vector<int> selectedBeforeMove_;
    int currentBeforeMove_ = -1;
    int anchorBeforeMove_ = -1;
};
