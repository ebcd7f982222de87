// File paths between Qt and the standard library: Qt hands folders and files over as QString,
// the records read and write through std::filesystem::path. Converting through UTF-16 keeps
// every character on every platform.
#pragma once

#include <QString>
#include <filesystem>

namespace falbrin {

/// A Qt path as a standard path.
inline std::filesystem::path ToPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

/// The folder above a folder (with or without its trailing separator): where the files shared
/// with the maker's other games lie, above the program folder.
inline std::filesystem::path FolderAbove(const QString& folder) {
    std::filesystem::path path = ToPath(folder);
    if (!path.has_filename()) {
        path = path.parent_path();
    }
    return path.parent_path();
}

/// A standard path as a Qt path.
inline QString ToQString(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

}  // namespace falbrin
