/*
 * Writes the built-in MIDI tune to a temporary file named by game number and plays it through a
 * MidiSynth opened when music is prepared. Preparation runs at most once, either on the caller's
 * thread or on a pool thread that posts its result back to the application's thread. Every
 * playback call goes through ready(), which needs both an open synthesiser and the file still on
 * disk.
 */
#include "common/music_player.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>
#include <filesystem>
#include <memory>
#include <string_view>

#include "common/atomic_file.h"
#include "common/qt_text.h"
#include "common/resource_library.h"

namespace falbrin {

namespace {

constexpr QLatin1String kFilePrefix("temp");
constexpr QLatin1String kFileTail("_25.mid");

}  // namespace

QString MusicFileName(int gameNumber) {
    // For game number 7 this gives "temp7_25.mid".
    return kFilePrefix + QString::number(gameNumber) + kFileTail;
}

MusicPlayer::MusicPlayer(int gameNumber, ReportError reportError, QString temporaryFolder,
                         MidiOutput output)
    : reportError_(std::move(reportError)),
      file_(QDir(temporaryFolder).filePath(MusicFileName(gameNumber))),
      output_(std::move(output)) {}

MusicPlayer::~MusicPlayer() {
    CloseMusic();
}

bool MusicPlayer::WriteTune(const QString& file) {
    // The tune goes to the temporary folder once; a file already there is used as it is.
    if (QFile::exists(file)) {
        return true;
    }
    const auto tune = ReadBuiltinResource(kMusicResource, kTypeRawData);
    return tune && WriteFileAtomically(
                       std::filesystem::path(file.toStdU16String()),
                       std::string_view(tune->constData(), static_cast<std::size_t>(tune->size())));
}

void MusicPlayer::PrepareMusic() {
    if (prepared_) {
        return;
    }
    // Set before the work, so a failed write is not retried and its error box shows only once.
    prepared_ = true;
    // 1. The tune file.
    if (!WriteTune(file_)) {
        if (reportError_) {
            reportError_(qText("Can`t create music file!"));
        }
        return;
    }
    // 2. The synthesiser on the first audio output that opens; without one the player stays
    //    silent.
    synth_ = MidiSynth::Open(output_);
}

void MusicPlayer::PrepareMusicAside(QObject* context, std::function<void()> prepared) {
    if (prepared_) {
        return;
    }
    prepared_ = true;
    QPointer<QObject> guard(context);
    // The path and output are copied into the task, so the pool thread reads no member of the
    // player; only the posted part touches this.
    QThreadPool::globalInstance()->start([this, guard, file = file_, output = output_,
                                          prepared = std::move(prepared)] {
        const bool written = WriteTune(file);
        // A shared pointer carries the opened synthesiser into the posted lambda, which captures
        // it by copy.
        auto synth = std::make_shared<std::unique_ptr<MidiSynth>>(written ? MidiSynth::Open(output)
                                                                          : nullptr);
        // Posted to the application, which outlives every window, and checked there: the
        // asker may go while the soundfont loads.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, guard, written, synth, prepared] {
                // The QPointer is null once context was destroyed; the synthesiser then goes with
                // the last shared pointer.
                if (!guard) {
                    return;
                }
                if (!written) {
                    if (reportError_) {
                        reportError_(qText("Can`t create music file!"));
                    }
                    return;
                }
                synth_ = std::move(*synth);
                if (prepared) {
                    prepared();
                }
            },
            Qt::QueuedConnection);
    });
}

bool MusicPlayer::ready() const {
    return synth_ != nullptr && QFile::exists(file_);
}

bool MusicPlayer::PlayMusic() {
    if (!ready()) {
        return false;
    }
    // A tune still playing is left alone, so the timer's repeated calls do not restart it.
    return synth_->playing() || synth_->play(QFile::encodeName(file_).toStdString());
}

void MusicPlayer::StopMusic() {
    if (ready()) {
        synth_->stop();
    }
}

bool MusicPlayer::MusicStopped() const {
    return ready() && !synth_->playing();
}

void MusicPlayer::CloseMusic() {
    // Destroying the synthesiser stops its player and deletes its audio driver.
    synth_.reset();
}

void MusicPlayer::RemoveMusicFile() {
    QFile::remove(file_);
}

}  // namespace falbrin
