// The upload of a file to the picture store by passive-mode FTP through libcurl: one file, one
// connection, a connection time-out of 3 s and an overall time-out; a failure is told, never
// thrown.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "client/picture_store.h"

namespace falbrin::net {

/// Time-out of a whole upload: a 200 x 250 photo is a few tens of kilobytes.
inline constexpr std::chrono::milliseconds kFtpUploadTimeout{15000};

/// Uploads the bytes as `fileName` into the store's folder (replacing a file of that name);
/// returns an empty text on success, else why it failed (never the password).
std::string UploadToFtp(const FtpStore& store, std::string_view fileName, std::string_view bytes,
                        std::chrono::milliseconds timeout = kFtpUploadTimeout);

}  // namespace falbrin::net
