// Replies of the web service, written by the service and read by the program. Five shapes serve
// every operation:
//   marker   a two-letter word anywhere in the reply: "ok" success, "is" already there or taken,
//            "no" not found or refused;
//   number   "$" and decimal digits; the reader takes the digits after the last "$";
//   record   "$" and words separated by blanks ("_" stands for a blank inside a word);
//   tilde    "$" and words separated by "~" (free texts, which may hold blanks);
//   multi    several records, each started by "$" and, where the operation says so, ended by "*".
// The failure reply of every operation is the marker "no": it holds no "$", so a number or record
// reader finds nothing in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace falbrin::net {

inline constexpr std::string_view kReplyOk = "ok";
inline constexpr std::string_view kReplyTaken = "is";
inline constexpr std::string_view kReplyNo = "no";

// ---- Writing (the service) ----

/// A word of a blank-separated record: blanks become "_", the separators "$", "*" and "~"
/// become "_" as well, and an empty text becomes "_", so that every value stays one word.
std::string RecordWord(std::string_view text);
/// "$" and the words, each made safe by RecordWord, joined by blanks.
std::string RecordReply(const std::vector<std::string>& words);
/// "$" and the texts joined by "~"; "$", "*" and "~" inside a text become "_".
std::string TildeReply(const std::vector<std::string>& texts);
/// "$" and the number; a negative number cannot be written and gives the failure reply.
std::string NumberReply(long long number);
/// Records one after another, each ended by "*" when endWithStar.
std::string MultiRecordReply(const std::vector<std::vector<std::string>>& records,
                             bool endWithStar);

// ---- Reading (the program) ----

/// Whether the two-letter marker occurs anywhere in the reply.
bool HasMarker(std::string_view reply, std::string_view marker);
/// Whether a reply that carries a record is a refusal: "no" before the first "$" (or anywhere
/// when there is no "$"). A "no" inside a value of the record ("Sanok", "nobody@...") is data.
bool IsRefusal(std::string_view reply);
/// The digits after the last "$"; nothing when there is no "$" or no digit follows it.
std::optional<long long> ReadNumberReply(std::string_view reply);
/// The texts of up to maxRecords records: each starts after a "$" and ends before the next
/// `end` character ("$" or "*") or at the end of the reply.
std::vector<std::string> ReadRecords(std::string_view reply, char end, std::size_t maxRecords);
/// The words of one record: the text gets `separator` added at both ends and word i (from 1) is
/// the text between separator i and separator i+1. Element 0 of the result is word 1.
std::vector<std::string> RecordWords(std::string_view record, char separator = ' ');
/// "_" back to blanks, for showing a word.
std::string ShownText(std::string_view word);

}  // namespace falbrin::net
