#!/usr/bin/env python3
"""Builds the Slovak and Polish name-day lists installed beside the program.

Reads the name-day data set (sk.json and pl.json: a list of
{"month": m, "day": d, "names": "A, B"} for every day of the year, 29 February
included) and writes data/meniny.ini (Slovak) and data/lngn3.ini (Polish):
sections "1".."12" with keys "1".."31" holding the names of a day joined by
", ", and sections "svatek1".."svatek12" with the holidays of the country.
The files are Windows-1250 text with CR LF line ends.

The source has a few quirks that are cleaned here:
  - on some holidays the day carries the holiday's name instead of a person's;
  - "n/a" stands for no name;
  - stray separators ("Piotr. Jagoda", a trailing ","), and a name given twice
    on one day.

Usage: namedays_to_ini.py [SOURCE_DIR] [OUT_DIR]
"""
import calendar
import json
import pathlib
import re
import sys

# Day texts of the source that name a holiday or a memorial day, not a person.
NOT_NAMES = {
    "sk": {"Nový rok", "Sviatok práce", "Pamiatka zosnulých", "Vianoce"},
    "pl": set(),
}

# The countries' public holidays on fixed dates (day, month, name). Easter is
# movable and is put in by the program itself, so March and April hold nothing.
HOLIDAYS = {
    "sk": [
        (1, 1, "Deň vzniku Slovenskej republiky"),
        (6, 1, "Zjavenie Pána"),
        (1, 5, "Sviatok práce"),
        (8, 5, "Deň víťazstva nad fašizmom"),
        (5, 7, "Sviatok svätého Cyrila a Metoda"),
        (29, 8, "Výročie Slovenského národného povstania"),
        (1, 9, "Deň Ústavy Slovenskej republiky"),
        (15, 9, "Sviatok Panny Márie Sedembolestnej"),
        (1, 11, "Sviatok všetkých svätých"),
        (17, 11, "Deň boja za slobodu a demokraciu"),
        (24, 12, "Štedrý deň"),
        (25, 12, "Prvý sviatok vianočný"),
        (26, 12, "Druhý sviatok vianočný"),
    ],
    "pl": [
        (1, 1, "Nowy Rok"),
        (6, 1, "Święto Trzech Króli"),
        (1, 5, "Święto Państwowe"),
        (3, 5, "Święto Narodowe Trzeciego Maja"),
        (15, 8, "Wniebowzięcie Najświętszej Maryi Panny"),
        (1, 11, "Wszystkich Świętych"),
        (11, 11, "Narodowe Święto Niepodległości"),
        (24, 12, "Wigilia Bożego Narodzenia"),
        (25, 12, "pierwszy dzień Bożego Narodzenia"),
        (26, 12, "drugi dzień Bożego Narodzenia"),
    ],
}

OUTPUTS = {"sk": "meniny.ini", "pl": "lngn3.ini"}


def day_exists(day, month):
    # 29 February belongs to the calendar of names, so a leap year decides.
    return 1 <= month <= 12 and 1 <= day <= calendar.monthrange(2000, month)[1]


def clean_names(text, country):
    text = text.strip()
    if text in ("", "n/a") or text in NOT_NAMES[country]:
        return []
    names = []
    for part in re.split(r"[,.]", text):
        name = " ".join(part.split())
        if name and name != "n/a" and name not in names:
            names.append(name)
    return names


def build(entries, country):
    days = {}
    for e in entries:
        day, month = int(e["day"]), int(e["month"])
        if not day_exists(day, month):
            raise ValueError(f"{country}: no such day {day}.{month}.")
        if (month, day) in days:
            raise ValueError(f"{country}: {day}.{month}. given twice")
        days[(month, day)] = clean_names(e["names"], country)
    for month in range(1, 13):
        for day in range(1, calendar.monthrange(2000, month)[1] + 1):
            if (month, day) not in days:
                raise ValueError(f"{country}: {day}.{month}. missing")

    lines = []
    for month in range(1, 13):
        lines.append(f"[{month}]")
        for day in range(1, calendar.monthrange(2000, month)[1] + 1):
            lines.append(f"{day}={', '.join(days[(month, day)])}")
        lines.append("")
    holidays = {}
    for day, month, name in HOLIDAYS[country]:
        assert day_exists(day, month) and month not in (3, 4)
        holidays.setdefault(month, []).append((day, name))
    for month in sorted(holidays):
        lines.append(f"[svatek{month}]")
        for day, name in sorted(holidays[month]):
            lines.append(f"{day}={name}")
        lines.append("")
    # Strict: a letter the code page lacks must stop the build, not turn into "?".
    return "\r\n".join(lines).encode("cp1250")


def main(argv):
    root = pathlib.Path(__file__).resolve().parent.parent
    source = pathlib.Path(argv[1]) if len(argv) > 1 else root.parent / "shared" / "data" / "namedays"
    out = pathlib.Path(argv[2]) if len(argv) > 2 else root / "data"
    for country, name in OUTPUTS.items():
        entries = json.loads((source / f"{country}.json").read_text(encoding="utf-8"))
        (out / name).write_bytes(build(entries, country))
        print(f"{out / name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
