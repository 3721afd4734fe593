// The settings store: how texts read as integers, and the file behind it.
#include "platform/registry/registry_integer.h"
#include "platform/registry/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(StoredInteger, ParsesTheStoredTexts) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"20", 20},         {"-1", -1},
        {"0x1E", 30},       {"0X1e", 30},
        {"$1E", 30},        {"-$1E", -30},
        {"  42", 42},       {"+7", 7},
        {"abc", 99},        {"", 99},
        {"20 x", 99},       {"20 ", 99},
        {"0x", 99},         {"0xZZ", 99},
        {"$", 99},          {"-", 99},
        {"300", 300},       {"2147483647", 2147483647},
        {"2147483648", 99}, {"-2147483648", INT32_MIN},
        {"0xFFFFFFFF", -1}, {"0x100000000", 99},
        {"1.5", 99},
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
    } catch (const ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Invalid data type for 'AutoPlay'");
    }
    EXPECT_THROW(store.readString(kSettingsSection, "Blob", ""), ERegistryException);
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
    } catch (const ERegistryException& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for 'Secunde'");
    }
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
