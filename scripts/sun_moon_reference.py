#!/usr/bin/python3
"""Reference sun and moon times from PyEphem (Debian: python3-ephem) for the tests.

For each chosen row of the place table (tools/places.cpp) and each day of a year it
writes one line: the date, sunrise, sun transit, sunset, moonrise, moon transit,
moonset (H:MM:SS of Central European time, "---" when the event is not on that day)
and the moon's geocentric distance in km at 0:00 of the date.

The day is the local day of the program: UTC+1, and UTC+2 from the last Sunday of
March to the day before the last Sunday of October, whole days. Events are searched
from that day's midnight; the first of each kind before the next midnight counts.
Upper limb, horizon -0:34, no further refraction (pressure 0), topocentric moon.

    scripts/sun_moon_reference.py --year 2026 --rows 47,76,319 --out tests/tools/sun_moon
    scripts/sun_moon_reference.py --year 2026 --all --out /tmp/sun_moon_all
"""
import argparse
import datetime as dt
import os
import re
import sys

import ephem

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, '..', 'tools', 'places.cpp')


def read_places():
    rows = []
    pattern = re.compile(r'^\s*\{"([^"]*)", "(-?\d+)", "(\d+)", "(-?\d+)", "(\d+)"\},')
    with open(TABLE, encoding='utf-8') as f:
        for line in f:
            m = pattern.match(line)
            if m:
                rows.append((m.group(1), int(m.group(2)), int(m.group(3)), int(m.group(4)), int(m.group(5))))
    return rows


def last_sunday(year, month):
    d = dt.date(year, month + 1, 1) - dt.timedelta(days=1) if month < 12 else dt.date(year, 12, 31)
    return d - dt.timedelta(days=(d.weekday() + 1) % 7)


def offset_hours(d):
    return 2 if last_sunday(d.year, 3) <= d < last_sunday(d.year, 10) else 1


def degrees(deg, minutes):
    return deg - minutes / 60 if deg <= 0 else deg + minutes / 60


def start_ut(day, off):
    return ephem.Date(dt.datetime(day.year, day.month, day.day) - dt.timedelta(hours=off))


def day_line(obs, day):
    off = offset_hours(day)
    t0 = start_ut(day, off)
    t1 = ephem.Date(t0 + 1)
    out = [day.isoformat()]
    for body in (ephem.Sun(), ephem.Moon()):
        found = []
        for how in (obs.next_rising, obs.next_transit, obs.next_setting):
            try:
                t = how(body, start=t0)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                t = None
            if t is not None and t >= t1:
                t = None
            if t is None:
                found.append('---')
            else:
                secs = round((t - t0) * 86400)
                found.append('%d:%02d:%02d' % (secs // 3600, secs // 60 % 60, secs % 60))
        out += found
    moon = ephem.Moon()
    moon.compute(t0)
    out.append('%.1f' % (moon.earth_distance * ephem.meters_per_au / 1000))
    return ' '.join(out)


def write_place(row, place, year, folder):
    name, lat_d, lat_m, lon_d, lon_m = place
    lat = degrees(lat_d, lat_m)
    lon_east_negative = degrees(lon_d, lon_m)
    obs = ephem.Observer()
    obs.lat = str(lat)
    obs.lon = str(-lon_east_negative)
    obs.elevation = 0
    obs.pressure = 0
    obs.horizon = '-0:34'
    path = os.path.join(folder, 'row%03d-%d.txt' % (row, year))
    with open(path, 'w', encoding='utf-8') as f:
        f.write('# %d %s %d %d %d %d (PyEphem %s)\n' % (row, name, lat_d, lat_m, lon_d, lon_m, ephem.__version__))
        day = dt.date(year, 1, 1)
        while day.year == year:
            f.write(day_line(obs, day) + '\n')
            day += dt.timedelta(days=1)
    return path


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--year', type=int, required=True)
    ap.add_argument('--rows', default='')
    ap.add_argument('--all', action='store_true')
    ap.add_argument('--out', required=True)
    args = ap.parse_args()
    places = read_places()
    if len(places) != 342:
        sys.exit('expected 342 rows in %s, found %d' % (TABLE, len(places)))
    rows = range(1, 343) if args.all else [int(r) for r in args.rows.split(',') if r]
    os.makedirs(args.out, exist_ok=True)
    for row in rows:
        print(write_place(row, places[row - 1], args.year, args.out))


if __name__ == '__main__':
    main()
