// This machine's address as the internet sees it, asked of the web service's "/get_ip.php" with
// one GET: the reply body, decoded from UTF-8 and trimmed. Any failure (no service, an error
// status, no answer within the time-out, a reply too long for an address) gives an empty text,
// and the sign-in window leaves its box empty. The request never holds the window: the answer comes
// as an event.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

namespace falbrin::net {

/// The path of the request below the service's base address.
inline constexpr char kExternalAddressPath[] = "/get_ip.php";
/// How long the request may take, and the longest reply taken as an address.
inline constexpr std::chrono::milliseconds kExternalAddressTimeout{5000};
inline constexpr qint64 kMaxExternalAddressReply = 64;

/// Asks the service at `base` ("http://host:port/path") for the external address without waiting;
/// `done` gets it (or an empty text) on the thread of `context`, unless `context` is gone by then.
void FetchExternalAddress(QObject* context, const QString& base,
                          std::function<void(const QString& address)> done,
                          std::chrono::milliseconds timeout = kExternalAddressTimeout);

}  // namespace falbrin::net
