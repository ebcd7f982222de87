/*
 * Checks ScalePng, which resizes a picture in place with halves rounded to even. Pictures first
 * pass through a PNG round trip so that they have the formats a loaded PNG has. Formats other than
 * RGB and RGB with alpha are refused with a message and left unchanged, and sizes of one pixel or
 * less leave the picture as it was. The expected values follow from the scale target / (source -
 * 1).
 */
#include "common/scale_png.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

namespace falbrin {
namespace {

QImage FromRows(const std::vector<std::vector<QRgb>>& rows, QImage::Format format) {
    // Width comes from the first row, so there must be at least one row and every row must be as
    // long as it.
    QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, rows[y][x]);
        }
    }
    return image;
}

// A picture as it comes back from a PNG file.
QImage ThroughPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The picture as decoded from the PNG bytes, in whatever format a PNG load gives.
    return QImage::fromData(bytes, "PNG");
}

TEST(ScalePng, OnlyRgbPicturesAreAccepted) {
    QImage rgb(4, 4, QImage::Format_RGB32);
    rgb.fill(Qt::darkCyan);
    for (const QImage::Format format : {QImage::Format_Indexed8, QImage::Format_Grayscale8}) {
        const QImage before = ThroughPng(rgb.convertToFormat(format));
        // Ensures the round trip kept the refused format, so the checks below really test that
        // format.
        ASSERT_EQ(before.format(), format);
        QImage picture = before;
        QString error;
        EXPECT_FALSE(ScalePng(picture, 8, 8, &error));
        EXPECT_EQ(error, "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
        EXPECT_EQ(picture, before);
        // Without an error pointer the call still fails, so the message is optional.
        EXPECT_FALSE(ScalePng(picture, 8, 8));
    }
}

TEST(ScalePng, NothingHappensForOnePixelOrLess) {
    QImage source(4, 4, QImage::Format_RGB32);
    source.fill(Qt::red);
    struct Case {
        QSize from;
        QSize to;
    };
    // A target of width 1, height 0 or a negative width, or a source one pixel wide or high: each
    // counts as success and changes nothing.
    for (const Case& c : {Case{{4, 4}, {1, 8}}, Case{{4, 4}, {8, 0}}, Case{{1, 4}, {8, 8}},
                          Case{{4, 1}, {8, 8}}, Case{{4, 4}, {-3, 8}}}) {
        const QImage before = source.scaled(c.from);
        QImage picture = before;
        EXPECT_TRUE(ScalePng(picture, c.to.width(), c.to.height()));
        EXPECT_EQ(picture, before);
    }
}

TEST(ScalePng, BilinearValues) {
    struct Case {
        std::string_view name;
        QImage source;
        QSize size;
        std::vector<std::vector<QRgb>> expected;
    };
    // Worked values for the first case: pixel (1, 1) sits at source (0.5, 0.5), the mean of all
    // four pixels, giving red (0+100+200+40)/4 = 85, green 105/4 = 26.25 to 26, and blue 286/4 =
    // 71.5 to the even 72. In the alpha case that pixel's alpha is (0+255+100+51)/4 = 101.5, which
    // goes to 102.
    const Case cases[] = {
        // Scale 2 / (2 - 1) = 2: target pixel 1 sits half way between source pixels 0 and 1.
        // Halves round to even (2.5 -> 2, 127.5 -> 128).
        {"2x2 to 2x2",
         FromRows({{qRgb(0, 0, 0), qRgb(100, 5, 255)}, {qRgb(200, 10, 30), qRgb(40, 90, 1)}},
                  QImage::Format_RGB32),
         {2, 2},
         {{qRgb(0, 0, 0), qRgb(50, 2, 128)}, {qRgb(100, 5, 15), qRgb(85, 26, 72)}}},
        // Scale 4 / (3 - 1) = 2: the last source column is approached, never reached.
        {"3 wide to 4 wide",
         FromRows({{qRgb(0, 0, 0), qRgb(100, 0, 0), qRgb(200, 0, 0)},
                   {qRgb(0, 0, 0), qRgb(100, 0, 0), qRgb(200, 0, 0)}},
                  QImage::Format_RGB32),
         {4, 2},
         {{qRgb(0, 0, 0), qRgb(50, 0, 0), qRgb(100, 0, 0), qRgb(150, 0, 0)},
          {qRgb(0, 0, 0), qRgb(50, 0, 0), qRgb(100, 0, 0), qRgb(150, 0, 0)}}},
        {"alpha is interpolated too",
         FromRows({{qRgba(10, 20, 30, 0), qRgba(10, 20, 30, 255)},
                   {qRgba(10, 20, 30, 100), qRgba(10, 20, 30, 51)}},
                  QImage::Format_ARGB32),
         {2, 2},
         {{qRgba(10, 20, 30, 0), qRgba(10, 20, 30, 128)},
          {qRgba(10, 20, 30, 50), qRgba(10, 20, 30, 102)}}},
    };
    for (const Case& c : cases) {
        // Each source is scaled after a PNG round trip, as a loaded picture would be.
        QImage picture = ThroughPng(c.source);
        ASSERT_TRUE(ScalePng(picture, c.size.width(), c.size.height())) << c.name;
        ASSERT_EQ(picture.size(), c.size) << c.name;
        // The alpha channel is kept exactly when the source had one.
        EXPECT_EQ(picture.hasAlphaChannel(), c.source.hasAlphaChannel()) << c.name;
        for (int y = 0; y < c.size.height(); ++y) {
            for (int x = 0; x < c.size.width(); ++x) {
                EXPECT_EQ(picture.pixel(x, y), c.expected[y][x])
                    << c.name << " at " << x << "," << y << ": "
                    << picture.pixelColor(x, y).name(QColor::HexArgb).toStdString();
            }
        }
    }
}

TEST(ScalePng, LargeEnlargementStaysInsideTheSource) {
    // The right column is white and the bottom-left corner dark grey, so the corner pixel's red
    // shows how far toward the last source column and row the interpolation reached.
    const QImage source = FromRows({{qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)},
                                    {qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(255, 255, 255)},
                                    {qRgb(9, 9, 9), qRgb(9, 9, 9), qRgb(255, 255, 255)}},
                                   QImage::Format_RGB32);
    QImage picture = source;
    // Scale 101 / (3 - 1) = 50.5, so target pixel 100 maps to source 100 / 50.5 ≈ 1.98 both ways.
    // That is about 0.98 of the way to white, so red comes out near 250.
    ASSERT_TRUE(ScalePng(picture, 101, 101));
    // The last target pixel lies just short of the last source pixel.
    const QColor corner = picture.pixelColor(100, 100);
    EXPECT_GT(corner.red(), 200);
    EXPECT_LT(corner.red(), 255);
}

}  // namespace
}  // namespace falbrin
