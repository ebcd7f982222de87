/*
 * Holds the six continent lists as compile-time arrays and maps between a country's five-character
 * code and its entry. ReadCountryCode parses a code and range-checks it against
 * ContinentCountries. CountryCode writes a place back as text, and CountryOf combines parsing with
 * a fallback to Europe's index 0. An entry's position in its array is the three-digit part of its
 * code, so codes already written elsewhere keep their meaning only while existing entries keep
 * their positions.
 */
#include "records/countries.h"

#include <array>

namespace falbrin::records {

namespace {

// Every list uses this entry as index 0, so "1-000", "2-000" and the other continents' zero codes
// all name the same Unknown entry.
constexpr Country kUnknown{"Unknown", "Неизвестная", "Unknown", ""};

// Russia sits at index 1, ahead of the alphabetical run, so its code is "1-001". The list holds 49
// entries, and the last one, United Kingdom, is "1-048". New countries must go at the end, because
// moving an entry changes the country that every existing code names.
constexpr std::array kEurope{
    kUnknown,
    Country{"Russia", "Россия", "Russia", "ru"},
    Country{"Albania", "Албания", "Albania", "al"},
    Country{"Andorra", "Андорра", "Andorra", "ad"},
    Country{"Austria", "Австрия", "Austria", "at"},
    Country{"Belarus", "Беларусь", "Belarus", "by"},
    Country{"Belgium", "Бельгия", "Belgium", "be"},
    Country{"Bosnia & Herzegovina", "Босния и Герцеговина", "Bosnia_Herz.", "ba"},
    Country{"Bulgaria", "Болгария", "Bulgaria", "bg"},
    Country{"Croatia", "Хорватия", "Croatia", "hr"},
    Country{"Czech Republic", "Чехия", "Czech_Republic", "cz"},
    Country{"Denmark", "Дания", "Denmark", "dk"},
    Country{"Estonia", "Эстония", "Estonia", "ee"},
    Country{"Faroe Islands", "Фарерские острова", "Faroe_Islands", "fo"},
    Country{"Finland", "Финляндия", "Finland", "fi"},
    Country{"France", "Франция", "France", "fr"},
    Country{"Germany", "Германия", "Germany", "de"},
    Country{"Gibraltar", "Гибралтар", "Gibraltar", "gi"},
    Country{"Greece", "Греция", "Greece", "gr"},
    Country{"Guernsey", "Гернси", "Guernsey", "gg"},
    Country{"Hungary", "Венгрия", "Hungary", "hu"},
    Country{"Iceland", "Исландия", "Iceland", "is"},
    Country{"Ireland", "Ирландия", "Ireland", "ie"},
    Country{"Isle of Man", "Остров Мэн", "Isle_of_Man", "im"},
    Country{"Italy", "Италия", "Italy", "it"},
    Country{"Jersey", "Джерси", "Jersey", "je"},
    Country{"Latvia", "Латвия", "Latvia", "lv"},
    Country{"Liechtenstein", "Лихтенштейн", "Liechtenstein", "li"},
    Country{"Lithuania", "Литва", "Lithuania", "lt"},
    Country{"Luxembourg", "Люксембург", "Luxembourg", "lu"},
    Country{"Macedonia", "Македония", "Macedonia", "mk"},
    Country{"Malta", "Мальта", "Malta", "mt"},
    Country{"Moldova", "Молдова", "Moldova", "md"},
    Country{"Monaco", "Монако", "Monaco", "mc"},
    Country{"Netherlands", "Нидерланды", "Netherlands", "nl"},
    Country{"Norway", "Норвегия", "Norway", "no"},
    Country{"Poland", "Польша", "Poland", "pl"},
    Country{"Portugal", "Португалия", "Portugal", "pt"},
    Country{"Romania", "Румыния", "Romania", "ro"},
    Country{"San Marino", "Сан-Марино", "San_Marino", "sm"},
    Country{"Serbia-Montenegro", "Сербия и Черногория", "Serbia-Mont.", "cs"},
    Country{"Slovakia", "Словакия", "Slovakia", "sk"},
    Country{"Slovenia", "Словения", "Slovenia", "si"},
    Country{"Spain", "Испания", "Spain", "es"},
    Country{"Sweden", "Швеция", "Sweden", "se"},
    Country{"Switzerland", "Швейцария", "Switzerland", "ch"},
    Country{"Ukraine", "Украина", "Ukraine", "ua"},
    Country{"Vatican City", "Ватикан", "Vatican_City", "va"},
    Country{"United Kingdom", "Великобритания", "United_Kingdom", "gb"},
};

// Same layout as Europe: index 0 is Unknown, then each country's position is its code number.
// Example: Georgia is index 13, so its code is "2-013".
constexpr std::array kAsia{
    kUnknown,
    Country{"Afghanistan", "Афганистан", "Afghanistan", "af"},
    Country{"Armenia", "Армения", "Armenia", "am"},
    Country{"Azerbaijan", "Азербайджан", "Azerbaijan", "az"},
    Country{"Bahrain", "Бахрейн", "Bahrain", "bh"},
    Country{"Bangladesh", "Бангладеш", "Bangladesh", "bd"},
    Country{"Bhutan", "Бутан", "Bhutan", "bt"},
    Country{"British Indian Ocean Territory", "Британская территория в Индийском океане",
            "B.I.O.T.", "io"},
    Country{"Brunei", "Бруней", "Brunei", "bn"},
    Country{"Cambodia", "Камбоджа", "Cambodia", "kh"},
    Country{"China", "Китай", "China", "cn"},
    Country{"Cyprus", "Кипр", "Cyprus", "cy"},
    Country{"East Timor", "Восточный Тимор", "East_Timor", "tl"},
    Country{"Georgia", "Грузия", "Georgia", "ge"},
    Country{"Hong Kong", "Гонконг", "Hong_Kong", "hk"},
    Country{"India", "Индия", "India", "in"},
    Country{"Indonesia", "Индонезия", "Indonesia", "id"},
    Country{"Iran", "Иран", "Iran", "ir"},
    Country{"Iraq", "Ирак", "Iraq", "iq"},
    Country{"Israel", "Израиль", "Israel", "il"},
    Country{"Japan", "Япония", "Japan", "jp"},
    Country{"Jordan", "Иордания", "Jordan", "jo"},
    Country{"Kazakhstan", "Казахстан", "Kazakhstan", "kz"},
    Country{"Kuwait", "Кувейт", "Kuwait", "kw"},
    Country{"Kyrgyzstan", "Киргизия", "Kyrgyzstan", "kg"},
    Country{"Laos", "Лаос", "Laos", "la"},
    Country{"Lebanon", "Ливан", "Lebanon", "lb"},
    Country{"Macau", "Макао", "Macau", "mo"},
    Country{"Malaysia", "Малайзия", "Malaysia", "my"},
    Country{"Maledives", "Мальдивы", "Maledives", "mv"},
    Country{"Mongolia", "Монголия", "Mongolia", "mn"},
    Country{"Myanmar", "Мьянма", "Myanmar", "mm"},
    Country{"Nepal", "Непал", "Nepal", "np"},
    Country{"North Korea", "Северная Корея", "North_Korea", "kp"},
    Country{"Oman", "Оман", "Oman", "om"},
    Country{"Pakistan", "Пакистан", "Pakistan", "pk"},
    Country{"Philippines", "Филиппины", "Philippines", "ph"},
    Country{"Qatar", "Катар", "Qatar", "qa"},
    Country{"Saudi Arabia", "Саудовская Аравия", "Saudi_Arabia", "sa"},
    Country{"Singapore", "Сингапур", "Singapore", "sg"},
    Country{"South Korea", "Южная Корея", "South_Korea", "kr"},
    Country{"Sri-Lanka", "Шри-Ланка", "Sri-Lanka", "lk"},
    Country{"Syria", "Сирия", "Syria", "sy"},
    Country{"Taiwan", "Тайвань", "Taiwan", "tw"},
    Country{"Tajikistan", "Таджикистан", "Tajikistan", "tj"},
    Country{"Thailand", "Таиланд", "Thailand", "th"},
    Country{"Turkey", "Турция", "Turkey", "tr"},
    Country{"Turkmenistan", "Туркмения", "Turkmenistan", "tm"},
    Country{"United Arab Emirates", "Объединённые Арабские Эмираты", "UAE", "ae"},
    Country{"Uzbekistan", "Узбекистан", "Uzbekistan", "uz"},
    Country{"Vietnam", "Вьетнам", "Vietnam", "vn"},
    Country{"Yemen", "Йемен", "Yemen", "ye"},
};

// USA is index 34 here, so its code is "3-034" and CountryCode({3, 34}) produces exactly that.
constexpr std::array kNorthAmerica{
    kUnknown,
    Country{"Anguilla", "Ангилья", "Anguilla", "ai"},
    Country{"Antigua and Barbuda", "Антигуа и Барбуда", "Antigua-Barbuda", "ag"},
    Country{"Aruba", "Аруба", "Aruba", "aw"},
    Country{"Bahamas", "Багамы", "Bahamas", "bs"},
    Country{"Barbados", "Барбадос", "Barbados", "bb"},
    Country{"Belize", "Белиз", "Belize", "bz"},
    Country{"Bermuda", "Бермуды", "Bermuda", "bm"},
    Country{"British Virgin Islands", "Британские Виргинские острова", "BVI", "vg"},
    Country{"Canada", "Канада", "Canada", "ca"},
    Country{"Cayman Islands", "Каймановы острова", "Cayman_Islands", "ky"},
    Country{"Costa Rica", "Коста-Рика", "Costa_Rica", "cr"},
    Country{"Cuba", "Куба", "Cuba", "cu"},
    Country{"Dominica", "Доминика", "Dominica", "dm"},
    Country{"Dominican Republic", "Доминиканская Республика", "Dominican_Rep.", "do"},
    Country{"El Salvador", "Сальвадор", "El_Salvador", "sv"},
    Country{"Greenland", "Гренландия", "Greenland", "gl"},
    Country{"Grenada", "Гренада", "Grenada", "gd"},
    Country{"Guatemala", "Гватемала", "Guatemala", "gt"},
    Country{"Haiti", "Гаити", "Haiti", "ht"},
    Country{"Honduras", "Гондурас", "Honduras", "hn"},
    Country{"Jamaica", "Ямайка", "Jamaica", "jm"},
    Country{"Martinique", "Мартиника", "Martinique", "mq"},
    Country{"Mexico", "Мексика", "Mexico", "mx"},
    Country{"Montserrat", "Монтсеррат", "Montserrat", "ms"},
    Country{"Nicaragua", "Никарагуа", "Nicaragua", "ni"},
    Country{"Panama", "Панама", "Panama", "pa"},
    Country{"Puerto Rico", "Пуэрто-Рико", "Puerto_Rico", "pr"},
    Country{"Saint Kitts and Nevis", "Сент-Китс и Невис", "Saint_Kitts_N.", "kn"},
    Country{"Saint Lucia", "Сент-Люсия", "Saint_Lucia", "lc"},
    Country{"Saint Pierre and Miquelon", "Сен-Пьер и Микелон", "Saint_Pierre_M.", "pm"},
    Country{"Saint Vincent and the Grenadines", "Сент-Винсент и Гренадины", "S.V._Grenadines",
            "vc"},
    Country{"Trinidad and Tobago", "Тринидад и Тобаго", "Trinidad_Tobago", "tt"},
    Country{"Turks and Caicos Islands", "Тёркс и Кайкос", "Turks_Caicos_I.", "tc"},
    Country{"USA", "США", "USA", "us"},
    Country{"Virgin Islands", "Виргинские острова", "Virgin_Islands", "vi"},
};

// This list has 15 entries, so codes "4-000" to "4-014" are valid and ReadCountryCode rejects
// "4-015".
constexpr std::array kSouthAmerica{
    kUnknown,
    Country{"Argentina", "Аргентина", "Argentina", "ar"},
    Country{"Bolivia", "Боливия", "Bolivia", "bo"},
    Country{"Brazil", "Бразилия", "Brazil", "br"},
    Country{"Chile", "Чили", "Chile", "cl"},
    Country{"Colombia", "Колумбия", "Colombia", "co"},
    Country{"Equador", "Эквадор", "Equador", "ec"},
    Country{"Falkland Islands", "Фолклендские острова", "Falkland_Isl.", "fk"},
    Country{"Guyana", "Гайана", "Guyana", "gy"},
    Country{"Paraquay", "Парагвай", "Paraquay", "py"},
    Country{"Peru", "Перу", "Peru", "pe"},
    Country{"South Georgia", "Южная Георгия", "South_Georgia", "gs"},
    Country{"Suriname", "Суринам", "Suriname", "sr"},
    Country{"Uruquay", "Уругвай", "Uruquay", "uy"},
    Country{"Venezuela", "Венесуэла", "Venezuela", "ve"},
};

// This list has 24 entries, so Australia at index 2 is "5-002" and the highest valid code is
// "5-023".
constexpr std::array kOceania{
    kUnknown,
    Country{"American Samoa", "Американское Самоа", "American_Samoa", "as"},
    Country{"Australia", "Австралия", "Australia", "au"},
    Country{"Cook Islands", "Острова Кука", "Cook_Islands", "ck"},
    Country{"Fiji", "Фиджи", "Fiji", "fj"},
    Country{"French Polynesia", "Французская Полинезия", "Fr._Polynesia", "pf"},
    Country{"Guam", "Гуам", "Guam", "gu"},
    Country{"Kiribati", "Кирибати", "Kiribati", "ki"},
    Country{"Marshall Islands", "Маршалловы Острова", "Marshall_Isl.", "mh"},
    Country{"Micronesia", "Микронезия", "Micronesia", "fm"},
    Country{"Nauru", "Науру", "Nauru", "nr"},
    Country{"New Zealand", "Новая Зеландия", "New_Zealand", "nz"},
    Country{"Niue", "Ниуэ", "Niue", "nu"},
    Country{"Norfolk Island", "Остров Норфолк", "Norfolk_Island", "nf"},
    Country{"Northern Mariana Islands", "Северные Марианские острова", "N._Mariana_Isl.", "mp"},
    Country{"Palau", "Палау", "Palau", "pw"},
    Country{"Papua New Guinea", "Папуа — Новая Гвинея", "Papua_New_G.", "pg"},
    Country{"Pitcairn Islands", "Острова Питкэрн", "Pitcairn_Isl.", "pn"},
    Country{"Samoa", "Самоа", "Samoa", "ws"},
    Country{"Solomon Islands", "Соломоновы Острова", "Solomon_Islands", "sb"},
    Country{"Tonga", "Тонга", "Tonga", "to"},
    Country{"Tuvalu", "Тувалу", "Tuvalu", "tv"},
    Country{"Vanuatu", "Вануату", "Vanuatu", "vu"},
    Country{"Wallis and Futuna", "Уоллис и Футуна", "Wallis-Futuna", "wf"},
};

// The Congo Republic has a short name like every other entry: a record's words are split at
// blanks, so the English name with its blank cannot stand in for it.
constexpr std::array kAfrica{
    kUnknown,
    Country{"Algeria", "Алжир", "Algeria", "dz"},
    Country{"Angola", "Ангола", "Angola", "ao"},
    Country{"Benin", "Бенин", "Benin", "bj"},
    Country{"Botswana", "Ботсвана", "Botswana", "bw"},
    Country{"Burkina Faso", "Буркина-Фасо", "Burkina_Faso", "bf"},
    Country{"Burundi", "Бурунди", "Burundi", "bi"},
    Country{"Cameroon", "Камерун", "Cameroon", "cm"},
    Country{"Cape Verde", "Кабо-Верде", "Cape_Verde", "cv"},
    Country{"Central African Republic", "Центральноафриканская Республика", "CAR", "cf"},
    Country{"Chad", "Чад", "Chad", "td"},
    Country{"Comoros", "Коморы", "Comoros", "km"},
    Country{"Congo Republic", "Республика Конго", "Congo_Rep.", "cg"},
    Country{"Congo Democratic Republic", "Демократическая Республика Конго", "Congo_DR", "cd"},
    Country{"Djibouti", "Джибути", "Djibouti", "dj"},
    Country{"Egypt", "Египет", "Egypt", "eg"},
    Country{"Equatorial Guinea", "Экваториальная Гвинея", "Eq._Guinea", "gq"},
    Country{"Eritrea", "Эритрея", "Eritrea", "er"},
    Country{"Ethiopia", "Эфиопия", "Ethiopia", "et"},
    Country{"Gabon", "Габон", "Gabon", "ga"},
    Country{"Gambia", "Гамбия", "Gambia", "gm"},
    Country{"Ghana", "Гана", "Ghana", "gh"},
    Country{"Guinea", "Гвинея", "Guinea", "gn"},
    Country{"Guinea-Bissau", "Гвинея-Бисау", "Guinea-Bissau", "gw"},
    Country{"Ivory Coast (Cote Divoire)", "Кот-д’Ивуар", "Cote_Divoire", "ci"},
    Country{"Kenya", "Кения", "Kenya", "ke"},
    Country{"Lesotho", "Лесото", "Lesotho", "ls"},
    Country{"Liberia", "Либерия", "Liberia", "lr"},
    Country{"Libya", "Ливия", "Libya", "ly"},
    Country{"Madagascar", "Мадагаскар", "Madagascar", "mg"},
    Country{"Malawi", "Малави", "Malawi", "mw"},
    Country{"Mali", "Мали", "Mali", "ml"},
    Country{"Mauretania", "Мавритания", "Mauretania", "mr"},
    Country{"Mauritius", "Маврикий", "Mauritius", "mu"},
    Country{"Morocco", "Марокко", "Morocco", "ma"},
    Country{"Mozambique", "Мозамбик", "Mozambique", "mz"},
    Country{"Namibia", "Намибия", "Namibia", "na"},
    Country{"Niger", "Нигер", "Niger", "ne"},
    Country{"Nigeria", "Нигерия", "Nigeria", "ng"},
    Country{"Rwanda", "Руанда", "Rwanda", "rw"},
    Country{"Saint Helena", "Остров Святой Елены", "Saint_Helena", "sh"},
    Country{"Sao Tome and Principe", "Сан-Томе и Принсипи", "Sao_Tome_Pr.", "st"},
    Country{"Senegal", "Сенегал", "Senegal", "sn"},
    Country{"Seychelles", "Сейшельские Острова", "Seychelles", "sc"},
    Country{"Sierra Leone", "Сьерра-Леоне", "Sierra_Leone", "sl"},
    Country{"Somalia", "Сомали", "Somalia", "so"},
    Country{"South Africa", "Южная Африка", "South_Africa", "za"},
    Country{"Sudan", "Судан", "Sudan", "sd"},
    Country{"Swaziland", "Свазиленд", "Swaziland", "sz"},
    Country{"Tanzania", "Танзания", "Tanzania", "tz"},
    Country{"Togo", "Того", "Togo", "tg"},
    Country{"Tunisia", "Тунис", "Tunisia", "tn"},
    Country{"Uganda", "Уганда", "Uganda", "ug"},
    Country{"Zambia", "Замбия", "Zambia", "zm"},
    Country{"Zimbabwe", "Зимбабве", "Zimbabwe", "zw"},
};

// The order here must match the cases of ContinentCountries, because both are chosen by the same
// continent digit.
constexpr std::array<Continent, kContinentCount> kContinents{
    Continent{"Europe", "Европа"},
    Continent{"Asia", "Азия"},
    Continent{"North America", "Северная Америка"},
    Continent{"South America", "Южная Америка"},
    Continent{"Oceania", "Океания"},
    Continent{"Africa", "Африка"},
};

// Only the ASCII digits '0' to '9' pass, whatever the locale.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

const Continent& ContinentNames(int continent) {
    // Any number outside 1 to 6, such as 0 or 7, falls back to Europe's names instead of failing.
    const int number = continent >= 1 && continent <= kContinentCount ? continent : 1;
    return kContinents[static_cast<std::size_t>(number - 1)];
}

std::span<const Country> ContinentCountries(int continent) {
    // Each case turns a whole array into a span, so the size a caller sees is that list's entry
    // count.
    switch (continent) {
        case 1:
            return kEurope;
        case 2:
            return kAsia;
        case 3:
            return kNorthAmerica;
        case 4:
            return kSouthAmerica;
        case 5:
            return kOceania;
        case 6:
            return kAfrica;
        default:
            // The empty span lets ReadCountryCode reject the continent digits 0, 7, 8 and 9
            // through its index check alone, since every index is at least 0.
            return {};
    }
}

std::optional<CountryPlace> ReadCountryCode(std::string_view code) {
    // The length test comes first, so the five subscripts after it never read past the view.
    if (code.size() != kCountryCodeLength || !IsDigit(code[0]) || code[1] != '-' ||
        !IsDigit(code[2]) || !IsDigit(code[3]) || !IsDigit(code[4])) {
        return std::nullopt;
    }
    // The three index digits are combined by place value. Example: "2-013" gives continent 2 and
    // index 0*100 + 1*10 + 3 = 13.
    const CountryPlace place{code[0] - '0',
                             (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0')};
    // The index is built from digits and so is never negative, which makes one upper-bound check
    // enough. Example: "1-049" fails because Europe has 49 entries, numbered 0 to 48.
    if (place.index >= static_cast<int>(ContinentCountries(place.continent).size())) {
        return std::nullopt;
    }
    return place;
}

std::string CountryCode(CountryPlace place) {
    // The template supplies the "-" at position 1; the other four characters are overwritten
    // below.
    std::string code = "0-000";
    // The continent takes a single character, so only 1 to 9 come out as a digit.
    code[0] = static_cast<char>('0' + place.continent);
    // Each line keeps one decimal digit of the index. Example: index 34 gives "0", "3", "4". No
    // range check is made here; the place must be inside the lists, as ReadCountryCode produces.
    code[2] = static_cast<char>('0' + place.index / 100 % 10);
    code[3] = static_cast<char>('0' + place.index / 10 % 10);
    code[4] = static_cast<char>('0' + place.index % 10);
    return code;
}

const Country& CountryOf(std::string_view code) {
    const std::optional<CountryPlace> place = ReadCountryCode(code);
    if (!place) {
        // Any code that ReadCountryCode rejects, including an empty or malformed one, maps to
        // Europe's Unknown entry.
        return kEurope[0];
    }
    // The subscript is in range because ReadCountryCode already checked the index against this
    // same span.
    return ContinentCountries(place->continent)[static_cast<std::size_t>(place->index)];
}

}  // namespace falbrin::records
