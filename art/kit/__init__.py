"""The Blender kit shared by every model: see art/README.md for a tour."""
