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
         "share-fill", "info-circle-fill", "trash-fill", "pencil-fill", "clock-fill", "cash-coin", "gem",
         "chevron-left", "chevron-right", "star", "stars",
         "person-plus-fill", "send-fill", "envelope-at-fill", "check-circle-fill", "arrow-clockwise", "person-x-fill"]
# The developer scenes.
ICONS += ["box-arrow-up-right", "check2-circle", "link-45deg", "recycle", "trash3-fill", "fullscreen", "toggle-on",
          "toggle-off", "slash-circle", "signpost-split-fill", "phone-vibrate-fill", "arrows-move", "terminal-fill",
          "person-x-fill", "hourglass-split", "chat-dots-fill", "send-fill", "emoji-smile-fill", "door-open-fill",
          "plus-lg", "dash-lg", "zoom-in", "zoom-out", "house-fill", "controller", "download", "folder2-open"]
# The menu, its options and pickers.
ICONS += ["youtube", "facebook", "controller", "box-seam-fill",
         "ticket-perforated-fill", "bullseye", "megaphone-fill", "person-x-fill", "tools", "bug-fill", "cloud-upload-fill",
         "bar-chart-fill", "calendar-heart-fill", "envelope-paper-fill", "translate", "question-circle-fill",
         "chat-dots-fill", "person-badge-fill", "hand-index-fill", "envelope-at-fill", "bell-slash-fill", "wifi-off"]
# The ranking game and the mailbox.
ICONS += ["envelope-open-fill", "link-45deg", "list-ol",
         "hourglass-split", "wifi-off", "inbox-fill", "bar-chart-fill", "arrow-up-circle-fill",
         "arrow-down-circle-fill", "circle-fill"]
# The phone's own sheets and the game-service popup.
ICONS += ["controller", "person-check-fill", "bar-chart-fill", "link-45deg", "facebook", "box-arrow-up-right",
          "app-indicator"]
# The shop, the inventory, the gacha and the skins.
ICONS += ["backpack-fill", "bullseye", "dice-5-fill", "palette-fill", "capsule", "box2-heart-fill", "dash-lg",
         "plus-lg", "hourglass-split", "suit-club-fill", "moon-stars-fill", "sun-fill", "magic"]
ICONS += ["briefcase-fill", "bullseye", "dice-5-fill", "palette-fill", "capsule", "box2-heart-fill", "dash-lg",
         "plus-lg", "hourglass-split", "suit-club-fill", "moon-stars-fill", "sun-fill", "magic", "hand-index-fill"]
# Cross-promotion and the event banners.
ICONS += ["share-fill", "controller", "box-arrow-up-right", "eye-slash-fill", "megaphone-fill"]


def main():
    source, out = sys.argv[1], os.path.join(sys.argv[2], "icons")
    os.makedirs(out, exist_ok=True)
    for name in sorted(set(ICONS)):
        path = os.path.join(source, name + ".svg")
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            svg = f.read().replace("currentColor", "#FFFFFF")
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)


if __name__ == "__main__":
    main()
