# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI checks share: a search of a program's accessibility tree."""


def find(root, predicate, depth=0):
    """The first accessible at or below root for which predicate holds,
    looking 12 levels deep and at the first 64 children of each; an object
    that goes away while it is read counts as not found."""
    if root is None or depth > 12:
        return None
    try:
        if predicate(root):
            return root
        children = [root.getChildAtIndex(i) for i in range(min(root.childCount, 64))]
    except Exception:
        return None
    for child in children:
        found = find(child, predicate, depth + 1)
        if found is not None:
            return found
    return None
