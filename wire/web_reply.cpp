/*
 * Builds the service's replies from lists of words and parses them back on the program's side; the
 * content of every reply shape starts after a "$". The writers replace "$", "*" and "~" inside
 * values, so the readers can split on those characters and on blanks without any escaping.
 */
#include "wire/web_reply.h"

#include <algorithm>

namespace falbrin::net {

namespace {

constexpr char kRecordStart = '$';
constexpr std::size_t kMaxNumberDigits = 18;  // fits a long long

bool IsSeparator(char c) {
    return c == '$' || c == '*' || c == '~';
}

}  // namespace

// "New York" gives "New_York" and "" gives "_", so an empty value still takes one word position.
std::string RecordWord(std::string_view text) {
    if (text.empty()) {
        return "_";
    }
    std::string word(text);
    for (char& c : word) {
        if (c == ' ' || IsSeparator(c)) {
            c = '_';
        }
    }
    return word;
}

std::string RecordReply(const std::vector<std::string>& words) {
    std::string reply(1, kRecordStart);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            reply += ' ';
        }
        reply += RecordWord(words[i]);
    }
    return reply;
}

// Unlike RecordWord, blanks stay and empty texts stay empty: "a b" and "" give "$a b~".
std::string TildeReply(const std::vector<std::string>& texts) {
    std::string reply(1, kRecordStart);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            reply += '~';
        }
        for (char c : texts[i]) {
            reply += IsSeparator(c) ? '_' : c;
        }
    }
    return reply;
}

std::string NumberReply(long long number) {
    if (number < 0) {
        return std::string(kReplyNo);
    }
    // A negative number would otherwise be written as "$-1", which ReadNumberReply reads as
    // nothing because no digit follows the "$".
    return kRecordStart + std::to_string(number);
}

std::string MultiRecordReply(const std::vector<std::vector<std::string>>& records,
                             bool endWithStar) {
    std::string reply;
    for (const auto& record : records) {
        reply += RecordReply(record);
        if (endWithStar) {
            reply += '*';
        }
    }
    return reply;
}

bool HasMarker(std::string_view reply, std::string_view marker) {
    return reply.find(marker) != std::string_view::npos;
}

bool IsRefusal(std::string_view reply) {
    // Only the part before the first "$" is searched; with no "$", find gives npos and the whole
    // reply is searched.
    return HasMarker(reply.substr(0, reply.find(kRecordStart)), kReplyNo);
}

std::optional<long long> ReadNumberReply(std::string_view reply) {
    const std::size_t dollar = reply.rfind(kRecordStart);
    if (dollar == std::string_view::npos) {
        return std::nullopt;
    }
    long long number = 0;
    std::size_t digits = 0;
    // Reading stops at the first non-digit, so "$123abc" gives 123; a 19th digit gives nothing
    // rather than overflowing.
    for (std::size_t i = dollar + 1; i < reply.size() && reply[i] >= '0' && reply[i] <= '9'; ++i) {
        if (++digits > kMaxNumberDigits) {
            return std::nullopt;
        }
        number = number * 10 + (reply[i] - '0');
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return number;
}

std::vector<std::string> ReadRecords(std::string_view reply, char end, std::size_t maxRecords) {
    std::vector<std::string> records;
    std::size_t start = reply.find(kRecordStart);
    // Each record begins at the next "$" after the previous one, so with end "*" any text between
    // a "*" and the next "$" is skipped: "$a b*$c*" gives "a b" and "c".
    while (start != std::string_view::npos && records.size() < maxRecords) {
        const std::size_t from = start + 1;
        std::size_t stop = reply.find(end, from);
        if (stop == std::string_view::npos) {
            stop = reply.size();
        }
        records.emplace_back(reply.substr(from, stop - from));
        start = reply.find(kRecordStart, from);
    }
    return records;
}

std::vector<std::string> RecordWords(std::string_view record, char separator) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // Every separator ends a word, so "a  b" gives "a", "" and "b", and an empty record gives one
    // empty word.
    while (true) {
        const std::size_t stop = record.find(separator, start);
        if (stop == std::string_view::npos) {
            words.emplace_back(record.substr(start));
            return words;
        }
        words.emplace_back(record.substr(start, stop - start));
        start = stop + 1;
    }
}

std::string ShownText(std::string_view word) {
    std::string shown(word);
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return shown;
}

}  // namespace falbrin::net
