// Where a generator puts what it makes: the output folder that the build hands it, laid out as
// <folder>/<type>/<Name>.<ext>, one type folder per resource type ("10", "BITMAP", "JPEG",
// "CURSOR"). Cursors carry their hot spot (and animated ones their frame count and delay) in
// PNG text chunks, so the program can build a cursor from the picture alone:
//   "hotspot" = "x,y"   the hot spot in pixels of one frame
//   "frames"  = "n"     animated cursors: n frames of equal width side by side
//   "delay"   = "ms"    animated cursors: the time each frame is shown
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

namespace falbrin::art {

/// Resource type folders of the containers.
inline const QString kTypeRaw = QStringLiteral("10");
inline const QString kTypeBitmap = QStringLiteral("BITMAP");
inline const QString kTypeJpeg = QStringLiteral("JPEG");
inline const QString kTypeCursor = QStringLiteral("CURSOR");
inline const QString kTypeGif = QStringLiteral("GIF");

/// PNG text-chunk keys of cursor pictures.
inline const QString kHotSpotKey = QStringLiteral("hotspot");
inline const QString kFramesKey = QStringLiteral("frames");
inline const QString kDelayKey = QStringLiteral("delay");

class ResourceFolder {
  public:
    explicit ResourceFolder(QString root) : root_(std::move(root)) {}

    /// Writes a picture as <type>/<name>.png.
    bool savePng(const QString& type, const QString& name, const QImage& picture);
    /// Writes a picture as JPEG/<name>.jpg at the given quality (0..100).
    bool saveJpeg(const QString& name, const QImage& picture, int quality);
    /// Writes raw bytes as 10/<name>.<extension> (WAVE sounds, MIDI).
    bool saveRaw(const QString& name, const QString& extension, const QByteArray& bytes);
    /// Writes the bytes of an animated GIF as GIF/<name>.gif.
    bool saveGif(const QString& name, const QByteArray& bytes);
    /// Writes a still cursor with its hot spot.
    bool saveCursor(const QString& name, QImage picture, QPoint hotSpot);
    /// Writes an animated cursor: the frames side by side, with hot spot, count and delay.
    bool saveAnimatedCursor(const QString& name, const std::vector<QImage>& frames, QPoint hotSpot,
                            int delayMs);

    /// Number of files that failed to be written.
    int failures() const { return failures_; }

  private:
    QString pathFor(const QString& type, const QString& name, const QString& extension);
    bool saveBytes(const QString& type, const QString& name, const QString& extension,
                   const QByteArray& bytes);
    bool count(bool ok);

    QString root_;
    int failures_ = 0;
};

/// Frames of equal size laid side by side in one transparent strip.
QImage JoinFrames(const std::vector<QImage>& frames);

/// Runs a generator: sets up the Qt GUI application (offscreen), takes the output folder from
/// the last argument and the other arguments as inputs, calls make and returns the exit code
/// (0 when every file was written).
int RunGenerator(int argc, char** argv,
                 const std::function<void(ResourceFolder&, const QStringList& inputs)>& make);

}  // namespace falbrin::art
