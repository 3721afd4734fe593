// SPDX-License-Identifier: GPL-3.0-or-later
// The skin picture loader: each kind good and broken, the error texts, the metafile
// drawing, and the replay of the crafted and fuzzed files in fuzz/.
#include "platform/pictures/picture_loader.h"
#include "ui/metafile_bytes.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace metafile_bytes;

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

QImage solid(int w, int h, QColor color, QImage::Format format = QImage::Format_RGB32) {
    QImage image(w, h, format);
    image.fill(color);
    return image;
}

QByteArray goodBmp() {
    return encoded(solid(8, 4, QColor(10, 200, 30)), "BMP");
}
QByteArray goodIco() {
    return encoded(solid(32, 32, QColor(200, 0, 0), QImage::Format_ARGB32), "ICO");
}

// A red rectangle, a blue ellipse and a green line on a 96 x 48 picture.
QByteArray goodEmf() {
    Emf emf(96, 48);
    emf.rec(39, {1, 0, 0x0000FF, 0})     // CREATEBRUSHINDIRECT 1: solid red
        .rec(37, {1})                    // SELECTOBJECT 1
        .rec(37, {0x80000008})           // SELECTOBJECT NULL_PEN
        .rec(43, {10, 10, 40, 30})       // RECTANGLE
        .rec(39, {2, 0, 0xFF0000, 0})    // CREATEBRUSHINDIRECT 2: solid blue
        .rec(37, {2})                    // SELECTOBJECT 2
        .rec(42, {50, 4, 90, 44})        // ELLIPSE
        .rec(38, {3, 0, 0, 0, 0x00FF00}) // CREATEPEN 3: solid, width 0, green
        .rec(37, {3})                    // SELECTOBJECT 3
        .rec(27, {2, 40})                // MOVETOEX
        .rec(54, {45, 40});              // LINETO
    return emf.bytes();
}

// The same on a placeable WMF.
QByteArray goodWmf() {
    Wmf wmf(96, 48);
    wmf.rec(0x02FC, {0, 0x00FF, 0x0000, 0})  // CREATEBRUSHINDIRECT -> object 0: red
        .rec(0x012D, {0})                    // SELECTOBJECT 0
        .rec(0x02FA, {5, 0, 0, 0, 0})        // CREATEPENINDIRECT -> object 1: null pen
        .rec(0x012D, {1})                    // SELECTOBJECT 1
        .rec(0x041B, {30, 40, 10, 10})       // RECTANGLE bottom, right, top, left
        .rec(0x02FC, {0, 0x0000, 0x00FF, 0}) // CREATEBRUSHINDIRECT -> object 2: blue
        .rec(0x012D, {2})                    // SELECTOBJECT 2
        .rec(0x0418, {44, 90, 4, 50})        // ELLIPSE
        .rec(0x02FA, {0, 0, 0, 0xFF00, 0})   // CREATEPENINDIRECT -> object 3: green
        .rec(0x012D, {3})                    // SELECTOBJECT 3
        .rec(0x0214, {40, 2})                // MOVETO y, x
        .rec(0x0213, {40, 45});              // LINETO y, x
    return wmf.bytes();
}

class PictureFiles : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The error text loading the file gives, or "" when it loads.
    static std::string outcome(const QString& path) {
        try {
            loadPicture(path);
            return "";
        } catch (const PictureError& error) {
            return error.what();
        }
    }
    QTemporaryDir dir;
};

QByteArray cut(const QByteArray& bytes, qsizetype size) {
    return bytes.left(size);
}

QByteArray patched(QByteArray bytes, int at, std::uint32_t value) {
    set32(bytes, at, value);
    return bytes;
}

struct Case {
    const char* name;
    std::function<QByteArray()> bytes;
    const char* expected; // "" when the picture loads
};

TEST_F(PictureFiles, EachKindGoodAndBrokenGivesItsText) {
    const std::vector<Case> cases = {
        {"good.bmp", goodBmp, ""},
        {"upper.BMP", goodBmp, ""},
        {"empty.bmp", [] { return QByteArray(); }, ""},
        {"cut.bmp", [] { return cut(goodBmp(), goodBmp().size() - 10); }, "Stream read error"},
        {"short.bmp", [] { return QByteArray("BM\x10\0\0\0", 6); }, "Stream read error"},
        {"garbage.bmp", [] { return QByteArray(64, 'x'); }, "Bitmap image is not valid"},
        {"huge.bmp", [] { return patched(goodBmp(), 18, 100000); }, "Bitmap image is not valid"},
        {"depth.bmp", [] { return patched(goodBmp(), 26, 0x00070001); },
         "Bitmap image is not valid"},
        {"good.ico", goodIco, ""},
        {"upper.ICO", goodIco, ""},
        {"empty.ico", [] { return QByteArray(); }, "Stream read error"},
        {"cut.ico", [] { return cut(goodIco(), 100); }, "Stream read error"},
        {"cursor.ico", [] { return patched(goodIco(), 2, 0x00010002); }, "Icon image is not valid"},
        {"garbage.ico", [] { return QByteArray(64, 'x'); }, "Icon image is not valid"},
        {"good.wmf", goodWmf, ""},
        {"upper.WMF", goodWmf, ""},
        {"empty.wmf", [] { return QByteArray(); }, "Metafile is not valid"},
        {"cut.wmf", [] { return cut(goodWmf(), goodWmf().size() - 6); }, "Stream read error"},
        {"checksum.wmf", [] { return patched(goodWmf(), 16, 1); }, "Metafile is not valid"},
        {"garbage.wmf", [] { return QByteArray(64, 'x'); }, "Metafile is not valid"},
        {"good.emf", goodEmf, ""},
        {"upper.EMF", goodEmf, ""},
        {"wmf-inside.emf", goodWmf, ""},
        {"empty.emf", [] { return QByteArray(); }, "Metafile is not valid"},
        {"cut.emf", [] { return cut(goodEmf(), goodEmf().size() - 20); }, "Stream read error"},
        {"huge.emf", [] { return patched(goodEmf(), 32, 0x7FFFFFFF); }, "Metafile is not valid"},
        {"record-past-end.emf", [] { return patched(goodEmf(), 108 + 4, 0x1000); },
         "Metafile is not valid"},
        {"garbage.emf", [] { return QByteArray(200, 'x'); }, "Metafile is not valid"},
        {"picture.jpg", goodBmp, "Unknown picture file extension (.jpg)"},
        {"picture.JPG", goodBmp, "Unknown picture file extension (.JPG)"},
        {"no-extension", goodBmp, "Unknown picture file extension (.)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outcome(write(QString::fromLatin1(c.name), c.bytes())), c.expected) << c.name;
    }
}

TEST_F(PictureFiles, MissingFileAndDirectoryCannotBeOpened) {
    const QString missing = dir.filePath("missing.bmp");
    EXPECT_EQ(outcome(missing), "Cannot open file " + missing.toStdString());
    const QString folder = dir.filePath("folder.bmp");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(outcome(folder), "Cannot open file " + folder.toStdString());
    // The extension is judged before the file is opened.
    EXPECT_EQ(outcome(dir.filePath("missing.gif")), "Unknown picture file extension (.gif)");
}

TEST_F(PictureFiles, BitmapAndIconKeepTheirSizeAndColours) {
    const QImage bmp = loadPicture(write("a.bmp", goodBmp()));
    EXPECT_EQ(bmp.size(), QSize(8, 4));
    EXPECT_EQ(bmp.pixelColor(3, 2), QColor(10, 200, 30));
    EXPECT_TRUE(loadPicture(write("e.bmp", QByteArray())).isNull());
    const QImage ico = loadPicture(write("a.ico", goodIco()));
    EXPECT_EQ(ico.size(), QSize(32, 32));
    EXPECT_EQ(ico.pixelColor(5, 5), QColor(200, 0, 0));
}

// An 8-bit bitmap of the given size, grey level 7 everywhere, with a grey palette.
QByteArray greyBmp(int width, int height, bool withPixels = true) {
    const int row = (width + 3) / 4 * 4;
    const std::int64_t pixels = std::int64_t(row) * height;
    const int dataAt = 14 + 40 + 256 * 4;
    QByteArray header(dataAt, '\0');
    header[0] = 'B';
    header[1] = 'M';
    set32(header, 2, static_cast<std::uint32_t>(dataAt + pixels));
    set32(header, 10, dataAt);
    set32(header, 14, 40);
    set32(header, 18, static_cast<std::uint32_t>(width));
    set32(header, 22, static_cast<std::uint32_t>(height));
    set32(header, 26, 0x00080001); // one plane, eight bits a pixel
    set32(header, 34, static_cast<std::uint32_t>(pixels));
    for (int i = 0; i < 256; ++i) {
        set32(header, 54 + 4 * i, static_cast<std::uint32_t>(i * 0x010101));
    }
    return withPixels ? header + QByteArray(pixels, '\x07') : header;
}

TEST_F(PictureFiles, LargeBitmapsLoadUpToWhatQtItselfCanHold) {
    // A skin of 4200 x 4100 loads; one beyond Qt's own image budget is refused as bad content
    // without reading its pixels.
    const QImage large = loadPicture(write("large.bmp", greyBmp(4200, 4100)));
    ASSERT_EQ(large.size(), QSize(4200, 4100));
    EXPECT_EQ(large.pixelColor(4199, 4099), QColor(7, 7, 7));
    EXPECT_EQ(outcome(write("beyond.bmp", greyBmp(16384, 4097, false))),
              "Bitmap image is not valid");
}

// The drawn colour at a place of a metafile picture (transparent where nothing was drawn).
QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y);
}

void expectShapes(const QImage& picture) {
    ASSERT_EQ(picture.size(), QSize(96, 48));
    EXPECT_EQ(at(picture, 20, 20), qRgb(255, 0, 0)) << "inside the rectangle";
    EXPECT_EQ(at(picture, 70, 24), qRgb(0, 0, 255)) << "inside the ellipse";
    EXPECT_EQ(at(picture, 25, 40), qRgb(0, 255, 0)) << "on the line";
    EXPECT_EQ(qAlpha(at(picture, 5, 5)), 0) << "nothing drawn there";
    EXPECT_EQ(qAlpha(at(picture, 51, 5)), 0) << "outside the ellipse, inside its box";
}

TEST(MetafileDrawing, EmfDrawsBrushPenAndShapesAtTheFrameSize) {
    expectShapes(decodePicture(goodEmf(), "emf"));
}

TEST(MetafileDrawing, PlaceableWmfDrawsTheSameShapes) {
    expectShapes(decodePicture(goodWmf(), "wmf"));
}

TEST(MetafileDrawing, WmfWithoutPlaceableHeaderTakesItsWindowExtent) {
    Wmf wmf(0, 0, 8, false);
    wmf.rec(0x020C, {30, 60})                // SETWINDOWEXT y, x
        .rec(0x02FC, {0, 0x00FF, 0x0000, 0}) // red brush
        .rec(0x012D, {0})
        .rec(0x041B, {30, 60, 0, 0}); // RECTANGLE over all of it
    const QImage picture = decodePicture(wmf.bytes(), "wmf");
    EXPECT_EQ(picture.size(), QSize(60, 30));
    EXPECT_EQ(at(picture, 30, 15), qRgb(255, 0, 0));
}

TEST(MetafileDrawing, EmbeddedBitmapsAreDrawnScaled) {
    const QByteArray dib = dib24(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
    Emf emf(48, 48);
    emf.stretchDib(0, 0, 40, 40, dib, 2, 2);
    const QImage fromEmf = decodePicture(emf.bytes(), "emf");
    Wmf wmf(48, 48);
    wmf.stretchDib(0, 0, 40, 40, dib, 2, 2);
    const QImage fromWmf = decodePicture(wmf.bytes(), "wmf");
    for (const QImage& picture : {fromEmf, fromWmf}) {
        EXPECT_EQ(at(picture, 10, 10), qRgb(255, 0, 0));
        EXPECT_EQ(at(picture, 30, 10), qRgb(0, 255, 0));
        EXPECT_EQ(at(picture, 10, 30), qRgb(0, 0, 255));
        EXPECT_EQ(at(picture, 30, 30), qRgb(255, 255, 255));
        EXPECT_EQ(qAlpha(at(picture, 44, 44)), 0);
    }
}

// The count of pixels of a box that something was drawn on.
int inked(const QImage& picture, const QRect& box) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            count += qAlpha(picture.pixel(x, y)) != 0 && qRed(picture.pixel(x, y)) < 128;
        }
    }
    return count;
}

TEST(MetafileDrawing, TextIsDrawnWithTheSelectedFont) {
    Emf emf(96, 48);
    QByteArray font;
    put32(font, 1);                               // ihFont
    put32(font, static_cast<std::uint32_t>(-20)); // lfHeight: 20-pixel characters
    for (int i = 0; i < 3; ++i) {
        put32(font, 0);
    }
    put32(font, 700); // bold
    put32(font, 0);   // italic, underline, strike-out, charset
    put32(font, 0);   // precisions, quality, pitch
    for (QChar c : QStringLiteral("DejaVu Sans")) {
        put16(font, c.unicode());
    }
    font.append(QByteArray(64 - 2 * 11, '\0'));
    emf.raw(82, font).rec(37, {1}).rec(18, {1}).rec(24, {0}).text(4, 4, QStringLiteral("Hi"));
    const QImage picture = decodePicture(emf.bytes(), "emf");
    EXPECT_GT(inked(picture, QRect(4, 4, 40, 24)), 20);
    EXPECT_EQ(inked(picture, QRect(60, 30, 30, 16)), 0);

    Wmf wmf(96, 48);
    wmf.textOut(4, 4, "Hi");
    EXPECT_GT(inked(decodePicture(wmf.bytes(), "wmf"), QRect(4, 4, 40, 24)), 10);
}

TEST(MetafileDrawing, HostileCountsAndSizesAreRefusedOrSkipped) {
    // A polygon whose count runs past its record.
    Emf pastEnd(48, 48);
    pastEnd.rec(3, {0, 0, 0, 0, 0x10000000, 1, 1});
    EXPECT_THROW(decodePicture(pastEnd.bytes(), "emf"), PictureError);
    Wmf wmfPastEnd(48, 48);
    wmfPastEnd.rec(0x0324, {0x7FFF, 1, 1});
    EXPECT_THROW(decodePicture(wmfPastEnd.bytes(), "wmf"), PictureError);
    // Far-away shapes and huge extents draw nothing and do not fail.
    Emf far(48, 48);
    far.rec(9, {1, 1}).rec(11, {0x7FFFFFFF, 0x7FFFFFFF}).rec(17, {8}).rec(43, {0, 0, 40, 40});
    EXPECT_EQ(decodePicture(far.bytes(), "emf").size(), QSize(48, 48));
    // An embedded bitmap that claims to be enormous is skipped, never allocated.
    QByteArray dib = dib24(2, 2, {0, 0, 0, 0});
    set32(dib, 8, 60000);
    Emf bigDib(48, 48);
    bigDib.stretchDib(0, 0, 40, 40, dib, 2, 2);
    EXPECT_EQ(qAlpha(at(decodePicture(bigDib.bytes(), "emf"), 10, 10)), 0);
}

TEST(MetafileDrawing, ManyExpensiveRecordsStopAtTheWorkBudget) {
    Emf emf(4096, 4096);
    emf.rec(37, {0x80000004});      // BLACK_BRUSH
    emf.rec(43, {0, 0, 200, 200});  // cheap: drawn
    for (int i = 0; i < 200; ++i) { // about 40 of these spend the budget
        emf.rec(43, {0, 1000, 4096, 4096});
    }
    emf.rec(43, {300, 300, 500, 500}); // after the budget: never drawn
    const QImage picture = decodePicture(emf.bytes(), "emf");
    EXPECT_EQ(picture.size(), QSize(4096, 4096));
    EXPECT_EQ(at(picture, 100, 100), qRgb(0, 0, 0));
    EXPECT_EQ(at(picture, 2000, 3000), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(at(picture, 400, 400)), 0) << "a record beyond the budget was drawn";
}

// Every file of fuzz/regressions/picture and of the seed corpus loads or gives a PictureError;
// none crashes (the suite also runs under AddressSanitizer).
TEST(PictureRegressions, CraftedAndFuzzedFilesNeverCrash) {
    int files = 0;
    for (const char* folder : {"regressions/picture", "corpus/picture"}) {
        QDirIterator it(QStringLiteral(TONALIA_FUZZ_DIR "/") + QLatin1String(folder), QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString extension = QFileInfo(path).suffix();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray bytes = file.readAll();
            // Each file as each kind, so every decoder meets every file.
            for (const char* kind : {"bmp", "ico", "wmf", "emf"}) {
                try {
                    decodePicture(bytes, QLatin1String(kind));
                } catch (const PictureError&) {
                }
            }
            try {
                loadPicture(path);
            } catch (const PictureError&) {
            }
            ++files;
        }
    }
    EXPECT_GT(files, 20);
}

} // namespace
