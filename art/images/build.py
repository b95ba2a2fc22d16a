"""Remakes the 2D art in assets/images. Arguments name the groups to make; none means all."""

import sys

import ads
import effects
import icons
import logo
import ui

GROUPS = {"icons": icons, "ui": ui, "effects": effects, "logo": logo, "ads": ads}

if __name__ == "__main__":
    for group in sys.argv[1:] or GROUPS:
        GROUPS[group].build()
