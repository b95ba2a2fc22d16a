"""How loud each kind of sound is. The game plays effects at half volume, so their files are the loudest."""

from typing import NamedTuple, Optional

from effects import EFFECTS
from music import MUSIC
from voices import VOICES


class Kind(NamedTuple):
    sounds: dict
    loudness: float  # dB
    window: Optional[float]  # the loudest stretch of this many seconds counts; none means the whole sound
    loops: bool


KINDS = [Kind(MUSIC, -23, None, True), Kind(EFFECTS, -12, 0.1, False), Kind(VOICES, -15, 0.2, False)]
