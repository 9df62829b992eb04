#pragma once

#include "FileList.h"
#include "Win32ListView.h"

#include <windows.h>
#include <commctrl.h>

#include <vector>

// The form's FileList shown in the list view: the view asks for the text of
// the rows it draws, and every change to the list reaches the view so that
// the selection, the focus mark and the Shift-click anchor stay on their
// entries while rows come, move and go.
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
    // The marks as they stood before the rows moved.
    std::vector<int> selectedBeforeMove_;
    int currentBeforeMove_ = -1;
    int anchorBeforeMove_ = -1;
};
