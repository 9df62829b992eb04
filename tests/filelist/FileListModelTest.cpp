#include "FileListModel.h"
#include "support/CollationLocale.h"
#include "support/Expectations.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// A list and the model that shows it, as the window holds them.
struct Listed {
    FileList list;
    FileListModel model{list};

    void add(std::vector<std::string> paths) { list.add(std::move(paths)); }
    void remove(std::vector<int> rows) { list.remove(std::move(rows)); }
    void clear() { list.clear(); }
    int count() const { return list.count(); }
};

// Every entry, in row order, as the view shows it.
std::vector<std::string> texts(const Listed& listed)
{
    std::vector<std::string> result;
    for (int row = 0; row < listed.model.rowCount(); ++row)
        result.push_back(listed.model.data(listed.model.index(row, FileListModel::NameColumn)).toString().toStdString());
    return result;
}

int rowOf(const Listed& listed, const std::string& text)
{
    const std::vector<std::string> all = texts(listed);
    return static_cast<int>(std::find(all.begin(), all.end(), text) - all.begin());
}

}  // namespace

// The order is the C library's collation of the user's locale.
TEST(FileListOrder, FollowsTheCollationLocale)
{
    struct Case {
        const char* locale;
        std::vector<std::string> added;
        std::vector<std::string> expected;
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
        Listed listed;
        listed.add(c.added);
        EXPECT_EQ(texts(listed), c.expected);
    }
}

// Nothing to remove or clear must not disturb the view.
TEST(FileListModelTest, NoChangeSendsNoSignal)
{
    const CollationLocale locale("C");
    Listed listed;
    QSignalSpy reset(&listed.model, &QAbstractItemModel::modelReset);
    listed.clear();
    EXPECT_EQ(reset.count(), 0);

    listed.add({"/e", "/c", "/a"});
    QSignalSpy removed(&listed.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&listed.model, &QAbstractItemModel::layoutChanged);
    listed.remove({});
    listed.remove({-1, 3, 100});
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(moved.count(), 0);

    listed.remove({1});
    EXPECT_EQ(listed.model.rowCount(), 2);
    EXPECT_EQ(removed.count(), 1);
    listed.clear();
    EXPECT_EQ(listed.model.rowCount(), 0);
    EXPECT_EQ(reset.count(), 1);
}

TEST(FileListModelTest, OnlyTheNameColumnIsFilled)
{
    Listed listed;
    listed.add({"/home/u/Документы/отчёт.txt"});
    const FileListModel& model = listed.model;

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
    Listed listed;
    FileListModel& model = listed.model;
    listed.add({"/c", "/a", "/e"});
    QItemSelectionModel selection(&model);
    const auto selectRow = [&](const std::string& text) {
        selection.select(model.index(rowOf(listed, text), 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    selectRow("/c");
    selectRow("/e");
    selection.setCurrentIndex(model.index(rowOf(listed, "/e"), 0), QItemSelectionModel::NoUpdate);

    const auto selected = [&] {
        std::vector<std::string> result;
        for (const QModelIndex& row : selection.selectedRows())
            result.push_back(texts(listed).at(static_cast<std::size_t>(row.row())));
        std::sort(result.begin(), result.end());
        return result;
    };
    const auto check = [&](const std::vector<std::string>& expected, const std::string& current) {
        EXPECT_EQ(selected(), expected);
        // Whole rows, not stray cells.
        EXPECT_EQ(selection.selectedIndexes().size(), static_cast<qsizetype>(expected.size()) * model.columnCount());
        EXPECT_EQ(texts(listed).at(static_cast<std::size_t>(selection.currentIndex().row())), current);
    };

    listed.add({"/d", "/b", "/0", "/f"});
    {
        SCOPED_TRACE("after add");
        check({"/c", "/e"}, "/e");
    }
    listed.remove({rowOf(listed, "/a"), rowOf(listed, "/d"), rowOf(listed, "/0")});
    {
        SCOPED_TRACE("after removing other rows");
        check({"/c", "/e"}, "/e");
    }
    listed.remove({rowOf(listed, "/c")});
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
    Listed listed;
    QAbstractItemModelTester tester(&listed.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QItemSelectionModel selection(&listed.model);

    listed.add({"/m", "/c", "/x"});
    selection.select(listed.model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    listed.add({"/a", "/z", "/m", "/b"});
    listed.add({});
    listed.remove({0, 2, 6});
    listed.remove({});
    listed.remove({-3, 99});
    listed.add({"/0", "/y"});
    listed.clear();
    listed.clear();
    listed.add({"/q"});
    listed.remove({0});
    EXPECT_EQ(listed.count(), 0);
}
