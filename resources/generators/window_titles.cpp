// Generator of the title pictures of the window looks, for the graphics library: the concise
// look's title strips (the window's width, 48 pixels high, the title engraved in dark red between
// two suit emblems), and the gold titles drawn over the ribbons and over the purple backgrounds
// (transparent, the lettering placed so that it lies on the ribbon in the ribbon look and clear
// of the animated icon in the purple look; a picture that serves both looks satisfies both).
// Pictures with the language suffix are made once per suffix with the title of that language.
// Usage: falbrin-gen-window-titles FONT_FILE... OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <set>
#include <string>

#include "common/word_table.h"
#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/lettering.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/suit_shapes.h"
#include "widgets/window_designs.h"

namespace {

using falbrin::widgets::BandSize;
using falbrin::widgets::DesignRows;
using falbrin::widgets::kIconSize;
using falbrin::widgets::WindowDesignRow;

/// The languages that have pictures of their own (those after Czech use the English ones).
constexpr int kSuffixLanguages = 8;
/// Lettering over a ribbon: its width and height as shares of the ribbon's.
constexpr double kRibbonTextWidth = 0.72;
constexpr double kRibbonTextHeight = 0.26;
/// Lettering of a purple-only title: shares of the window's width and of the title area.
constexpr double kPurpleTextWidth = 0.8;
constexpr double kPurpleTextHeight = 0.32;
/// Room kept between the lettering and the icon or the window's edge.
constexpr double kClearance = 6;
/// The concise strip: letter height, emblem size and the rules at its foot.
constexpr double kConciseTextHeight = 20;
constexpr double kEmblem = 16;

/// The title of a row in a language, in capitals where the row says so.
QString Title(const WindowDesignRow& row, int language) {
    QString title = QString::fromStdString(falbrin::Words().text(row.titleKey, language));
    return row.titleCapitals ? title.toUpper() : title;
}

/// A title's name in a language: with the suffix where the picture carries one.
QString Named(const falbrin::widgets::TitlePicture& picture, int language) {
    return QString::fromStdString(
        falbrin::widgets::PictureName(picture, falbrin::LanguageSuffix(language)));
}

/// Narrows a box centred at cx so that it keeps clear of the purple icon and the window's edges.
double FreeHalfWidth(const WindowDesignRow& row, double cx, double top, double bottom,
                     double half) {
    half = std::min({half, cx - kClearance, row.clientWidth - kClearance - cx});
    const auto& icon = row.purple;
    if (!icon.iconStrip.empty() && icon.iconAt.y < bottom && icon.iconAt.y + kIconSize > top) {
        if (icon.iconAt.x + kIconSize <= cx) {
            half = std::min(half, cx - (icon.iconAt.x + kIconSize) - kClearance);
        } else if (icon.iconAt.x >= cx) {
            half = std::min(half, icon.iconAt.x - kClearance - cx);
        }
    }
    return half;
}

/// The concise strip: a silver gradient, a gold and a dark red rule at the foot, suit emblems
/// at both ends and the title engraved in the middle.
QImage ConciseStrip(const WindowDesignRow& row, int language) {
    const int w = row.clientWidth;
    const int h = falbrin::widgets::kConciseBandHeight;
    QImage strip(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient silver(0, 0, 0, h);
    silver.setColorAt(0, QColor(252, 251, 248));
    silver.setColorAt(1, QColor(206, 204, 210));
    p.fillRect(strip.rect(), silver);
    p.fillRect(QRectF(0, h - 4, w, 1.2), QColor(214, 170, 60));
    p.fillRect(QRectF(0, h - 2.5, w, 2.5), QColor(128, 14, 28));
    const double emblemTop = (h - 4 - kEmblem) / 2;
    const std::array<falbrin::game::Suit, 2> ends{falbrin::game::Suit::Hearts,
                                                  falbrin::game::Suit::Spades};
    for (int i = 0; i < 2; ++i) {
        const double x = i == 0 ? 12 : w - 12 - kEmblem;
        p.fillPath(falbrin::art::SuitPath(ends[i], QRectF(x, emblemTop, kEmblem, kEmblem)),
                   falbrin::art::SuitColour(ends[i]));
    }
    const double textTop = (h - 4 - kConciseTextHeight) / 2;
    falbrin::art::DrawEngravedLettering(
        p, Title(row, language),
        QRectF(12 + kEmblem + 10, textTop, w - 2 * (12 + kEmblem + 10), kConciseTextHeight),
        language, QColor(110, 10, 24));
    return strip;
}

/// A gold title over the ribbon of a row; purple says whether the same picture is the row's
/// purple overlay, so that its lettering must also keep clear of the icon.
QImage RibbonTitle(const WindowDesignRow& row, int language, bool purple) {
    const auto ribbon = BandSize(row.ribbon);
    const auto at = row.ribbonTitle.at;
    QImage picture = falbrin::art::TransparentImage(row.clientWidth, row.ribbonBandHeight - at.y);
    // The lettering sits at the ribbon's middle once the picture is moved by its offset.
    const double cx = row.ribbonAt.x + ribbon.width / 2.0 - at.x;
    const double cy = row.ribbonAt.y + ribbon.height / 2.0 - at.y;
    const double height = ribbon.height * kRibbonTextHeight;
    double half = ribbon.width * kRibbonTextWidth / 2;
    if (purple) {
        half = FreeHalfWidth(row, cx, cy - height / 2, cy + height / 2, half);
    }
    QPainter p(&picture);
    falbrin::art::DrawGoldLettering(p, Title(row, language),
                                    QRectF(cx - half, cy - height / 2, 2 * half, height), language);
    return picture;
}

/// A gold title for the purple look only: centred in the title area beside the icon.
QImage PurpleTitle(const WindowDesignRow& row, int language) {
    const int area = row.purpleContentTop;
    QImage picture = falbrin::art::TransparentImage(row.clientWidth, area);
    const double height = area * kPurpleTextHeight;
    const double top = (area - height) / 2;
    double left = kClearance;
    double right = row.clientWidth - kClearance;
    const auto& icon = row.purple;
    if (!icon.iconStrip.empty() && icon.iconAt.y < top + height &&
        icon.iconAt.y + kIconSize > top) {
        if (icon.iconAt.x + kIconSize / 2.0 < row.clientWidth / 2.0) {
            left = icon.iconAt.x + kIconSize + kClearance;
        } else {
            right = icon.iconAt.x - kClearance;
        }
    }
    const double width = std::min(right - left, row.clientWidth * kPurpleTextWidth);
    const double cx = (left + right) / 2;
    QPainter p(&picture);
    falbrin::art::DrawGoldLettering(p, Title(row, language),
                                    QRectF(cx - width / 2, top, width, height), language);
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(
        argc, argv, [](falbrin::art::ResourceFolder& out, const QStringList& fonts) {
            falbrin::art::RegisterFontFiles(fonts);
            std::set<QString> made;
            const auto save = [&](const QString& name, const QImage& picture) {
                if (made.insert(name).second) {
                    out.savePng(falbrin::art::kTypeRaw, name, picture);
                }
            };
            for (const WindowDesignRow& row : DesignRows()) {
                const std::string overlayBase(row.purple.background);
                for (int language = 0; language < kSuffixLanguages; ++language) {
                    const std::string_view suffix = falbrin::LanguageSuffix(language);
                    const bool englishOrOwn = language == falbrin::kEnglish;
                    if (!falbrin::widgets::HasNoBands(row)) {
                        // 1. The concise strip and 2. the ribbon's title, per suffix or once.
                        if (row.concise.suffix || englishOrOwn) {
                            save(Named(row.concise, language), ConciseStrip(row, language));
                        }
                        const QString ribbonTitle = Named(row.ribbonTitle, language);
                        const bool doubles = row.purple.overlay && row.ribbonTitle.suffix &&
                                             row.ribbonTitle.name == row.purple.background;
                        if (row.ribbonTitle.suffix || englishOrOwn) {
                            save(ribbonTitle, RibbonTitle(row, language, doubles));
                        }
                    }
                    // 3. The purple overlay where no ribbon title serves as one.
                    const std::string overlay = falbrin::widgets::OverlayName(row, suffix);
                    if (!overlay.empty()) {
                        save(QString::fromStdString(overlay), PurpleTitle(row, language));
                    }
                }
            }
        });
}
