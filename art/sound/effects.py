"""The sound effects. Those with a pitch keep to the music's scale, so that a busy camp stays in tune."""

import random

from .instruments import bell, burst, drum, horn, marimba, thump, woodblock
from .synth import band, curve, decay, glide, hertz, mix, noise, reverberate, ring, sustain, tone, vibrato, whoosh


def _run(instrument, notes, gap, seconds):
    """Notes one after another, `gap` apart."""
    return mix(*((gap * index, instrument(hertz(note), seconds)) for index, note in enumerate(notes.split())))


def _swish(seconds, start, end):
    return whoosh(curve(seconds, (0, start), (1, end)), 500) * curve(seconds, (0, 0), (0.35, 1), (1, 0)) ** 2


def _rubble(seconds, stones):
    """Pebbles that fall, ever softer."""
    chance = random.Random(stones)
    times = [chance.random() for _ in range(stones)]
    return mix(*((seconds * time, (1 - 0.8 * time) * woodblock(chance.uniform(450, 1500))) for time in times))


def _blip(start, end, seconds):
    return tone(glide(seconds, start, end, 0.012), (1, 0.2, 0.06)) * decay(seconds, seconds / 4)


def _bubble(pitch, seconds):
    return tone(curve(seconds, (0, pitch), (1, 2 * pitch))) * decay(seconds, seconds / 3)


def _coin(pitch, seconds):
    return ring(seconds, pitch, ((1, 1, seconds / 5), (1.5, 0.35, seconds / 7), (2.41, 0.3, 0.025), (3.7, 0.12, 0.01)))


def button_yes():
    return mix(0.4 * woodblock(880), 0.7 * _blip(400, hertz("D5"), 0.08), (0.045, _blip(600, hertz("A5"), 0.13)))


def button_no():
    return mix(0.4 * woodblock(587), 0.8 * _blip(560, hertz("A4"), 0.08), (0.055, _blip(420, hertz("D4"), 0.15)))


def ads_finish():
    climb = _run(marimba, "F4 A4 C5 F5", 0.07, 0.2)
    chime = _run(bell, "C6 F6 A6", 0.07, 0.7)
    shimmer = _run(bell, "C7 A6 F7 C7", 0.06, 0.3)
    return reverberate(mix(climb, (0.14, 0.7 * chime), (0.4, 0.2 * shimmer)), 0.25)


def money_cost():
    return mix(0.4 * thump(190, 0.08), 0.6 * _run(_coin, "A6 G6", 0.03, 0.12), (0.08, _coin(hertz("D7"), 0.28)))


def gem_cost():
    return reverberate(_run(bell, "D6 A6 E7 D7", 0.045, 0.35), 0.35, 0.4)


def achievement_finish():
    chord = mix(*(horn(hertz(note), 0.6) for note in ("F4", "A4", "C5", "F5")))
    finale = mix(0.55 * chord, 0.7 * drum(87, 0.45), 0.25 * _run(bell, "F6 A6 C7", 0.08, 0.6))
    return reverberate(mix(_run(horn, "F4 A4 C5", 0.12, 0.08), (0.36, finale)), 0.25)


def graduation():
    return reverberate(mix(_run(marimba, "D5 F5 A5", 0.05, 0.05), (0.15, 0.8 * bell(hertz("D6"), 0.4))), 0.15, 0.3)


def march():
    stride = 0.3
    boot = mix(drum(92, 0.22), 0.3 * burst(0.1, 500, 3000), (0.025, 0.4 * thump(120, 0.1)))
    steps = [(stride * step, (1 - 0.1 * step) * (0.7 if step % 2 else 1) * boot) for step in range(8)]
    call = mix(horn(hertz("A3"), 0.2), (stride, horn(hertz("D4"), 0.7)), (stride, 0.5 * horn(hertz("A4"), 0.7)))
    return reverberate(mix(*steps, 0.55 * call), 0.2)


def punch():
    return mix(thump(160, 0.13), 0.6 * burst(0.07, 600, 2800))


def punch_heavy():
    blow = mix(thump(100, 0.28), 0.7 * burst(0.15, 300, 1900), 0.4 * woodblock(294))
    return mix(0.3 * _swish(0.07, 1100, 500), (0.04, blow))


def obstacle():
    """A boot in the swamp: a splash and its bubbles."""
    splash = noise(0.35, 700, 3800) * decay(0.35, 0.07, attack=0.015)
    return mix(0.5 * thump(130, 0.12), 0.5 * splash, (0.05, 0.6 * _run(_bubble, "E4 C5 G4 E5", 0.06, 0.07)))


def ax_cut():
    log = ring(0.2, 330, ((1, 1, 0.035), (1.72, 0.7, 0.028), (2.9, 0.5, 0.018), (4.6, 0.3, 0.01)))
    splinters = burst(0.07, 1800, 4500, seed=1)
    return mix(log, 0.5 * thump(140, 0.1), 0.8 * burst(0.04, 1200, 5000), (0.035, 0.2 * splinters))


def arrow_shot():
    string = tone(glide(0.2, 290, 220, 0.02), (1, 0.7, 0.5, 0.3, 0.2)) * decay(0.2, 0.04)
    return mix(0.6 * string, (0.02, 0.6 * _swish(0.22, 3000, 1300)), (0.25, 0.6 * woodblock(440)))


def catapult():
    creak = mix(*((0.16 * (tick / 9) ** 0.7, woodblock(260 + 18 * tick)) for tick in range(9)))
    slam = mix(thump(82, 0.35), 0.8 * woodblock(220), 0.4 * burst(0.1, 250, 1500))
    return mix(0.25 * creak, (0.18, slam), (0.2, 0.5 * _swish(0.55, 1000, 380)))


def wolf_rider():
    """A short howl over running paws."""
    seconds = 0.9
    pitch = curve(seconds, (0, 330), (0.2, 570), (0.3, 587), (0.65, 575), (1, 440)) * vibrato(seconds, 0.012, 6.5)
    mouth = curve(seconds, (0, 1), (0.35, 0.3), (1, 0.08))
    howl = tone(pitch, (1, 0.6 * mouth, 0.3 * mouth, 0.1 * mouth)) + 0.1 * whoosh(2 * pitch, 300)
    paws = [(0.3 * leap + 0.07 * paw, 0.5 * thump(150 - 15 * paw, 0.07)) for leap in range(3) for paw in range(3)]
    return reverberate(mix(0.6 * howl * sustain(seconds, 0.12, 0.35), *paws), 0.25, 0.4)


def magic_spell():
    rise = curve(0.65, (0, hertz("D4")), (1, hertz("D5")))
    hum = (tone(rise) + tone(1.016 * rise) + 0.5 * tone(1.5 * rise)) * sustain(0.65, 0.35, 0.25)
    return reverberate(mix(0.4 * hum, (0.15, 0.35 * _run(bell, "D6 F6 G6 A6 C7", 0.08, 0.25))), 0.4, 0.4)


def magic_shoot():
    bolt = tone(glide(0.3, 1900, 380, 0.07) * vibrato(0.3, 0.2, 38), (1, 0.25)) * decay(0.3, 0.08, attack=0.008)
    return reverberate(mix(bolt, 0.35 * _swish(0.25, 2800, 900)), 0.25, 0.3)


def magic_explosion():
    blast = whoosh(glide(0.55, 1500, 220, 0.09), 400) * decay(0.55, 0.12)
    sparks = _run(bell, "D7 A6 F6 D6", 0.06, 0.25)
    return reverberate(mix(0.8 * thump(87, 0.4), blast, (0.08, 0.16 * sparks)), 0.25, 0.4)


def golem_summon():
    """Stone grinds, and a deep voice wakes."""
    seconds = 1.2
    pitch = curve(seconds, (0, 52), (0.4, hertz("D2")), (0.75, hertz("D2")), (1, 58)) * vibrato(seconds, 0.04, 21)
    voice = band(tone(pitch, [1 / number for number in range(1, 25)]), 170, 650)
    growl = (1.6 * voice + 0.35 * noise(seconds, 70, 400)) * sustain(seconds, 0.3, 0.45)
    return reverberate(mix(growl, (0.1, 0.3 * _rubble(0.9, 14))), 0.25, 0.4)


def attack_golem():
    """Iron on stone."""
    clang = ring(0.3, 784, ((1, 1, 0.06), (1.51, 0.6, 0.05), (2.32, 0.5, 0.035), (3.43, 0.25, 0.02)))
    return mix(0.5 * clang, 0.8 * thump(115, 0.18), 0.5 * burst(0.06, 800, 4000), (0.07, 0.22 * _rubble(0.2, 5)))


# Each clip with its peak in decibels below full scale. Distance takes 4 dB or more off the camp's sounds at the usual
# zoom, which leaves them under the interface's.
EFFECTS = {
    "ButtonYes": (button_yes, -6),
    "ButtonNo": (button_no, -6),
    "AdsFinish": (ads_finish, -5),
    "MoneyCost": (money_cost, -9),
    "GemCost": (gem_cost, -9),
    "AchievementFinish": (achievement_finish, -3),
    "Graduation": (graduation, -5),
    "March": (march, -5),
    "Punch": (punch, -7),
    "PunchHeavy": (punch_heavy, -6),
    "Obstacle": (obstacle, -9),
    "AxCut": (ax_cut, -6),
    "ArrowShot": (arrow_shot, -9),
    "Catapult": (catapult, -5),
    "WolfRider": (wolf_rider, -12),
    "MagicSpell": (magic_spell, -12),
    "MagicShoot": (magic_shoot, -12),
    "MagicExplosion": (magic_explosion, -9),
    "GolemSummon": (golem_summon, -7),
    "AttackGolem": (attack_golem, -7),
}
