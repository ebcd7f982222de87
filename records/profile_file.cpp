/*
 * Reads, checks and builds profile files made of fixed-width lines: member lines, top-ten lines,
 * the marker line and the control line. ParseProfile splits the bytes into lines; ProfileSums
 * takes the position sums of the lines up to the marker, cut to kGuardedLength.
 * RenewProfileChecksums writes those sums into the control line, and CheckProfileContent compares
 * the stored ones with freshly computed ones. FreshProfile builds an empty file and renews its
 * sums last, after every guarded line is set.
 */
#include "records/profile_file.h"

#include "records/file_marker.h"
#include "records/fixed_fields.h"
#include "records/profile_lines.h"
#include "records/text_lines.h"

namespace falbrin::records {

namespace {

constexpr char kMarkerSecond = '}';

// A line number picks its width: member lines first, then the top-ten lines up to the marker, the
// marker line, then the control line.
std::size_t WidthOfLine(int number) {
    if (number <= kMemberSlots) {
        return kMemberLineWidth;
    }
    if (number < kMarkerLine) {
        return kTopTenLineWidth;
    }
    return number == kMarkerLine ? kMarkerLineWidth : kControlLineWidth;
}

}  // namespace

ProfileFile ParseProfile(std::string_view bytes) {
    ProfileFile file;
    // Lines absent from the bytes keep their initial value in file.lines.
    const std::vector<std::string> lines = SplitLines(bytes, kProfileLines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        file.lines[i] = lines[i];
    }
    return file;
}

std::string FormatProfile(const ProfileFile& file) {
    return JoinLines(file.lines);
}

bool HasProfileShape(std::string_view bytes) {
    const std::vector<std::string> lines = SplitLines(bytes);
    // The shape needs the exact line count and every line at its exact width.
    if (lines.size() != static_cast<std::size_t>(kProfileLines)) {
        return false;
    }
    for (int number = 1; number <= kProfileLines; ++number) {
        if (lines[static_cast<std::size_t>(number - 1)].size() != WidthOfLine(number)) {
            return false;
        }
    }
    return true;
}

PositionSums ProfileSums(const ProfileFile& file) {
    std::string joined;
    for (int number = 1; number <= kMarkerLine; ++number) {
        joined += file.line(number);
    }
    // The control line is not summed, so writing the sums into it leaves them unchanged.
    return SumPositions(std::string_view(joined).substr(0, kGuardedLength));
}

void RenewProfileChecksums(ProfileFile& file) {
    std::string& control = file.line(kControlLine);
    const std::size_t first = kSumsColumn - 1;
    // Old sums are erased before the new ones are appended, so renewing twice gives the same line.
    if (control.size() > first) {
        control.erase(first, 3 * kSumDigits);
    }
    const PositionSums sums = ProfileSums(file);
    control += ZeroPadded(sums.s1, kSumDigits) + ZeroPadded(sums.s2, kSumDigits) +
               ZeroPadded(sums.s3, kSumDigits);
}

ProfileFault CheckProfileContent(const ProfileFile& file) {
    // 3. The three stored sums must be numbers and equal the computed ones; line 16 must begin
    // with the marker.
    const std::string& control = file.line(kControlLine);
    const auto stored = [&](int k) {
        // k = 0, 1 and 2 read three adjacent fields of kSumDigits columns each for S1, S2 and S3.
        return ParseInteger(Columns(control, kSumsColumn + k * kSumDigits, kSumDigits));
    };
    const auto s1 = stored(0);
    const auto s2 = stored(1);
    const auto s3 = stored(2);
    // A stored field that is not a number counts as a checksum fault just like a wrong sum.
    if (!s1 || !s2 || !s3 || PositionSums{*s1, *s2, *s3} != ProfileSums(file)) {
        return ProfileFault::kChecksum;
    }
    const std::string& marker = file.line(kMarkerLine);
    // The marker is checked only after the sums agree; a marker line under two characters fails
    // here.
    if (marker.size() < 2 || marker[0] != kFileMarkerByte || marker[1] != kMarkerSecond) {
        return ProfileFault::kMarker;
    }
    return ProfileFault::kNone;
}

ProfileFault CheckProfileBytes(std::string_view bytes, bool check_shape) {
    // With check_shape a wrong shape is reported before the content is read.
    if (check_shape && !HasProfileShape(bytes)) {
        return ProfileFault::kShape;
    }
    return CheckProfileContent(ParseProfile(bytes));
}

bool AsksForRussian(const ProfileFile& file) {
    // Column 1 of the control line holds "1" for Russian; FreshProfile writes "0".
    return Columns(file.line(kControlLine), 1, 1) == "1";
}

std::string DistributionCode(const ProfileFile& file) {
    return std::string(Columns(file.line(kControlLine), kDistributionColumn, kDistributionWidth));
}

ProfileFile FreshProfile(std::string_view distribution_code) {
    ProfileFile file;
    for (int slot = 1; slot <= kMemberSlots; ++slot) {
        file.member(slot) = kEmptyMemberLine;
    }
    const std::string no_name(kNameWidth, '#');
    for (int place = 1; place <= kTopTenPlaces; ++place) {
        // Empty places get a name of "#" characters and a score of 0.
        file.topTen(place) = FormatTopTenLine(no_name, 0);
    }
    file.line(kMarkerLine) =
        std::string{kFileMarkerByte, kMarkerSecond} + std::string(kMarkerLineWidth - 2, '#');
    // Column 1 "0" keeps the interface language of the settings; columns 11 to 28 take the sums.
    file.line(kControlLine) =
        "0#####" + PadRight(distribution_code.substr(0, kDistributionWidth), kDistributionWidth) +
        "#";
    // This comes after every guarded line is filled in, so the stored sums match what
    // CheckProfileContent computes.
    RenewProfileChecksums(file);
    return file;
}

}  // namespace falbrin::records
