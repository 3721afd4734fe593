// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog and the about box as a screen reader sees them: every control named, the
// check boxes and buttons by their captions, the two numbers and their arrows by the labels
// beside them, and the about box's texts by what they say.
#include "accessibility/screen_reader_view.h"
#include "support/prefs_fixture.h"
#include "ui/about_box.h"

#include <QAbstractButton>

#include <tuple>

namespace {

class DialogsAccessibility : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        makeWindow();
    }
    OptionsDialog& openOptions() {
        form().core().options();
        return options();
    }
    AboutBox& openAbout() {
        form().runMenuCommand(MenuCommand::About);
        return *form().lastAboutBox();
    }
};

TEST_F(DialogsAccessibility, NoControlOfEitherDialogIsUnnamed) {
    const std::pair<const char*, QWidget*> windows[] = {
        {"options", &openOptions()},
        {"about", &openAbout()},
    };
    for (const auto& [label, window] : windows) {
        SCOPED_TRACE(label);
        const std::vector<SeenNode> tree = walkTree(window);
        EXPECT_GE(tree.size(), 9u);
        for (const SeenNode& node : tree) {
            if (!isDecoration(node.node)) {
                EXPECT_FALSE(node.node->text(QAccessible::Name).trimmed().isEmpty())
                    << node.path.toStdString();
            }
        }
    }
}

TEST_F(DialogsAccessibility, TheOptionsByNameRoleAndDescription) {
    OptionsDialog& dialog = openOptions();
    const OptionsControls& c = dialog.controls();
    const QString sourceNote = c.sourceLabel->text();
    const std::tuple<const char*, QWidget*, QAccessible::Role, QString> rows[] = {
        {"Options", &dialog, QAccessible::Dialog, ""},
        {"Stop CD on exit", c.stopOnExit, QAccessible::CheckBox, ""},
        {"Auto Play after loading", c.autoPlay, QAccessible::CheckBox, ""},
        {"Show track info on the taskbar", c.showInfo, QAccessible::CheckBox, ""},
        {"Stay on top", c.stayOnTop, QAccessible::CheckBox, ""},
        {"Show Tool Tips", c.toolTips, QAccessible::CheckBox, ""},
        {"Seconds on rew/ffwd", c.stepEdit, QAccessible::EditableText, ""},
        {"Seconds on rew/ffwd arrows", c.stepArrows, QAccessible::SpinBox, ""},
        {"Sound source", c.sourceEdit, QAccessible::EditableText, sourceNote},
        {"Sound source arrows", c.sourceArrows, QAccessible::SpinBox, sourceNote},
        {"Default Skin & Color", c.resetButton, QAccessible::Button, "Requires restarting"},
        {"OK", c.okButton, QAccessible::Button, ""},
        {"(Requires restarting)", c.restartNote, QAccessible::StaticText, ""},
    };
    for (const auto& [name, control, role, description] : rows) {
        SCOPED_TRACE(name);
        QAccessibleInterface* node = nodeNamed(&dialog, name, role);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->object(), control);
        EXPECT_EQ(roleName(node->role()), roleName(role));
        EXPECT_EQ(node->text(QAccessible::Description), description);
    }
}

TEST_F(DialogsAccessibility, TheArrowsAreASpinButtonWithTheNumberRangeAndStep) {
    OptionsDialog& dialog = openOptions();
    QAccessibleInterface* arrows = nodeNamed(&dialog, "Seconds on rew/ffwd arrows");
    ASSERT_NE(arrows, nullptr);
    QAccessibleValueInterface* value = arrows->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 20);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 60);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);

    // Stepping through the reader is stepping the arrows: the edit shows it, OK stores it.
    ASSERT_NE(arrows->actionInterface(), nullptr);
    arrows->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(dialog.controls().stepEdit->text(), "21");
    QAccessibleInterface* edit =
        nodeNamed(&dialog, "Seconds on rew/ffwd", QAccessible::EditableText);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(QAccessible::Value), "21");
    value->setCurrentValue(99); // beyond the range: the end of it
    EXPECT_EQ(value->currentValue().toInt(), 60);
    arrows->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(value->currentValue().toInt(), 59);
    dialog.controls().okButton->click();
    EXPECT_EQ(storedRaw("Secunde"), "59");
}

TEST_F(DialogsAccessibility, ACheckBoxTellsWhetherItIsTicked) {
    OptionsDialog& dialog = openOptions();
    QAccessibleInterface* box = nodeNamed(&dialog, "Stay on top");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->state().checked);
    dialog.controls().stayOnTop->setChecked(true);
    EXPECT_TRUE(box->state().checked);
}

TEST_F(DialogsAccessibility, TheAboutBoxByNameRoleAndDescription) {
    AboutBox& about = openAbout();
    const std::tuple<QString, QWidget*, QAccessible::Role, const char*> rows[] = {
        {"About Tonalia", &about, QAccessible::Dialog, ""},
        {"Program information", about.panel, QAccessible::Client, ""},
        {"Merindal", about.productName, QAccessible::StaticText, "Product name"},
        {"Version 3.0 Beta ", about.version, QAccessible::StaticText, "Version"},
        {about.osLabel->text(), about.osLabel, QAccessible::StaticText, "Operating system"},
        {about.memoryLabel->text(), about.memoryLabel, QAccessible::StaticText,
         "Total physical memory"},
        {"Total memory", about.memoryCaption, QAccessible::StaticText, ""},
        {"Logo", about.logo, QAccessible::Graphic, ""},
        {"Figure", about.figure, QAccessible::Graphic, ""},
        {"OK", about.okButton, QAccessible::Button, ""},
    };
    for (const auto& [name, control, role, description] : rows) {
        SCOPED_TRACE(name.toStdString());
        QAccessibleInterface* node = nodeNamed(&about, name, role);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->object(), control);
        EXPECT_EQ(roleName(node->role()), roleName(role));
        EXPECT_EQ(node->text(QAccessible::Description), description);
    }
    // The system facts were filled in before a reader could read them.
    EXPECT_NE(about.osLabel->text(), "OS");
    EXPECT_TRUE(about.memoryLabel->text().endsWith(" KB"));
}

} // namespace
