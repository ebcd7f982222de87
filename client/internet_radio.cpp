#include "client/internet_radio.h"

#include <QCoreApplication>
#include <QPointer>
#include <thread>

#include "common/atomic_file.h"
#include "common/cp1251.h"
#include "common/library_files.h"
#include "common/qt_text.h"
#include "common/resource_library.h"
#include "records/file_bytes.h"

namespace falbrin::net {

namespace {

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

InternetRadio::InternetRadio(RadioFolders folders, QObject* parent)
    : QObject(parent), folders_(std::move(folders)) {}

InternetRadio::~InternetRadio() = default;

void InternetRadio::PrepareRadio(bool listFromServer, const ListFetch& fetch) {
    prepared_ = false;
    const int generation = ++generation_;
    // 1. The library, by name in the program folder or its parent.
    canUse_ = ResourceLibrary::Open(Latin(kRadioLibrary), folders_.programFolder) != nullptr;
    if (listFromServer && fetch) {
        // 2. The service's list, fetched off the window's thread into the shared folder.
        QPointer<InternetRadio> self(this);
        std::thread([self, fetch, generation] {
            std::optional<std::string> list = fetch();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, list = std::move(list), generation] {
                    if (!self || self->generation_ != generation) {
                        return;
                    }
                    const auto file = self->folders_.sharedFolder / kServerStationList;
                    const bool stored = list && list->size() <= kMaxStationListBytes &&
                                        WriteFileAtomically(file, *list);
                    self->listFile_ = file;
                    self->Finish(stored);
                },
                Qt::QueuedConnection);
        }).detach();
        return;
    }
    // 2. Otherwise the shipped list, in the current folder or the shared one.
    for (const auto& folder :
         {folders_.currentFolder, folders_.sharedFolder, folders_.deliveredSharedFolder}) {
        std::error_code ec;
        if (!folder.empty() && std::filesystem::is_regular_file(folder / kShippedStationList, ec)) {
            listFile_ = folder / kShippedStationList;
            Finish(true);
            return;
        }
    }
    Finish(false);
}

void InternetRadio::ReloadRadioList(bool listFromServer, const ListFetch& fetch) {
    // A radio that plays goes on playing from the new list when it can be used.
    startPending_ = startPending_ || (stream_ && state_.Enabled);
    if (stream_) {
        stream_->Stop();
    }
    stream_.reset();
    PrepareRadio(listFromServer, fetch);
}

void InternetRadio::Finish(bool listFound) {
    canUse_ = canUse_ && listFound;
    prepared_ = true;
    // 3. and 4. The defaults and the settings file when usable; never on otherwise.
    // The settings file is read once; a reload of the list keeps the state of this run.
    if (canUse_ && !stateRead_) {
        stateRead_ = true;
        const auto file = records::ReadFileBytes(folders_.sharedFolder / kRadioSettingsFile);
        state_ = ReadRadioSettings(file.value_or(std::string()));
        if (!file) {
            // The default station is the list's first of the first country, so that it plays
            // wherever the list's service is.
            const auto first = StationsOfCountry(Stations(), 0);
            if (!first.empty()) {
                state_.Name = first.front().name;
                state_.URL = first.front().url;
                state_.Resurs = first.front().logo;
            }
        }
    } else if (!canUse_) {
        state_.Enabled = false;
    }
    emit ready();
    if (startPending_) {
        startPending_ = false;
        StartAtLaunch();
    }
    emit changed();
}

void InternetRadio::StartAtLaunch() {
    if (!prepared_) {
        startPending_ = true;
        return;
    }
    if (CanUse() && state_.Enabled) {
        // Without a sound output the station would only seem to play: it shows as off.
        if (!outputCheck_()) {
            state_.Enabled = false;
            emit changed();
            return;
        }
        emit startedAtLaunch();
        Play();
        emit changed();
    }
}

bool InternetRadio::ToggleRadio() {
    if (!CanUse() || (!state_.Enabled && !outputCheck_())) {
        return false;
    }
    state_.Enabled = !state_.Enabled;
    if (state_.Enabled) {
        Play();
    } else if (stream_) {
        stream_->Stop();
    }
    emit changed();
    return true;
}

void InternetRadio::Play() {
    stream_ = std::make_unique<AudioStream>(Shown(state_.URL), state_.Volume);
    stream_->Play();
}

void InternetRadio::SelectStation(const std::string& key) {
    const auto station = FindStation(Stations(), key);
    if (!station) {
        return;
    }
    state_.Name = station->name;
    state_.Country = station->country;
    state_.URL = station->url;
    state_.Resurs = station->logo;
    if (stream_) {
        stream_->Stop();
    }
    stream_.reset();
    if (state_.Enabled) {
        Play();
    }
    emit changed();
}

void InternetRadio::SetVolume(int volume) {
    state_.Volume = std::clamp(volume, 0, 100);
    if (stream_) {
        stream_->SetVolume(state_.Volume);
    }
    emit changed();
}

void InternetRadio::SetFilter(int filter) {
    if (filter >= 0 && filter < static_cast<int>(kRadioCountryCount)) {
        state_.KakStations = filter;
    }
}

void InternetRadio::SaveState() const {
    // A run in which the radio could not be used leaves the file of an earlier one alone.
    if (CanUse()) {
        WriteFileAtomically(folders_.sharedFolder / kRadioSettingsFile, WriteRadioSettings(state_));
    }
}

std::vector<RadioStationLine> InternetRadio::Stations() const {
    if (listFile_.empty()) {
        return {};
    }
    // The parser reads no more than kMaxStationListBytes of it.
    return ParseStationList(records::ReadFileBytes(listFile_).value_or(std::string()));
}

QString InternetRadio::PictureName() const {
    if (!CanUse()) {
        return QStringLiteral("GRadioB");
    }
    return state_.Enabled ? QStringLiteral("GRadioG") : QStringLiteral("GRadioR");
}

QString InternetRadio::Hint() const {
    return qText("Zib Internet-Radio") + QStringLiteral(": ") + Shown(state_.Name);
}

QString InternetRadio::MissingMessage() {
    return qText("Can`t find ") + Latin(kShippedStationList) + QStringLiteral(" + ") +
           Latin(kRadioLibrary);
}

QString InternetRadio::RefusalMessage() const {
    return CanUse() ? qText("No sound output: the radio cannot play!") : MissingMessage();
}

QString InternetRadio::Shown(const std::string& bytes) {
    return QString::fromStdString(FromCp1251(bytes));
}

}  // namespace falbrin::net
