// What a screen reader finds when it walks the window through the toolkit's
// accessibility interface, page by page, after reaching each page with the
// real buttons.
#include "Form1Window.h"
#include "support/Expectations.h"
#include "support/Hooks.h"
#include "support/Paths.h"
#include "support/ShownWindow.h"
#include "support/TempTree.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The roles a reader announces on this window; containers are walked through.
std::string announced(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton: return "button";
    case QAccessible::Graphic: return "picture";
    case QAccessible::Table: return "list";
    case QAccessible::List: return "list";
    case QAccessible::ProgressBar: return "progress bar";
    case QAccessible::StaticText: return "text";
    default: return {};
    }
}

struct Node {
    std::string role;
    std::string name;
    std::string description;
};

// Depth first, in the order a reader moves, skipping what is not shown. The
// list's rows are its own business and are not walked.
void walk(QAccessibleInterface* node, std::vector<Node>& found)
{
    if (node == nullptr || node->state().invisible)
        return;
    const std::string role = announced(node->role());
    if (!role.empty())
        found.push_back({role, node->text(QAccessible::Name).toStdString(),
                         node->text(QAccessible::Description).toStdString()});
    if (node->role() == QAccessible::Table || node->role() == QAccessible::List)
        return;
    for (int child = 0; child < node->childCount(); ++child)
        walk(node->child(child), found);
}

class AccessibilityTest : public ShownWindowTest {
protected:
    // Role and name of every announced node on the page in view.
    std::vector<std::string> heard()
    {
        std::vector<std::string> result;
        for (const Node& node : nodes())
            result.push_back(node.role + ": " + node.name);
        return result;
    }

    std::vector<Node> nodes()
    {
        std::vector<Node> found;
        walk(QAccessible::queryAccessibleInterface(&form), found);
        return found;
    }

    MessageRecorder messages;
    ChooserScript chooser;
    TempTree tree;
};

// One walk of the whole wizard: every button is read by its caption without
// the access-key marker, and the list, the bar and the result line by what
// they are for or say.
TEST_F(AccessibilityTest, ReaderHearsEveryPageByName)
{
    using Heard = std::vector<std::string>;
    EXPECT_EQ(heard(), (Heard{"picture: Welcome picture", "button: Exit", "button: Next"}));

    click("btnNext");
    EXPECT_EQ(heard(), (Heard{"picture: Tolmerith banner", "list: Files to erase", "button: Add files",
                              "button: Remove files", "button: Clear list", "button: Exit", "button: Back",
                              "button: Next"}));

    chooser.queue(stdPaths({tree.write("a", "a")}));
    click("Button4");
    click("btnNext");
    EXPECT_EQ(heard(), (Heard{"picture: Tolmerith banner", "picture: Process picture", "progress bar: Erase progress",
                              "text: " + resultLine(1), "button: Exit", "button: Back", "button: Next"}));

    click("btnNext");
    EXPECT_EQ(heard(), (Heard{"picture: Finish picture", "button: Exit", "button: Back", "button: Close"}));
    EXPECT_TRUE(messages.messages.empty());
}

// After a run that left a file behind, the reader hears the count line and
// the list of files not erased where the picture was.
TEST_F(AccessibilityTest, ReaderHearsTheFilesNotErased)
{
    using Heard = std::vector<std::string>;
    click("btnNext");
    chooser.queue(stdPaths({tree.write("kept", "k", 0444), tree.write("gone", "g")}));
    click("Button4");
    click("btnNext");
    EXPECT_EQ(heard(), (Heard{"picture: Tolmerith banner", "text: 1 file was not erased:",
                              "list: Files not erased", "progress bar: Erase progress", "text: " + resultLine(1),
                              "button: Exit", "button: Back", "button: Next"}));
    EXPECT_EQ(messages.messages.size(), 1u);
}

// A picture says nothing by itself: each one carries a description of what it
// shows, and the two banners say the same.
TEST_F(AccessibilityTest, EveryPictureDescribesWhatItShows)
{
    std::vector<Node> pictures;
    for (int index = 0; index < notebook->count(); ++index) {
        const QWidget* page = notebook->widget(index);
        for (QObject* child : page->children()) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(child);
            if (node != nullptr && node->role() == QAccessible::Graphic)
                pictures.push_back({"picture", node->text(QAccessible::Name).toStdString(),
                                    node->text(QAccessible::Description).toStdString()});
        }
    }
    ASSERT_EQ(pictures.size(), 5u);
    for (const Node& picture : pictures) {
        SCOPED_TRACE(picture.name);
        EXPECT_GE(picture.description.size(), 30u);
    }
    EXPECT_NE(pictures[0].description.find("Brisvane"), std::string::npos);
    EXPECT_EQ(pictures[1].description, pictures[2].description);
    EXPECT_NE(pictures[3].description.find("magnifier"), std::string::npos);
    EXPECT_NE(pictures[4].description.find("complete"), std::string::npos);
}

}  // namespace
