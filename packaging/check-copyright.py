# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a Debian copyright file: machine-readable (format 1.0) as Debian's
own parser reads it, with warnings as errors, and every licence that a Files
paragraph names given in full, there or in a License paragraph of its own.
Usage: check-copyright.py FILE"""

import sys
import warnings

import debian.copyright

warnings.simplefilter("error")
with open(sys.argv[1], encoding="utf-8") as text:
    copyright_file = debian.copyright.Copyright(text, strict=True)

given = {paragraph.license.synopsis for paragraph in copyright_file.all_license_paragraphs()}
problems = []
files_paragraphs = list(copyright_file.all_files_paragraphs())
if not files_paragraphs:
    problems.append("no Files paragraph")
for paragraph in files_paragraphs:
    licence = paragraph.license
    if not licence.text and licence.synopsis not in given:
        problems.append(f"Files: {' '.join(paragraph.files)}: licence {licence.synopsis} is not given")
for problem in problems:
    print(f"{sys.argv[1]}: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
