#include "filelist/FileListModel.h"
#include "support/CollationLocale.h"
#include "support/Expectations.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// Every entry, in row order, as the erase run would read it.
QList<QByteArray> texts(const FileListModel& model)
{
    QList<QByteArray> result;
    for (int row = 0; row < model.count(); ++row)
        result.append(model.entryAddedBefore(row, model.nextStamp()));
    return result;
}

int rowOf(const FileListModel& model, const QByteArray& text)
{
    return static_cast<int>(texts(model).indexOf(text));
}

// Where one-by-one sorted insertion (each after its equals) would put
// everything added so far, in the collation now in force.
QList<QByteArray> insertedOneByOne(QList<QByteArray> all)
{
    std::stable_sort(all.begin(), all.end(), [](const QByteArray& left, const QByteArray& right) {
        return std::strcoll(left.constData(), right.constData()) < 0;
    });
    return all;
}

}  // namespace

TEST(FileListOrder, FollowsTheCollationLocale)
{
    struct Case {
        const char* locale;
        QList<QByteArray> added;
        QList<QByteArray> expected;
    };
    const Case cases[] = {
        // Plain byte order: every capital before every small letter.
        {"C",
         {"/d/b", "/d/B", "/d/a", "/d/A", "/d/10", "/d/9"},
         {"/d/10", "/d/9", "/d/A", "/d/B", "/d/a", "/d/b"}},
        // A language order: letters by the alphabet first, case only breaks
        // ties, and the two cases stay distinct entries.
        {"en_US.UTF-8",
         {"/d/b", "/d/B", "/d/a", "/d/A", "/d/10", "/d/9"},
         {"/d/10", "/d/9", "/d/a", "/d/A", "/d/b", "/d/B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const CollationLocale locale(c.locale);
        if (!locale.active()) {
            ADD_FAILURE() << "The " << c.locale << " locale is not installed; scripts/test generates it "
                          << "(locale-gen), run that or generate it by hand.";
            continue;
        }
        FileListModel model;
        model.add(c.added);
        EXPECT_EQ(texts(model), c.expected);
    }
}

TEST(FileListOrder, PathSortingFirstLandsAtRowZero)
{
    const CollationLocale locale("C");
    FileListModel model;
    model.add({"/home/u/m.txt", "/home/u/z.txt"});
    model.add({"/home/u/a.txt"});
    EXPECT_EQ(texts(model), (QList<QByteArray>{"/home/u/a.txt", "/home/u/m.txt", "/home/u/z.txt"}));
    EXPECT_EQ(model.data(model.index(0, FileListModel::NameColumn)).toString(), QStringLiteral("/home/u/a.txt"));
}

TEST(FileListOrder, DuplicatesAreKept)
{
    const CollationLocale locale("C");
    FileListModel model;
    model.add({"/f/x", "/f/y", "/f/x"});
    model.add({"/f/x"});
    EXPECT_EQ(texts(model), (QList<QByteArray>{"/f/x", "/f/x", "/f/x", "/f/y"}));
}

// Each pass is merged into what is there, so the result after any number of
// passes must match inserting every path in turn.
TEST(FileListOrder, SeveralPassesMergeLikeOneByOneInsertion)
{
    const CollationLocale locale("C");
    std::mt19937 rng(20240501);
    std::uniform_int_distribution<int> letter('a', 'f');
    std::uniform_int_distribution<int> passSize(0, 12);

    FileListModel model;
    QList<QByteArray> everything;
    for (int pass = 0; pass < 40; ++pass) {
        SCOPED_TRACE(pass);
        QList<QByteArray> chosen;
        for (int n = passSize(rng); n > 0; --n) {
            // Short names, so that many repeat or share a prefix.
            QByteArray path = "/p/";
            path += static_cast<char>(letter(rng));
            if (rng() % 2)
                path += static_cast<char>(letter(rng) - ('a' - 'A'));
            chosen.append(path);
        }
        everything += chosen;
        model.add(chosen);
        ASSERT_EQ(texts(model), insertedOneByOne(everything));
    }
}

// A chooser pass may hold a whole folder tree; each path must go to its place
// without the list being re-sorted or shifted once per path.
TEST(FileListOrder, LargePassesStaySorted)
{
    const CollationLocale locale("C");
    std::mt19937 rng(7);
    auto pass = [&] {
        QList<QByteArray> paths;
        paths.reserve(100000);
        for (int n = 0; n < 100000; ++n)
            paths.append("/big/" + QByteArray::number(static_cast<qulonglong>(rng())));
        return paths;
    };
    FileListModel model;
    const QList<QByteArray> first = pass();
    const QList<QByteArray> second = pass();
    model.add(first);
    model.add(second);
    ASSERT_EQ(model.count(), 200000);
    EXPECT_EQ(texts(model), insertedOneByOne(first + second));
}

// Which of two equal entries is older shows through the stamps: the run reads
// an entry only if it was added before the stamp it took.
TEST(FileListOrder, EqualTextsKeepTheOlderEntryFirst)
{
    const CollationLocale locale("C");
    FileListModel model;
    model.add({"/f/x", "/f/z"});
    const FileListModel::Stamp afterFirst = model.nextStamp();
    model.add({"/f/y", "/f/x"});
    const FileListModel::Stamp afterSecond = model.nextStamp();
    model.add({"/f/x"});

    ASSERT_EQ(texts(model), (QList<QByteArray>{"/f/x", "/f/x", "/f/x", "/f/y", "/f/z"}));
    EXPECT_EQ(model.entryAddedBefore(0, afterFirst), QByteArray("/f/x"));
    EXPECT_THROW(model.entryAddedBefore(1, afterFirst), std::out_of_range);
    EXPECT_EQ(model.entryAddedBefore(1, afterSecond), QByteArray("/f/x"));
    EXPECT_THROW(model.entryAddedBefore(2, afterSecond), std::out_of_range);
}

TEST(FileListModelTest, EntryAddedBeforeRefusesWhatTheRunMustNotErase)
{
    FileListModel model;
    const FileListModel::Stamp empty = model.nextStamp();
    EXPECT_THROW(model.entryAddedBefore(0, empty), std::out_of_range);

    model.add({"/f/a", "/f/b"});
    const FileListModel::Stamp runStart = model.nextStamp();
    EXPECT_EQ(model.entryAddedBefore(1, runStart), QByteArray("/f/b"));
    for (int position : {-1, 2, 3, 1000}) {
        SCOPED_TRACE(position);
        EXPECT_THROW(model.entryAddedBefore(position, runStart), std::out_of_range);
    }
    EXPECT_THROW(model.entryAddedBefore(0, empty), std::out_of_range) << "added after the stamp";

    // Back during a run empties the list and the user may add again; the
    // stamps go on counting, so the new entries are still newer than the run.
    model.clear();
    model.add({"/f/a", "/f/c"});
    EXPECT_THROW(model.entryAddedBefore(0, runStart), std::out_of_range);
    EXPECT_THROW(model.entryAddedBefore(1, runStart), std::out_of_range);
    EXPECT_EQ(model.entryAddedBefore(1, model.nextStamp()), QByteArray("/f/c"));
}

TEST(FileListModelTest, RemoveTakesExactlyTheValidRowsGiven)
{
    struct Case {
        const char* what;
        QList<int> rows;
        QList<QByteArray> left;
    };
    const Case cases[] = {
        {"several", {1, 3}, {"/a", "/c", "/e"}},
        {"unsorted, repeated", {3, 1, 3, 1}, {"/a", "/c", "/e"}},
        {"none", {}, {"/a", "/b", "/c", "/d", "/e"}},
        {"only out of range", {-1, 5, 100}, {"/a", "/b", "/c", "/d", "/e"}},
        {"out of range among valid", {-1, 4, 7, 0}, {"/b", "/c", "/d"}},
        {"all", {4, 0, 2, 1, 3}, {}},
    };
    const CollationLocale locale("C");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileListModel model;
        model.add({"/e", "/c", "/a", "/d", "/b"});
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::layoutChanged);
        model.remove(c.rows);
        EXPECT_EQ(texts(model), c.left);
        EXPECT_EQ(model.rowCount(), static_cast<int>(c.left.size()));
        if (c.left.size() == 5) {
            EXPECT_EQ(removed.count(), 0) << "nothing to remove must not disturb the view";
            EXPECT_EQ(moved.count(), 0);
        }
    }
}

TEST(FileListModelTest, ClearEmptiesAndIsQuietOnAnEmptyList)
{
    FileListModel model;
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.clear();
    EXPECT_EQ(reset.count(), 0);

    model.add({"/f/a", "/f/b"});
    model.clear();
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_THROW(model.entryAddedBefore(0, model.nextStamp()), std::out_of_range);
}

TEST(FileListModelTest, OnlyTheNameColumnIsFilled)
{
    FileListModel model;
    model.add({"/home/u/Документы/отчёт.txt"});

    ASSERT_EQ(model.columnCount(), 4);
    const char* const captions[] = {"Name", "Size", "Type", "Date"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), QString::fromLatin1(captions[column]));

    EXPECT_EQ(model.data(model.index(0, FileListModel::NameColumn)).toString(),
              QString::fromUtf8("/home/u/Документы/отчёт.txt"));
    for (int column : {FileListModel::SizeColumn, FileListModel::TypeColumn, FileListModel::DateColumn}) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(model.data(model.index(0, column)).toString().isEmpty());
    }
}

// The view's selection and current row live in persistent indexes; they have
// to stay on the same paths while rows move under them.
TEST(FileListModelTest, SelectionFollowsItsEntries)
{
    const CollationLocale locale("C");
    FileListModel model;
    model.add({"/c", "/a", "/e"});
    QItemSelectionModel selection(&model);
    const auto selectRow = [&](const QByteArray& text) {
        selection.select(model.index(rowOf(model, text), 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    selectRow("/c");
    selectRow("/e");
    selection.setCurrentIndex(model.index(rowOf(model, "/e"), 0), QItemSelectionModel::NoUpdate);

    const auto selected = [&] {
        QList<QByteArray> result;
        for (const QModelIndex& row : selection.selectedRows())
            result.append(texts(model).at(row.row()));
        std::sort(result.begin(), result.end());
        return result;
    };
    const auto check = [&](const QList<QByteArray>& expected, const QByteArray& current) {
        EXPECT_EQ(selected(), expected);
        // Whole rows, not stray cells.
        EXPECT_EQ(selection.selectedIndexes().size(), expected.size() * model.columnCount());
        EXPECT_EQ(texts(model).value(selection.currentIndex().row()), current);
    };

    model.add({"/d", "/b", "/0", "/f"});
    {
        SCOPED_TRACE("after add");
        check({"/c", "/e"}, "/e");
    }
    model.remove({rowOf(model, "/a"), rowOf(model, "/d"), rowOf(model, "/0")});
    {
        SCOPED_TRACE("after removing other rows");
        check({"/c", "/e"}, "/e");
    }
    model.remove({rowOf(model, "/c")});
    {
        SCOPED_TRACE("after removing a selected row");
        check({"/e"}, "/e");
    }
}

// Qt's own checker of the item-model contract, fatal on the first breach,
// watching every kind of change the list makes.
TEST(FileListModelTest, KeepsTheItemModelContract)
{
    const CollationLocale locale("C");
    FileListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QItemSelectionModel selection(&model);

    model.add({"/m", "/c", "/x"});
    selection.select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    model.add({"/a", "/z", "/m", "/b"});
    model.add({});
    model.remove({0, 2, 6});
    model.remove({});
    model.remove({-3, 99});
    model.add({"/0", "/y"});
    model.clear();
    model.clear();
    model.add({"/q"});
    model.remove({0});
    EXPECT_EQ(model.count(), 0);
}
