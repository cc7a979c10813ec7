#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes a folder of many small font families for the start-up benchmark.

Each family is the Basic Latin part of one font Debian ships, renamed, so
that the set is small (a few MB) yet fontconfig and the toolkit see as many
families as a desktop with a large font collection.
Usage: make-font-set.py SOURCE-FONT FOLDER COUNT
"""
import logging
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SYLLABLES = ["ka", "lo", "mi", "ne", "ru", "sa", "to", "vi", "ze", "po"]


def family_name(number):
    # Names spread over the alphabet as real collections do.
    word = "".join(SYLLABLES[(number // 10**d) % 10] for d in range(3)).capitalize()
    return f"{word} Bench {number:04d}"


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    source, folder, count = sys.argv[1], pathlib.Path(sys.argv[2]), int(sys.argv[3])
    folder.mkdir(parents=True, exist_ok=True)
    base = TTFont(source)
    options = subset.Options()
    options.name_IDs = [1, 2, 4, 6]
    options.layout_features = []
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=range(0x20, 0x7F))
    subsetter.subset(base)
    name_table = base["name"]
    for number in range(count):
        family = family_name(number)
        for record in list(name_table.names):
            if record.nameID in (1, 4, 16):
                name_table.setName(family, record.nameID, record.platformID,
                                   record.platEncID, record.langID)
            elif record.nameID == 6:
                name_table.setName(family.replace(" ", ""), 6, record.platformID,
                                   record.platEncID, record.langID)
        base.save(folder / f"bench{number:04d}.ttf")


if __name__ == "__main__":
    main()
