/*
 * Frames outgoing messages into fixed 20-character records and reads their text, seat digit and
 * "o" result back out. It also buffers incoming bytes until whole records can be cut off. The
 * reader keeps a read offset into its buffer and compacts only when new bytes arrive, so Next
 * copies out a record without shifting the rest.
 */
#include "wire/table_record.h"

#include <charconv>

namespace falbrin::net {

namespace {

constexpr char kFill = '#';
constexpr std::size_t kResultWidth = 5;

// Leading blanks are skipped, then the whole rest must parse as an int: "   42" gives 42, while ""
// or "4 2" gives nothing.
std::optional<int> ReadPadded(std::string_view field) {
    while (!field.empty() && field.front() == ' ') {
        field.remove_prefix(1);
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || ec != std::errc() || end != field.data() + field.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string FrameTableRecord(std::string_view message, int seat) {
    std::string record(message);
    if (record.size() < kTableRecordLength) {
        record.resize(kTableRecordLength, kFill);
    }
    // The seat digit always lands on the 20th character: seat 2 and "m" give "m", eighteen "#",
    // then "2".
    record[kTableRecordLength - 1] = static_cast<char>('0' + seat);
    return record;
}

std::string_view RecordText(std::string_view record) {
    return record.substr(0, record.find(kFill));
}

int RecordSeat(std::string_view record) {
    if (record.size() < kTableRecordLength) {
        return 0;
    }
    const char digit = record[kTableRecordLength - 1];
    return digit == '1' ? 1 : digit == '2' ? 2 : 0;
}

std::string DealRecord(const game::Pile<game::kCardsInPack>& pack) {
    // The online table plays with both rule options on.
    return BuildDealMessage(pack, true, true);
}

std::string ResultMessage(TableResult result) {
    auto padded = [](int v) {
        std::string text = std::to_string(v);
        if (text.size() < kResultWidth) {
            text.insert(0, kResultWidth - text.size(), ' ');
        }
        return text;
    };
    // For the results {130, 7} the message is "o  130    7", eleven characters.
    return "o" + padded(result.seat1) + padded(result.seat2);
}

std::optional<TableResult> ReadResultRecord(std::string_view record) {
    if (record.size() < 1 + 2 * kResultWidth || record.front() != 'o') {
        return std::nullopt;
    }
    const auto one = ReadPadded(record.substr(1, kResultWidth));
    const auto two = ReadPadded(record.substr(1 + kResultWidth, kResultWidth));
    if (!one || !two) {
        return std::nullopt;
    }
    return TableResult{*one, *two};
}

bool TableRecordReader::Append(std::string_view bytes) {
    // Bytes still waiting to be read count toward the limit; when it would be passed, they are
    // dropped together with the new ones.
    if (pending_.size() - start_ + bytes.size() > kMaxPending) {
        pending_.clear();
        start_ = 0;
        return false;
    }
    if (start_ > 0) {
        pending_.erase(0, start_);
        start_ = 0;
    }
    pending_.append(bytes);
    return true;
}

std::optional<std::string> TableRecordReader::Next() {
    if (pending_.size() - start_ < kTableRecordLength) {
        return std::nullopt;
    }
    std::string record = pending_.substr(start_, kTableRecordLength);
    start_ += kTableRecordLength;
    return record;
}

}  // namespace falbrin::net
