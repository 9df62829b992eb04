#include "FileListModel.h"
#include "support/CollationLocale.h"
#include "support/Expectations.h"
#include "support/Paths.h"
#include "support/TempTree.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QFile>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <iostream>
#include <optional>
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

// What the first row shows in `column`.
QString shown(const Listed& listed, int column)
{
    return listed.model.data(listed.model.index(0, column)).toString();
}

// Sets the last modification of the entry itself (a link, not its target).
void setModified(const QByteArray& path, const QDateTime& when)
{
    const timespec at{static_cast<time_t>(when.toSecsSinceEpoch()), 0};
    const timespec times[2] = {at, at};
    if (::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("cannot set the modification time of " + path.toStdString());
}

// The locale the details are shown in, put back afterwards.
class ShownLocale {
public:
    explicit ShownLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ShownLocale() { QLocale::setDefault(saved_); }
    ShownLocale(const ShownLocale&) = delete;
    ShownLocale& operator=(const ShownLocale&) = delete;

private:
    QLocale saved_;
};

int rowOf(const Listed& listed, const std::string& text)
{
    const std::vector<std::string> all = texts(listed);
    return static_cast<int>(std::find(all.begin(), all.end(), text) - all.begin());
}

}  // namespace

// The order is the collation of the user's locale.
TEST(FileListOrder, FollowsTheCollationLocale)
{
    struct Case {
        const char* locale;
        const char* what;
        std::vector<std::string> added;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Plain byte order: every capital before every small letter.
        {"C", "case",
         {"/d/b", "/d/B", "/d/a", "/d/A", "/d/10", "/d/9"},
         {"/d/10", "/d/9", "/d/A", "/d/B", "/d/a", "/d/b"}},
        {"C", "bytes past ASCII, not UTF-8 or not",
         {"/d/\xff", "/d/\xc3\xa9", "/d/a", "/d/\xc3", "/d/\xef\xbf\xbd", "/d/\xfe"},
         {"/d/a", "/d/\xc3", "/d/\xc3\xa9", "/d/\xef\xbf\xbd", "/d/\xfe", "/d/\xff"}},
        // A language order: letters by the alphabet first, case only breaks
        // ties, and the two cases stay distinct entries.
        {"en_US.UTF-8", "case",
         {"/d/b", "/d/B", "/d/a", "/d/A", "/d/10", "/d/9"},
         {"/d/10", "/d/9", "/d/a", "/d/A", "/d/b", "/d/B"}},
        // An accent weighs less than any letter, more than no accent, and
        // precomposed or combining, é is one letter.
        {"en_US.UTF-8", "accents",
         {"/d/rf", "/d/R\xc3\xa9sum\xc3\xa9", "/d/resumes", "/d/r\xc3\xa9sum\xc3\xa9", "/d/resume",
          "/d/\xc3\xa9t\xc3\xa9", "/d/e\xcc\x81te\xcc\x81", "/d/\xc3\xa9tf"},
         {"/d/e\xcc\x81te\xcc\x81", "/d/\xc3\xa9t\xc3\xa9", "/d/\xc3\xa9tf", "/d/resume",
          "/d/r\xc3\xa9sum\xc3\xa9", "/d/R\xc3\xa9sum\xc3\xa9", "/d/resumes", "/d/rf"}},
        // Digits one by one, not as numbers; all of them before letters.
        {"en_US.UTF-8", "digits",
         {"/d/b1", "/d/a", "/d/a10", "/d/a9", "/d/a1", "/d/9", "/d/a1b"},
         {"/d/9", "/d/a", "/d/a1", "/d/a10", "/d/a1b", "/d/a9", "/d/b1"}},
        // Spaces and punctuation are characters that come before digits and
        // letters, space first.
        {"en_US.UTF-8", "punctuation",
         {"/d/ab", "/d/a.b", "/d/a-b", "/d/a_b", "/d/a b", "/d/aa", "/d/a1", "/d/.a"},
         {"/d/.a", "/d/a b", "/d/a_b", "/d/a-b", "/d/a.b", "/d/a1", "/d/aa", "/d/ab"}},
        // Paths from one folder and from several: '/' is a character like
        // the others, after space and hyphen, before letters.
        {"en_US.UTF-8", "folders",
         {"/x/b", "/a/z", "/a/b/c", "/a b/c", "/a/B", "/a-b", "/ab/a", "/a/b"},
         {"/a b/c", "/a-b", "/a/b", "/a/B", "/a/b/c", "/a/z", "/ab/a", "/x/b"}},
        // Every ill-formed sequence reads as U+FFFD, which the language puts
        // after every letter; the bytes then order such texts among themselves.
        {"en_US.UTF-8", "bytes that are not UTF-8",
         {"/d/\xff", "/d/\xc3\xa9", "/d/a", "/d/\xc3", "/d/\xef\xbf\xbd", "/d/\xfe", "/d/1", "/d/\xff"},
         {"/d/1", "/d/a", "/d/\xc3\xa9", "/d/\xc3", "/d/\xef\xbf\xbd", "/d/\xfe", "/d/\xff", "/d/\xff"}},
        // Back to C after a language: the switch is noticed.
        {"C", "after a language",
         {"/d/b", "/d/B", "/d/a"},
         {"/d/B", "/d/a", "/d/b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ", " + c.what);
        const CollationLocale locale(c.locale);
        if (!locale.active()) {
            ADD_FAILURE() << "The " << c.locale << " locale is not installed; scripts/test generates it "
                          << "(locale-gen), run that or generate it by hand.";
            continue;
        }
        Listed listed;
        listed.add(c.added);
        // The view shows the order; the texts themselves tell apart the
        // bytes that its decoding of names that are not UTF-8 would blur.
        std::vector<std::string> shownExpected;
        for (const std::string& text : c.expected)
            shownExpected.push_back(QFile::decodeName(QByteArray::fromStdString(text)).toStdString());
        EXPECT_EQ(texts(listed), shownExpected);
        std::vector<std::string> inOrder;
        for (int row = 0; row < listed.list.count(); ++row)
            inOrder.emplace_back(listed.list.text(row));
        EXPECT_EQ(inOrder, c.expected);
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

TEST(FileListModelTest, ColumnsAreNameSizeTypeDate)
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
    // Sizes line up on their units, as in a file manager.
    EXPECT_EQ(model.data(model.index(0, FileListModel::SizeColumn), Qt::TextAlignmentRole).toInt(),
              (Qt::AlignRight | Qt::AlignVCenter).toInt());
}

// The details a user sees before erasing: what each kind of entry shows, read
// without following links. Every entry's date is set to one known moment.
TEST(FileListModelTest, DetailsSayWhatEachEntryIs)
{
    const ShownLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    const TempTree tree;
    const QDateTime modified(QDate(2021, 3, 4), QTime(5, 6));
    const QString shortDate = QLocale().toString(modified, QLocale::ShortFormat);

    struct Case {
        const char* what;
        std::function<std::optional<QByteArray>()> make;
        const char* size;
        const char* type;
    };
    const Case cases[] = {
        {"an empty file", [&] { return tree.write("empty.txt", {}); }, "0 bytes", "plain text document"},
        {"a file of 1536 bytes", [&] { return tree.write("notes.txt", QByteArray(1536, 'x')); }, "1.5 kB",
         "plain text document"},
        {"a file of a million bytes", [&] { return tree.write("big.pdf", QByteArray(1'000'000, 'x')); }, "1.0 MB",
         "PDF document"},
        // The type comes from the name alone, not from the content.
        {"a PDF name over text", [&] { return tree.write("letter.pdf", "plain words"); }, "11 bytes",
         "PDF document"},
        {"a link to a file", [&] { return tree.symlink("link.txt", tree.write("target.txt", "x")); }, "", "Link"},
        {"a link to nothing", [&] { return tree.symlink("dangling.txt", tree.path("nothing")); }, "", "Link"},
        {"a folder", [&] { return tree.folder("folder.txt"); }, "", "Folder"},
        {"a pipe", [&] { return tree.fifo("pipe.txt"); }, "", "Pipe"},
        {"a socket", [&] { return tree.socket("socket.txt"); }, "", "Socket"},
        {"a device", [&] { return tree.device("device.txt"); }, "", "Device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QByteArray> path = c.make();
        if (!path) {
            // Only device nodes can be refused, and only where the system
            // lets no one make them.
            std::cout << "skipped " << c.what << ": the system makes no device nodes here\n";
            continue;
        }
        setModified(*path, modified);
        Listed listed;
        listed.add({stdPath(*path)});
        EXPECT_EQ(shown(listed, FileListModel::NameColumn), QFile::decodeName(*path));
        EXPECT_EQ(shown(listed, FileListModel::SizeColumn), QString::fromUtf8(c.size));
        EXPECT_EQ(shown(listed, FileListModel::TypeColumn), QString::fromUtf8(c.type));
        EXPECT_EQ(shown(listed, FileListModel::DateColumn), shortDate);
    }
}

// Details are read when a row is drawn, not kept from when it was added: a
// file that appears, grows or vanishes shows what is there at each drawing.
TEST(FileListModelTest, DetailsFollowTheFileAsItChanges)
{
    const ShownLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    const TempTree tree;
    Listed listed;
    listed.add({stdPath(tree.path("later.txt"))});
    const auto details = [&] {
        return std::vector<QString>{shown(listed, FileListModel::SizeColumn),
                                    shown(listed, FileListModel::TypeColumn),
                                    shown(listed, FileListModel::DateColumn)};
    };
    const std::vector<QString> blank(3);
    EXPECT_EQ(details(), blank) << "nothing at the name yet";

    const QByteArray path = tree.write("later.txt", {});
    EXPECT_EQ(shown(listed, FileListModel::SizeColumn), QStringLiteral("0 bytes"));
    EXPECT_EQ(shown(listed, FileListModel::TypeColumn), QStringLiteral("plain text document"));

    tree.write("later.txt", QByteArray(2500, 'x'));
    setModified(path, QDateTime(QDate(2030, 12, 31), QTime(23, 59)));
    EXPECT_EQ(shown(listed, FileListModel::SizeColumn), QStringLiteral("2.5 kB"));
    EXPECT_EQ(shown(listed, FileListModel::DateColumn),
              QLocale().toString(QDateTime(QDate(2030, 12, 31), QTime(23, 59)), QLocale::ShortFormat));

    ASSERT_EQ(::unlink(path.constData()), 0);
    EXPECT_EQ(details(), blank) << "the file vanished";
    EXPECT_EQ(shown(listed, FileListModel::NameColumn), QFile::decodeName(path)) << "the entry stays listed";

    tree.symlink("later.txt", tree.path("elsewhere"));
    EXPECT_EQ(shown(listed, FileListModel::TypeColumn), QStringLiteral("Link")) << "a link took its name";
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
