/*
 * Caches pictures loaded from PNG resources by name, and stretched copies per name and size, in
 * static hashes that last for the program's run.
 */
#include "table/panel_pictures.h"

#include <QHash>

#include "common/picture_loading.h"
#include "common/scale_png.h"

namespace falbrin::table {

const QImage& BuiltinPicture(const QString& name) {
    static QHash<QString, QImage> pictures;
    auto it = pictures.find(name);
    if (it == pictures.end()) {
        QImage picture;
        // The result is cached whether the load succeeds or not, so each name is loaded at most
        // once.
        LoadPngResource(name, QString(), picture);
        it = pictures.insert(name, picture);
    }
    return *it;
}

const QImage& StretchedPicture(const QString& name, QSize size) {
    static QHash<QString, QImage> stretched;
    // The key joins name and size, as in "SPBlueB|160x40", so each size keeps its own copy.
    const QString key = QStringLiteral("%1|%2x%3").arg(name).arg(size.width()).arg(size.height());
    auto it = stretched.find(key);
    if (it == stretched.end()) {
        QImage picture = BuiltinPicture(name);
        // A null picture, or one already at the wanted size, is stored unchanged.
        if (!picture.isNull() && picture.size() != size) {
            ScalePng(picture, size.width(), size.height());
        }
        it = stretched.insert(key, picture);
    }
    return *it;
}

}  // namespace falbrin::table
