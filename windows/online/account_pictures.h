// The names of the account windows' own pictures: the frame drawn over the account's photo and
// the small pictures beside the fourteen fields of the personal details, in field order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace falbrin::records {

/// The frame over the 200 x 250 photo (220 x 270, the photo at (10, 10)).
inline constexpr std::string_view kAccountFramePicture = "GAcFrame";
inline constexpr int kAccountPhotoWidth = 200;
inline constexpr int kAccountPhotoHeight = 250;
inline constexpr int kAccountFrameBorder = 10;

/// The most a chosen photo file is read of (a 200 x 250 JPEG is far smaller).
inline constexpr std::int64_t kLargestPhotoBytes = 1024 * 1024;

/// Side of the small pictures.
inline constexpr int kInfoPictureSide = 16;

/// Name1, Name2, About, Telephone, EMailO, WebSite, Skype, OK, VK, Telegram, FaceBook, Twitter,
/// Instagramm, YouTube.
inline constexpr std::array<std::string_view, 14> kInfoPictures{
    "GInfoName1",    "GInfoName2",   "GInfoAbout",     "GInfoPhone",  "GInfoMail",
    "GInfoSite",     "GInfoSkype",   "GInfoOK",        "GInfoVK",     "GInfoTelegram",
    "GInfoFacebook", "GInfoTwitter", "GInfoInstagram", "GInfoYouTube"};

/// What each of the fourteen fields holds, in the same order (English keys of the word table): the
/// balloon of its picture and field, and the field's name for a screen reader.
inline constexpr std::array<std::string_view, 14> kInfoFieldNames{
    "First name",    "Last name", "About me", "Telephone", "E-mail",  "Web site",  "Skype",
    "Odnoklassniki", "VKontakte", "Telegram", "Facebook",  "Twitter", "Instagram", "YouTube"};

}  // namespace falbrin::records
