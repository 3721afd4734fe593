// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: how texts read as integers, and the file behind it.
#include "platform/settings/settings_integer.h"
#include "platform/settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(StoredInteger, ParsesTheStoredTexts) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"20", 20},
        {"-1", -1},
        {"0x1E", 30},
        {"0X1e", 30},
        {"$1E", 30},
        {"-$1E", -30},
        {"  42", 42},
        {"+7", 7},
        {"abc", 99},
        {"", 99},
        {"20 x", 99},
        {"20 ", 99},
        {"0x", 99},
        {"0xZZ", 99},
        {"$", 99},
        {"-", 99},
        {"300", 300},
        {"2147483647", 2147483647},
        {"2147483648", 99},
        {"-2147483648", INT32_MIN},
        {"0xFFFFFFFF", -1},
        {"0x100000000", 99},
        {"1.5", 99},
        {"0x00000001E", 30},
        {"$00000001E", 30},
        {"0x000000000FFFFFFFF", -1},
        {"0x0100000000", 99},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseStoredInteger(QString::fromUtf8(c.text), 99), c.expected)
            << '"' << c.text << '"';
    }
}

class SettingsStoreTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QByteArray saved;
    void SetUp() override {
        saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }
    QString path() const { return dir.path() + "/Quorvane.conf"; }
    void writeFile(const QByteArray& text) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QByteArray readFile() {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SettingsStoreTest, MissingValuesGiveTheDefaults) {
    SettingsStore store(kSettingsKey);
    EXPECT_EQ(store.readString(kSettingsSection, "Skin", "dflt"), "dflt");
    EXPECT_EQ(store.readInteger(kSettingsSection, "Secunde", 20), 20);
    EXPECT_TRUE(store.readBool(kSettingsSection, "ShowInfo", true));
    EXPECT_FALSE(store.readBool(kSettingsSection, "ShowInfo", false));
}

TEST_F(SettingsStoreTest, WritesTextsThatAreOnDiskAtOnce) {
    SettingsStore store(kSettingsKey);
    store.writeBool(kSettingsSection, "AutoPlay", true);
    store.writeInteger(kSettingsSection, "Secunde", -5);
    store.writeString(kSettingsSection, "Skin", "/home/u/my skins/a, b.bmp");
    const QByteArray text = readFile();
    EXPECT_TRUE(text.contains("[Settings]"));
    EXPECT_TRUE(text.contains("AutoPlay=1"));
    EXPECT_TRUE(text.contains("Secunde=-5"));
    // A second store (another settings object) reads what the first wrote.
    SettingsStore other(kSettingsKey);
    EXPECT_EQ(other.readString(kSettingsSection, "Skin", ""), "/home/u/my skins/a, b.bmp");
    EXPECT_EQ(other.readInteger(kSettingsSection, "Secunde", 0), -5);
}

TEST_F(SettingsStoreTest, EveryReadSeesTheFileAsItIsNow) {
    SettingsStore store(kSettingsKey);
    store.writeString(kSettingsSection, "Secunde", "20");
    writeFile("[Settings]\nSecunde=0x1E\nExtra=1\n");
    EXPECT_EQ(store.readInteger(kSettingsSection, "Secunde", 0), 30);
}

TEST_F(SettingsStoreTest, ValuesThatAreNotTextRaise) {
    writeFile("[Settings]\nAutoPlay=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\nBlob=@ByteArray(xy)\n");
    SettingsStore store(kSettingsKey);
    try {
        store.readBool(kSettingsSection, "AutoPlay", false);
        FAIL() << "no error";
    } catch (const SettingsError& e) {
        EXPECT_STREQ(e.what(), "Invalid data type for 'AutoPlay'");
    }
    EXPECT_THROW(store.readString(kSettingsSection, "Blob", ""), SettingsError);
}

TEST_F(SettingsStoreTest, DeletingRemovesOnlyThatValue) {
    SettingsStore store(kSettingsKey);
    store.deleteValue(kSettingsSection, "Skin"); // nothing there: no error
    store.writeString(kSettingsSection, "Skin", "nil");
    store.writeInteger(kSettingsSection, "Color", 255);
    store.deleteValue(kSettingsSection, "Skin");
    EXPECT_EQ(store.readString(kSettingsSection, "Skin", "gone"), "gone");
    EXPECT_EQ(store.readInteger(kSettingsSection, "Color", 0), 255);
}

// Root writes through a file's permissions: where the suite runs as root, a test that needs a
// read-only file runs its checks as an ordinary user (the saved id brings root back after).
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : wasRoot_(geteuid() == 0) {
        if (wasRoot_) {
            EXPECT_EQ(::setresuid(kNobody, kNobody, 0), 0);
        }
    }
    ~AsOrdinaryUser() {
        if (wasRoot_) {
            EXPECT_EQ(::setresuid(0, 0, 0), 0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool wasRoot_;
};

TEST_F(SettingsStoreTest, DeletingAMissingValueFromAReadOnlyFileIsNoError) {
    const QByteArray text = "[Settings]\nSecunde=20\n";
    writeFile(text);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0444), 0);
    {
        const AsOrdinaryUser user;
        SettingsStore store(kSettingsKey);
        EXPECT_NO_THROW(store.deleteValue(kSettingsSection, "Skin"));
        EXPECT_NO_THROW(store.deleteValue("Other", "Secunde"));
        try {
            store.deleteValue(kSettingsSection, "Secunde");
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& e) {
            EXPECT_STREQ(e.what(), "Failed to set data for 'Secunde'");
        }
    }
    EXPECT_EQ(readFile(), text);
}

TEST_F(SettingsStoreTest, AWriteThatCannotReachTheDiskRaisesAndKeepsTheFile) {
    if (geteuid() == 0) {
        // Root writes through permissions; make the target a directory instead.
        QDir(dir.path()).mkpath("Quorvane.conf");
    } else {
        writeFile("[Settings]\nSecunde=20\n");
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(path(), QFileDevice::ReadOwner);
    }
    SettingsStore store(kSettingsKey);
    try {
        store.writeInteger(kSettingsSection, "Secunde", 30);
        FAIL() << "no error";
    } catch (const SettingsError& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for 'Secunde'");
    }
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The file goes while the player runs: the next write makes it again where it was (through a link
// to a file that is gone, at the link's end), or fails as a write fails when there is no place.
TEST_F(SettingsStoreTest, AWriteAfterTheFileWentMakesItAgainOrFails) {
    const QString elsewhere = dir.path() + "/elsewhere";
    const struct {
        const char* name;
        std::function<void()> takeAway;
        QString madeAt; // empty: the write fails
    } cases[] = {
        {"deleted", [&] { QFile::remove(path()); }, path()},
        {"folder removed", [&] { QDir(dir.path()).removeRecursively(); }, path()},
        {"a link to a file that is gone",
         [&] {
             QFile::remove(path());
             QFile::link(elsewhere + "/linked.conf", path());
         },
         elsewhere + "/linked.conf"},
        {"a relative link to a file that is gone",
         [&] {
             QFile::remove(path());
             ASSERT_EQ(::symlink("elsewhere/relative.conf", QFile::encodeName(path())), 0);
         },
         elsewhere + "/relative.conf"},
        {"a link into a folder that is gone",
         [&] {
             QFile::remove(path());
             QFile::link(dir.path() + "/no folder/x.conf", path());
         },
         QString()},
        {"a loop of links",
         [&] {
             QFile::remove(path());
             QFile::link(path(), path());
         },
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir().mkpath(elsewhere);
        SettingsStore store(kSettingsKey);
        store.writeInteger(kSettingsSection, "Secunde", 20);
        ASSERT_EQ(store.readInteger(kSettingsSection, "Secunde", 0), 20);
        c.takeAway();
        if (c.madeAt.isEmpty()) {
            try {
                store.writeInteger(kSettingsSection, "Secunde", 30);
                ADD_FAILURE() << "no error";
            } catch (const SettingsError& e) {
                EXPECT_STREQ(e.what(), "Failed to set data for 'Secunde'");
            }
        } else {
            EXPECT_EQ(store.readInteger(kSettingsSection, "Secunde", 7), 7);
            store.writeInteger(kSettingsSection, "Secunde", 30);
            QFile made(c.madeAt);
            ASSERT_TRUE(made.open(QIODevice::ReadOnly));
            EXPECT_EQ(made.readAll(), "[Settings]\nSecunde=30\n");
            EXPECT_EQ(store.readInteger(kSettingsSection, "Secunde", 0), 30);
            // A linked file stays linked.
            EXPECT_EQ(QFileInfo(path()).isSymLink(), c.madeAt != path());
        }
        QFile::remove(path());
    }
}

// A write killed between making its new file and renaming it leaves that file beside the
// settings file; the next start removes it, and nothing else.
TEST_F(SettingsStoreTest, OpeningTheStoreRemovesWhatAKilledWriteLeft) {
    const QString other = dir.path() + "/other";
    QDir().mkpath(other);
    writeFile("[Settings]\nSecunde=20\n");
    const struct {
        const char* name;
        const char* kind; // "file", "link", "folder", "second name"
        bool removed;
    } cases[] = {
        {"Quorvane.conf.a1B2c3", "file", true},         {"Quorvane.conf.ZZZZZZ", "file", true},
        {"Quorvane.conf.bak", "file", false},           {"Quorvane.conf.a1B2c", "file", false},
        {"Quorvane.conf.a1B2c34", "file", false},       {"Quorvane.conf.a1-2c3", "file", false},
        {"Quorvane.conf~a1B2c3", "file", false},        {"Other.conf.a1B2c3", "file", false},
        {"Quorvane.conf.L1nked", "link", false},        {"Quorvane.conf.F0lder", "folder", false},
        {"Quorvane.conf.Sec0nd", "second name", false},
    };
    for (const auto& c : cases) {
        const QString at = dir.path() + "/" + c.name;
        const QString kind = c.kind;
        if (kind == "folder") {
            QDir().mkpath(at);
        } else if (kind == "link") {
            QFile target(other + "/target");
            ASSERT_TRUE(target.open(QIODevice::WriteOnly));
            ASSERT_TRUE(QFile::link(target.fileName(), at));
        } else {
            QFile file(at);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\nSec");
            if (kind == "second name") {
                ASSERT_EQ(::link(QFile::encodeName(at), QFile::encodeName(other + "/hard")), 0);
            }
        }
    }
    SettingsStore store(kSettingsKey);
    for (const auto& c : cases) {
        EXPECT_EQ(QFileInfo::exists(dir.path() + "/" + c.name) ||
                      QFileInfo(dir.path() + "/" + c.name).isSymLink(),
                  !c.removed)
            << c.name;
    }
    EXPECT_TRUE(QFileInfo::exists(other + "/target"));
    EXPECT_EQ(readFile(), "[Settings]\nSecunde=20\n");
    EXPECT_EQ(store.readInteger(kSettingsSection, "Secunde", 0), 20);
}

TEST_F(SettingsStoreTest, OpeningTheStoreCreatesTheFile) {
    ASSERT_FALSE(QFile::exists(path()));
    SettingsStore store(kSettingsKey);
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(store.readInteger(kSettingsSection, "Secunde", 20), 20);
}

// Every kind of read of a file that exists but cannot be read fails alike.
TEST_F(SettingsStoreTest, EveryReadOfAnUnreadableFileRaises) {
    QDir(dir.path()).mkpath("Quorvane.conf"); // a folder in the file's place: never readable
    SettingsStore store(kSettingsKey);
    const std::function<void()> reads[] = {
        [&] { store.readString(kSettingsSection, "Skin", ""); },
        [&] { store.readInteger(kSettingsSection, "Skin", 0); },
        [&] { store.readBool(kSettingsSection, "Skin", false); },
    };
    for (const auto& read : reads) {
        try {
            read();
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& e) {
            EXPECT_STREQ(e.what(), "Failed to get data for 'Skin'");
        }
    }
}

TEST_F(SettingsStoreTest, AWriteSucceedsOnAFileWithSyntaxErrors) {
    const QByteArray broken = "[Settings\nno equals sign here\n=orphan\n\"[odd\n";
    writeFile(broken);
    SettingsStore store(kSettingsKey);
    EXPECT_NO_THROW(store.writeInteger(kSettingsSection, "Secunde", 30));
    EXPECT_EQ(store.readInteger(kSettingsSection, "Secunde", 0), 30);
    EXPECT_TRUE(readFile().startsWith(broken)); // the lines it could not read are kept
}

TEST_F(SettingsStoreTest, ValuesReadBackExactlyAsStored) {
    const struct {
        const char* line;
        const char* text;
        std::int32_t integer;
    } cases[] = {
        {"V=20", "20", 20},
        {"V=20 ", "20 ", 7}, // a trailing blank is part of the text
        {"V= 20", " 20", 20},
        {"V=a, b", "a, b", 7},
        {"V=\"  quoted \"", "  quoted ", 7},
        {"V=\\x41\\t\\\\", "A\t\\", 7},
        {"V=@@at", "@at", 7},
        {"V=", "", 7},
    };
    for (const auto& c : cases) {
        writeFile(QByteArray("[Settings]\n") + c.line + "\n");
        SettingsStore store(kSettingsKey);
        EXPECT_EQ(store.readString(kSettingsSection, "V", "missing"), QString::fromUtf8(c.text))
            << c.line;
        EXPECT_EQ(store.readInteger(kSettingsSection, "V", 7), c.integer) << c.line;
    }
}

// Texts that need quoting or escaping survive our write and QSettings' read, and the other way
// round, so files of either stay readable by both.
TEST_F(SettingsStoreTest, KeepsQSettingsFormat) {
    const QString texts[] = {
        "plain",
        " lead",
        "trail ",
        "a;b",
        "a,b",
        "a=b",
        "@at",
        "quote\"s",
        "back\\slash",
        "tab\there",
        QString(QChar(1)) + "1f",
        QStringLiteral("ünïcøde"),
        "/home/u/my skins/a, b.bmp",
        "",
    };
    for (const QString& text : texts) {
        QFile::remove(path());
        {
            SettingsStore store(kSettingsKey);
            store.writeString(kSettingsSection, "Ours", text);
        }
        {
            QSettings theirs(path(), QSettings::IniFormat);
            EXPECT_EQ(theirs.value("Settings/Ours").toString(), text) << text.toStdString();
            theirs.setValue("Settings/Theirs", text);
        }
        SettingsStore store(kSettingsKey);
        EXPECT_EQ(store.readString(kSettingsSection, "Theirs", "missing"), text)
            << text.toStdString();
    }
}

TEST_F(SettingsStoreTest, AWriteLeavesEveryOtherLineAsItWas) {
    writeFile("; a comment\n[Other]\nSecunde = 5\nList=\"a,b\"\n\n[Settings]\nSkin=nil\r\n"
              "Secunde=20\n\n[Last]\nx=1");
    SettingsStore store(kSettingsKey);
    store.writeInteger(kSettingsSection, "Secunde", 30);
    store.writeInteger(kSettingsSection, "Color", 255);
    store.writeInteger("Fresh", "Key", 1);
    EXPECT_EQ(readFile(),
              "; a comment\n[Other]\nSecunde = 5\nList=\"a,b\"\n\n[Settings]\nSkin=nil\r\n"
              "Secunde=30\nColor=255\n\n[Last]\nx=1\n\n[Fresh]\nKey=1\n");
    store.deleteValue(kSettingsSection, "Skin");
    EXPECT_EQ(readFile(), "; a comment\n[Other]\nSecunde = 5\nList=\"a,b\"\n\n[Settings]\n"
                          "Secunde=30\nColor=255\n\n[Last]\nx=1\n\n[Fresh]\nKey=1\n");
}

// Another program rewrites the file in place, at the same size, and gives it back its old
// modification time: the next read still sees the new value.
TEST_F(SettingsStoreTest, SeesARewriteOfTheSameSizeAndTime) {
    SettingsStore store(kSettingsKey);
    store.writeInteger(kSettingsSection, "Secunde", 20);
    ASSERT_EQ(store.readInteger(kSettingsSection, "Secunde", 0), 20);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &before), 0);

    QByteArray text = readFile();
    text.replace("Secunde=20", "Secunde=30");
    const int fd = ::open(QFile::encodeName(path()).constData(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, text.constData(), static_cast<std::size_t>(text.size()), 0),
              text.size());
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::futimens(fd, times), 0);
    ::close(fd);

    EXPECT_EQ(store.readInteger(kSettingsSection, "Secunde", 0), 30);
    EXPECT_EQ(SettingsStore(kSettingsKey).readInteger(kSettingsSection, "Secunde", 0), 30);
}

} // namespace
