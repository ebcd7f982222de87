// Generator of the country flags of the passport and the boards: for each of the six continents
// one strip "GFlags<continent>" of 14 x 12 pictures side by side, one per entry of the
// continent's list (records/countries.h) in list order. The flags are the public-domain
// famfamfam flags of Debian's famfamfam-flag-png (16 x 11, scaled); the three islands the
// package lacks (Guernsey, Jersey, the Isle of Man) and "Unknown" are drawn here.
// Usage: falbrin-gen-country-flags FLAG_FOLDER OUTPUT_FOLDER
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>

#include "records/countries.h"
#include "resources/generators/artlib/resource_folder.h"
#include "windows/shared/country_flag_size.h"

using namespace falbrin::art;
using namespace falbrin::records;

namespace {

constexpr int kOversample = 4;

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A cloth of our own, drawn at kOversample times the flag's size and scaled down.
QImage DrawnCloth(const std::function<void(QPainter&, double w, double h)>& draw) {
    QImage big(kFlagWidth * kOversample, kFlagHeight * kOversample, QImage::Format_ARGB32);
    big.fill(Qt::white);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, big.width(), big.height());
    p.end();
    return big.scaled(kFlagWidth, kFlagHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// "Unknown": a pale grey cloth with a question mark.
QImage UnknownFlag() {
    return DrawnCloth([](QPainter& p, double w, double h) {
        p.fillRect(QRectF(0, 0, w, h), QColor(214, 214, 214));
        QFont font("DejaVu Sans");
        font.setPixelSize(static_cast<int>(h * 0.9));
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, "?");
    });
}

// Guernsey: white, a red cross, a small gold cross on it.
QImage GuernseyFlag() {
    return DrawnCloth([](QPainter& p, double w, double h) {
        const double bar = h * 0.24;
        p.fillRect(QRectF(0, (h - bar) / 2, w, bar), QColor(232, 17, 45));
        p.fillRect(QRectF((w - bar) / 2, 0, bar, h), QColor(232, 17, 45));
        const double gold = bar * 0.45;
        p.fillRect(QRectF(w * 0.3, (h - gold) / 2, w * 0.4, gold), QColor(248, 200, 0));
        p.fillRect(QRectF((w - gold) / 2, h * 0.25, gold, h * 0.5), QColor(248, 200, 0));
    });
}

// Jersey: white with a red saltire.
QImage JerseyFlag() {
    return DrawnCloth([](QPainter& p, double w, double h) {
        p.setPen(QPen(QColor(223, 17, 42), h * 0.2));
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(w, 0), QPointF(0, h));
    });
}

// The Isle of Man: red with a white three-legged sign in the middle.
QImage IsleOfManFlag() {
    return DrawnCloth([](QPainter& p, double w, double h) {
        p.fillRect(QRectF(0, 0, w, h), QColor(207, 16, 32));
        const QPointF centre(w / 2, h / 2);
        const double leg = h * 0.34;
        p.setPen(QPen(Qt::white, h * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int i = 0; i < 3; ++i) {
            const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 3;
            const QPointF knee = centre + QPointF(std::cos(a), std::sin(a)) * leg;
            const QPointF foot = knee + QPointF(std::cos(a + std::numbers::pi / 2),
                                                std::sin(a + std::numbers::pi / 2)) *
                                            leg * 0.5;
            p.drawLine(centre, knee);
            p.drawLine(knee, foot);
        }
    });
}

/// The famfamfam flag of a code scaled to the flag's size; a null image when it is missing.
QImage PackageFlag(const QString& folder, std::string_view code) {
    const QImage source(folder + "/" + Q(code) + ".png");
    if (source.isNull()) {
        return {};
    }
    return source.convertToFormat(QImage::Format_ARGB32)
        .scaled(kFlagWidth, kFlagHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// A soft grey outline, so that white cloths keep their edge on a white list.
QImage Outlined(QImage flag) {
    QPainter p(&flag);
    p.setPen(QColor(0, 0, 0, 90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, kFlagWidth - 1, kFlagHeight - 1);
    return flag;
}

QImage FlagOf(const QString& folder, const Country& country) {
    if (country.flagCode.empty()) {
        return UnknownFlag();
    }
    if (country.flagCode == "gg") {
        return GuernseyFlag();
    }
    if (country.flagCode == "je") {
        return JerseyFlag();
    }
    if (country.flagCode == "im") {
        return IsleOfManFlag();
    }
    return PackageFlag(folder, country.flagCode);
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, [](ResourceFolder& out, const QStringList& inputs) {
        if (inputs.size() != 1) {
            std::fprintf(stderr, "usage: falbrin-gen-country-flags FLAG_FOLDER OUTPUT_FOLDER\n");
            std::exit(1);
        }
        for (int continent = 1; continent <= kContinentCount; ++continent) {
            const auto countries = ContinentCountries(continent);
            QImage strip(kFlagWidth * static_cast<int>(countries.size()), kFlagHeight,
                         QImage::Format_ARGB32);
            strip.fill(Qt::transparent);
            QPainter p(&strip);
            for (std::size_t i = 0; i < countries.size(); ++i) {
                const QImage flag = FlagOf(inputs[0], countries[i]);
                if (flag.isNull()) {
                    std::fprintf(stderr, "no flag for %s\n", countries[i].flagCode.data());
                    std::exit(1);
                }
                p.drawImage(static_cast<int>(i) * kFlagWidth, 0, Outlined(flag));
            }
            p.end();
            out.savePng(kTypeRaw, Q(FlagStripName(continent)), strip);
        }
    });
}
