// SPDX-License-Identifier: GPL-3.0-or-later
// The open-file dialog's filters: each description reads as the program gives it, and each
// filter lists the files a user expects under it.
#include "platform/ui/dialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <ostream>

// Failures show lists of texts as texts.
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '"' << texts.join(QStringLiteral("\", \"")).toStdString() << '"';
}

namespace {

const QString kMediaFilter = QStringLiteral(
    "Supported media files |*.wav;*.mid;*.rmi;*.avi;*.mpg|Wave Files (*.wav)|*.wav|Midi Files "
    "(*.mid; *.rmi)|*.mid;*.rmi|All files (*.*)|*.*");

class FileDialogTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"song.wav", "tune.mid", "tune.rmi", "notes.txt", "README"}) {
            QFile file(folder.filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    void openOn(const QString& filter) {
        configureOpenDialog(dialog, {QStringLiteral("Open File"), filter, folder.path(), {}});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QStringList descriptionsShown() const {
        const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QStringList shown;
        for (int i = 0; types && i < types->count(); ++i) {
            shown << types->itemText(i);
        }
        return shown;
    }

    QStringList filesListed() const {
        const auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        QStringList names;
        if (!list || !list->model()) {
            return names;
        }
        const QModelIndex folderIndex = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(folderIndex); ++row) {
            names << list->model()->index(row, 0, folderIndex).data().toString();
        }
        names.sort();
        return names;
    }

    QTemporaryDir folder;
    QFileDialog dialog;
};

TEST_F(FileDialogTest, ShowsEachDescriptionOnceAsGiven) {
    openOn(kMediaFilter);
    EXPECT_EQ(descriptionsShown(), (QStringList{QStringLiteral("Supported media files"),
                                                QStringLiteral("Wave Files (*.wav)"),
                                                QStringLiteral("Midi Files (*.mid; *.rmi)"),
                                                QStringLiteral("All files (*.*)")}));
}

TEST_F(FileDialogTest, ShowsASkinDescriptionWithoutItsPatterns) {
    openOn(QStringLiteral("Suported Skins|*.bmp"));
    EXPECT_EQ(descriptionsShown(), QStringList{QStringLiteral("Suported Skins")});
}

struct ListingCase {
    int filter;
    QStringList files;
};

TEST_F(FileDialogTest, ListsTheFilesOfEachFilterAndAllFilesWithoutADotToo) {
    openOn(kMediaFilter);
    const ListingCase cases[] = {
        {0, {"song.wav", "tune.mid", "tune.rmi"}},
        {1, {"song.wav"}},
        {2, {"tune.mid", "tune.rmi"}},
        {3, {"README", "notes.txt", "song.wav", "tune.mid", "tune.rmi"}},
    };
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(c.filter);
        dialog.selectNameFilter(dialog.nameFilters().at(c.filter));
        EXPECT_TRUE(QTest::qWaitFor([&] { return filesListed() == c.files; }, 10000))
            << filesListed().join(QLatin1Char(',')).toStdString();
    }
}

} // namespace
