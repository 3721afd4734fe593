// SPDX-License-Identifier: GPL-3.0-or-later
// The title cache against what a hostile or broken cache folder holds, and the covers it keeps.
#include "platform/titles/musicbrainz_answer.h"
#include "platform/titles/title_cache.h"
#include "titles/stderr_capture.h"
#include "titles/title_answers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace {

using titles_test::aerial;
using titles_test::answerFile;
using titles_test::coverPicture;

// The CRC-32 of PNG's chunks.
quint32 pngCrc(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    return crc ^ 0xFFFFFFFFU;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    QByteArray chunk(4, '\0');
    qToBigEndian(static_cast<quint32>(data.size()), chunk.data());
    chunk += type + data;
    QByteArray crc(4, '\0');
    qToBigEndian(pngCrc(type + data), crc.data());
    return chunk + crc;
}

// A well-formed PNG whose header claims width x height grey pixels, with the first rows' data.
QByteArray pngClaiming(quint32 width, quint32 height) {
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8;                                                   // bits per sample
    header[9] = 0;                                                   // grey
    QByteArray rows = qCompress(QByteArray(64 * 1024, '\0')).mid(4); // zlib's stream alone
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", rows) +
           pngChunk("IEND", {});
}

// Calls work and tells whether it came back within ten seconds. A reader stuck on the named pipe
// at fifo is then let go (a writer comes and goes), so that the test ends either way.
bool returnsAtOnce(const std::function<void()>& work, const QString& fifo) {
    std::mutex lock;
    std::condition_variable changed;
    bool done = false;
    std::atomic<bool> unblocked{false};
    std::thread guard([&] {
        std::unique_lock<std::mutex> hold(lock);
        if (!changed.wait_for(hold, std::chrono::seconds(10), [&] { return done; })) {
            unblocked = true;
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
        }
    });
    work();
    {
        const std::lock_guard<std::mutex> hold(lock);
        done = true;
    }
    changed.notify_all();
    guard.join();
    return !unblocked;
}

class TitleCacheTest : public testing::Test {
protected:
    QString entry(const char* suffix) const {
        return folder.path() + "/" + QString::fromStdString(aerial().musicBrainzId) + suffix;
    }
    QTemporaryDir folder;
};

// Whatever stands in an entry's place, a look in the cache answers at once with nothing, reads
// no more than an entry may hold, and the disc is asked about again.
TEST_F(TitleCacheTest, EntriesThatAreNotPlainFilesAreNoEntries) {
    const struct {
        const char* name;
        const char* suffix;
        const char* kind; // "pipe", "endless" (a link to /dev/zero), "folder", "too big"
    } cases[] = {
        {"answer as a named pipe", ".json", "pipe"},
        {"answer linked to an endless device", ".json", "endless"},
        {"answer as a folder", ".json", "folder"},
        {"answer larger than any answer", ".json", "too big"},
        {"not-found mark as a named pipe", ".notfound", "pipe"},
        {"not-found mark linked to an endless device", ".notfound", "endless"},
        {"cover as a named pipe", ".jpg", "pipe"},
        {"cover linked to an endless device", ".png", "endless"},
        {"cover as a folder", ".jpg", "folder"},
        {"cover larger than any cover", ".jpg", "too big"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString kind = c.kind;
        const QString path = entry(c.suffix);
        if (kind == "pipe") {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "endless") {
            ASSERT_TRUE(QFile::link("/dev/zero", path));
        } else if (kind == "folder") {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(static_cast<qint64>(kMaxAnswerBytes) + 1));
        }
        const TitleCache cache(folder.path());
        TitleCache::Entry found{TitleCache::Kind::Answer, "x"};
        std::optional<QString> cover = QString("x");
        EXPECT_TRUE(returnsAtOnce(
            [&] {
                found = cache.find(aerial().musicBrainzId, QDateTime::currentDateTimeUtc());
                cover = cache.cover(aerial().musicBrainzId);
            },
            path));
        EXPECT_EQ(found.kind, TitleCache::Kind::Unknown);
        EXPECT_FALSE(cover.has_value());
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
    // The same entries as plain files are read.
    TitleCache cache(folder.path());
    ASSERT_TRUE(cache.keepNotFound(aerial().musicBrainzId, QDateTime::currentDateTimeUtc()));
    EXPECT_EQ(cache.find(aerial().musicBrainzId, QDateTime::currentDateTimeUtc()).kind,
              TitleCache::Kind::NotFound);
    ASSERT_TRUE(cache.keepAnswer(aerial().musicBrainzId, answerFile("discid-aerial.json")));
    EXPECT_EQ(cache.find(aerial().musicBrainzId, QDateTime::currentDateTimeUtc()).answer,
              answerFile("discid-aerial.json"));
    ASSERT_TRUE(cache.keepCover(aerial().musicBrainzId, coverPicture()));
    EXPECT_EQ(cache.cover(aerial().musicBrainzId), entry(".jpg"));
}

// A cover is kept only when it is a JPEG or PNG picture that decodes, of at most 4096 x 4096
// pixels, whose size is known from its header before anything is decoded; the image libraries
// never see one that is cut short or made up, so they say nothing.
TEST_F(TitleCacheTest, OnlyPicturesOfASensibleSizeAreKeptAsCovers) {
    const QByteArray jpeg = coverPicture("JPEG");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* keptAs; // nullptr: refused
    } cases[] = {
        {"a JPEG", jpeg, ".jpg"},
        {"a PNG", coverPicture("PNG"), ".png"},
        {"a PNG of the largest size", coverPicture("PNG", QSize(4096, 2)), ".png"},
        {"a PNG one pixel too wide", coverPicture("PNG", QSize(4097, 1)), nullptr},
        {"a PNG one pixel too tall", coverPicture("PNG", QSize(1, 4097)), nullptr},
        {"a JPEG one pixel too wide", coverPicture("JPEG", QSize(4097, 1)), nullptr},
        {"18 bytes that start as a PNG", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0", 18),
         nullptr},
        {"a PNG claiming 30000 x 30000 pixels", pngClaiming(30000, 30000), nullptr},
        {"a PNG claiming no pixels", pngClaiming(0, 0), nullptr},
        {"a JPEG's first bytes and noise", QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(300, 'p'),
         nullptr},
        {"a JPEG cut short", jpeg.left(jpeg.size() / 3), nullptr},
        {"a BMP", coverPicture("BMP"), nullptr},
        {"nothing", QByteArray(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        TitleCache cache(dir.path());
        StderrCapture capture;
        EXPECT_EQ(cache.keepCover(aerial().musicBrainzId, c.bytes), c.keptAs != nullptr);
        EXPECT_EQ(capture.text(), "") << "the image libraries spoke";
        const std::optional<QString> kept = cache.cover(aerial().musicBrainzId);
        if (c.keptAs == nullptr) {
            EXPECT_FALSE(kept.has_value());
            EXPECT_TRUE(QDir(dir.path()).isEmpty());
        } else {
            ASSERT_TRUE(kept.has_value());
            EXPECT_TRUE(kept->endsWith(c.keptAs));
            QFile file(*kept);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.bytes);
        }
    }
}

} // namespace
