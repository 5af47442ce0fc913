#!/usr/bin/env python3
"""Builds the icon atlas: the icons the game uses, from Debian's bootstrap-icons, in white so that a sprite's
tint colours them. Usage: icons.py SOURCE_FOLDER OUT_FOLDER."""
import os
import sys

ICONS = ["play-fill", "gear-fill", "calendar-check-fill", "trophy-fill", "bag-fill", "hexagon-fill", "award-fill",
         "envelope-fill", "people-fill", "star-fill", "lightbulb-fill", "play-btn-fill", "arrow-left",
         "arrow-counterclockwise", "grid-fill", "film", "coin", "x-lg", "check-lg", "lock-fill", "three-dots", "question-lg", "gift-fill",
         "volume-up-fill", "volume-mute-fill", "music-note-beamed", "bell-fill", "globe", "chat-fill", "ticket-fill",
         "person-fill", "box-arrow-right", "cart-fill", "heart-fill", "pause-fill", "arrow-repeat", "flag-fill",
         "share-fill", "controller", "box-arrow-up-right", "eye-slash-fill", "megaphone-fill", "info-circle-fill", "trash-fill", "pencil-fill", "clock-fill", "cash-coin", "gem",
         "chevron-left", "chevron-right", "star", "stars"]


def main():
    source, out = sys.argv[1], os.path.join(sys.argv[2], "icons")
    os.makedirs(out, exist_ok=True)
    for name in ICONS:
        path = os.path.join(source, name + ".svg")
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            svg = f.read().replace("currentColor", "#FFFFFF")
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)


if __name__ == "__main__":
    main()
