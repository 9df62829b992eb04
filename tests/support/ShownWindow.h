#pragma once

#include "Form1Window.h"
#include "HangGuard.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

// The wizard window shown on the screen, as a user first sees it, with its
// page container and its parts at hand by name.
class ShownWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, hangGuardMs));
        notebook = form.findChild<QStackedWidget*>(QStringLiteral("Notebook1"));
        ASSERT_NE(notebook, nullptr);
        ASSERT_EQ(notebook->count(), 4);
    }

    QWidget* widget(const char* name) { return form.findChild<QWidget*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return form.findChild<QPushButton*>(QString::fromLatin1(name)); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    Form1Window form;
    QStackedWidget* notebook = nullptr;
};
