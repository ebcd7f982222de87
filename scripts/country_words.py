#!/usr/bin/env python3
"""Writes resources/words/74-countries.tsv: the names of the passport's and the account's
continents and countries in the ten interface languages.

The English key and the Russian name are the program's own (records/countries.cpp); the other
eight languages come from Debian's iso-codes package (the ISO 3166 names and their gettext
translations), found through each country's flag code, in the short form a list shows ("Russland",
not "Russische Föderation"). A few names need a form of their own; they are listed below.

usage: scripts/country_words.py [REPOSITORY]
"""
import gettext
import json
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(__file__))
ISO_JSON = "/usr/share/iso-codes/json/iso_3166-1.json"
LOCALES = "/usr/share/locale"
# The word table's columns after English and Russian, and the gettext language of each.
COLUMNS = ["de", "fr", "es", "zh_CN", "it", "cs", "ja", "ko"]

CONTINENTS = {
    "Europe": ["Europa", "Europe", "Europa", "欧洲", "Europa", "Evropa", "ヨーロッパ", "유럽"],
    "Asia": ["Asien", "Asie", "Asia", "亚洲", "Asia", "Asie", "アジア", "아시아"],
    "North America": ["Nordamerika", "Amérique du Nord", "América del Norte", "北美洲",
                      "America del Nord", "Severní Amerika", "北アメリカ", "북아메리카"],
    "South America": ["Südamerika", "Amérique du Sud", "América del Sur", "南美洲",
                      "America del Sud", "Jižní Amerika", "南アメリカ", "남아메리카"],
    "Oceania": ["Ozeanien", "Océanie", "Oceanía", "大洋洲", "Oceania", "Oceánie", "オセアニア",
                "오세아니아"],
    "Africa": ["Afrika", "Afrique", "África", "非洲", "Africa", "Afrika", "アフリカ", "아프리카"],
    "Unknown": ["Unbekannt", "Inconnu", "Desconocido", "未知", "Sconosciuto", "Neznámá", "不明",
                "알 수 없음"],
}

# Names whose ISO form is a formal one, or would be taken for another country once shortened.
OWN_FORMS = {
    "ru": ["Russland", "Russie", "Rusia", "俄罗斯", "Russia", "Rusko", "ロシア", "러시아"],
    "kr": ["Südkorea", "Corée du Sud", "Corea del Sur", "韩国", "Corea del Sud", "Jižní Korea",
           "韓国", "대한민국"],
    "kp": ["Nordkorea", "Corée du Nord", "Corea del Norte", "朝鲜", "Corea del Nord",
           "Severní Korea", "北朝鮮", "북한"],
    "sy": ["Syrien", "Syrie", "Siria", "叙利亚", "Siria", "Sýrie", "シリア", "시리아"],
    "la": ["Laos", "Laos", "Laos", "老挝", "Laos", "Laos", "ラオス", "라오스"],
    "cd": ["Demokratische Republik Kongo", "République démocratique du Congo",
           "República Democrática del Congo", "刚果（金）", "Repubblica Democratica del Congo",
           "Demokratická republika Kongo", "コンゴ民主共和国", "콩고 민주 공화국"],
    "cg": ["Republik Kongo", "République du Congo", "República del Congo", "刚果（布）",
           "Repubblica del Congo", "Konžská republika", "コンゴ共和国", "콩고 공화국"],
    "vg": ["Britische Jungferninseln", "Îles Vierges britanniques", "Islas Vírgenes Británicas",
           "英属维尔京群岛", "Isole Vergini britanniche", "Britské Panenské ostrovy",
           "英領ヴァージン諸島", "영국령 버진아일랜드"],
    "vi": ["Amerikanische Jungferninseln", "Îles Vierges des États-Unis",
           "Islas Vírgenes de los Estados Unidos", "美属维尔京群岛", "Isole Vergini americane",
           "Americké Panenské ostrovy", "米領ヴァージン諸島", "미국령 버진아일랜드"],
    "va": ["Vatikanstadt", "Vatican", "Ciudad del Vaticano", "梵蒂冈", "Città del Vaticano",
           "Vatikán", "バチカン", "바티칸"],
    "gb": ["Vereinigtes Königreich", "Royaume-Uni", "Reino Unido", "英国", "Regno Unito",
           "Spojené království", "イギリス", "영국"],
    "cs": ["Serbien und Montenegro", "Serbie-et-Monténégro", "Serbia y Montenegro", "塞尔维亚和黑山",
           "Serbia e Montenegro", "Srbsko a Černá Hora", "セルビア・モンテネグロ", "세르비아 몬테네그로"],
    "us": ["USA", "États-Unis", "Estados Unidos", "美国", "Stati Uniti", "USA", "アメリカ合衆国",
           "미국"],
}


def program_names():
    """(english, russian, flag code) of every country, and the continents, from the program."""
    source = open(os.path.join(ROOT, "records", "countries.cpp"), encoding="utf-8").read()
    countries = re.findall(r'Country(?: kUnknown)?\{"([^"]*)", "([^"]*)", "[^"]*", "([a-z]*)"\}',
                           source)
    continents = re.findall(r'Continent\{"([^"]*)", "([^"]*)"\}', source)
    return countries, continents


def short_form(name):
    """The ISO name as a list shows it: without the part after a comma or in brackets."""
    name = re.sub(r"\s*\(.*?\)", "", name)
    return name.split(",")[0].strip()


def main():
    countries, continents = program_names()
    iso = {e["alpha_2"].lower(): e for e in json.load(open(ISO_JSON))["3166-1"]}
    translations = [gettext.translation("iso_3166-1", LOCALES, languages=[lang])
                    for lang in COLUMNS]
    rows = []
    seen = set()
    for english, russian in continents:
        rows.append([english, russian] + CONTINENTS[english])
        seen.add(english)
    for english, russian, flag in countries:
        if english in seen:
            continue
        seen.add(english)
        if not flag:
            rows.append([english, russian] + CONTINENTS["Unknown"])
            continue
        if flag in OWN_FORMS:
            rows.append([english, russian] + OWN_FORMS[flag])
            continue
        entry = iso[flag]
        source = entry.get("common_name", entry["name"])
        rows.append([english, russian] +
                    [short_form(t.gettext(source)) for t in translations])
    path = os.path.join(ROOT, "resources", "words", "74-countries.tsv")
    with open(path, "w", encoding="utf-8") as out:
        out.write("# The continents and countries of the passport and the account (written by\n"
                  "# scripts/country_words.py from records/countries.cpp and Debian's iso-codes).\n")
        for row in rows:
            out.write("\t".join(row) + "\n")
    print("%d rows written to %s" % (len(rows), path))


if __name__ == "__main__":
    main()
